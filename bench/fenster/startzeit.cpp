// Start-up as the user sees it: from the start of a process until its first window is mapped
// on the X server named by DISPLAY. Launches the programs given in turn, `-n` times each,
// interleaved, ends each one once its window is up, and prints every program's median and
// its ratio to the first program's. With `-b LIBRARY` (erstesbild.cpp, preloaded into the
// programs) also until each sends its first picture, the window's first frame.
//   startzeit [-n 11] [-b libstartzeit_bild.so] PROGRAM1 PROGRAM2 ...
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

struct Zeiten {
    double karte = -1; // until the window is mapped
    double bild = -1;  // until the first picture, with -b
};

// Milliseconds from the launch of `programm` until a top-level window is mapped (and, with a
// preloaded `bildmelder`, until its first picture); negative when none came within 20 s or
// the program ended before.
Zeiten einStart(xcb_connection_t* x, const std::string& programm, const std::string& bildmelder) {
    // Events that are still queued belong to the programs before.
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        std::free(e);
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    std::vector<std::string> umgebung;
    int rohr[2] = {-1, -1};
    if (!bildmelder.empty()) {
        if (pipe(rohr) != 0)
            return {};
        fcntl(rohr[0], F_SETFD, FD_CLOEXEC);
        umgebung.push_back("LD_PRELOAD=" + bildmelder);
        umgebung.push_back("STARTZEIT_BILD_FD=" + std::to_string(rohr[1]));
    }
    std::vector<char*> env;
    for (std::string& u : umgebung)
        env.push_back(u.data());
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 || bildmelder.empty())
            env.push_back(*e);
    env.push_back(nullptr);
    const Uhr::time_point start = Uhr::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, env.data());
    if (rohr[1] >= 0)
        close(rohr[1]);
    if (fehler != 0) {
        if (rohr[0] >= 0)
            close(rohr[0]);
        return {};
    }
    Zeiten z;
    auto ms = [&start](Uhr::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    pollfd pfd[2] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {rohr[0], POLLIN, 0}};
    const bool mitBild = rohr[0] >= 0;
    while ((z.karte < 0 || (mitBild && z.bild < 0)) &&
           Uhr::now() - start < std::chrono::seconds(20)) {
        xcb_generic_event_t* e = xcb_poll_for_event(x);
        if (!e) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            poll(pfd, mitBild && z.bild < 0 ? 2 : 1, 50);
            if (mitBild && z.bild < 0 && (pfd[1].revents & (POLLIN | POLLHUP))) {
                std::int64_t ns = 0;
                if (read(rohr[0], &ns, sizeof ns) == sizeof ns)
                    z.bild = ms(Uhr::time_point(std::chrono::nanoseconds(ns)));
                else
                    break; // the program closed the pipe without a picture
            }
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (!m->override_redirect && z.karte < 0)
                z.karte = ms(Uhr::now());
        }
        std::free(e);
    }
    if (rohr[0] >= 0)
        close(rohr[0]);
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return z;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    int runden = 11;
    std::string bildmelder;
    std::vector<std::string> programme;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            runden = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "-b") == 0 && i + 1 < argc)
            bildmelder = argv[++i];
        else
            programme.emplace_back(argv[i]);
    }
    if (programme.empty() || runden < 1) {
        std::fprintf(stderr, "usage: startzeit [-n ROUNDS] [-b LIBRARY] PROGRAM...\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startzeit: no X server on DISPLAY\n");
        return 1;
    }
    xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, schirm->root, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    std::vector<std::vector<double>> karten(programme.size());
    std::vector<std::vector<double>> bilder(programme.size());
    // One warm-up start each fills the page cache; it is not counted.
    for (const std::string& p : programme)
        einStart(x, p, bildmelder);
    for (int r = 0; r < runden; ++r)
        for (std::size_t i = 0; i < programme.size(); ++i) {
            const Zeiten z = einStart(x, programme[i], bildmelder);
            if (z.karte < 0 || (!bildmelder.empty() && z.bild < 0)) {
                std::fprintf(stderr, "startzeit: %s showed no window\n", programme[i].c_str());
                return 1;
            }
            karten[i].push_back(z.karte);
            bilder[i].push_back(z.bild);
        }
    const double erster = median(karten[0]);
    for (std::size_t i = 0; i < programme.size(); ++i) {
        const double m = median(karten[i]);
        std::printf("%-40s median %7.1f ms over %d starts (%.2f x the first)\n",
                    programme[i].c_str(), m, runden, m / erster);
    }
    if (!bildmelder.empty()) {
        const double ersterBild = median(bilder[0]);
        for (std::size_t i = 0; i < programme.size(); ++i) {
            const double m = median(bilder[i]);
            std::printf("%-40s first frame %7.1f ms (%.2f x the first)\n", programme[i].c_str(), m,
                        m / ersterBild);
        }
    }
    xcb_disconnect(x);
    return 0;
}
