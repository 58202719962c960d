// Preloaded into a program by `startzeit -b`: writes the time (CLOCK_MONOTONIC, in
// nanoseconds) at which the program first sends a picture to the X server to the file
// descriptor named by STARTZEIT_BILD_FD. Qt's backing store sends its frames with
// xcb_shm_put_image, or with xcb_put_image where the server shares no memory.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

void meldeErstesBild() {
    static bool gemeldet = false;
    if (gemeldet)
        return;
    gemeldet = true;
    const char* fd = std::getenv("STARTZEIT_BILD_FD");
    if (!fd)
        return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const std::int64_t ns = std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    const int ziel = std::atoi(fd);
    if (write(ziel, &ns, sizeof ns) == sizeof ns)
        close(ziel);
}

template <typename F> F echt(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t* data) {
    meldeErstesBild();
    static auto f = echt<decltype(&xcb_put_image)>("xcb_put_image");
    return f(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}

// As in xcb/shm.h, which the benchmark does not need otherwise.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    meldeErstesBild();
    static auto f = echt<decltype(&xcb_shm_put_image)>("xcb_shm_put_image");
    return f(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
             dst_y, depth, format, send_event, shmseg, offset);
}
}
