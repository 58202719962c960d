// Start-up as the user sees it: from the start of a process until its first window is mapped
// on the X server named by DISPLAY. Launches the programs given in turn, `-n` times each,
// interleaved, ends each one once its window is up, and prints every program's median and
// its ratio to the first program's.
//   startzeit [-n 11] PROGRAM1 PROGRAM2 ...
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Milliseconds from the launch of `programm` until a top-level window is mapped; negative
// when none came within 20 s or the program ended before.
double einStart(xcb_connection_t* x, const std::string& programm) {
    // Events that are still queued belong to the programs before.
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        std::free(e);
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    const Uhr::time_point start = Uhr::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    double ms = -1;
    pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (ms < 0 && Uhr::now() - start < std::chrono::seconds(20)) {
        xcb_generic_event_t* e = xcb_poll_for_event(x);
        if (!e) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            poll(&pfd, 1, 50);
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (!m->override_redirect)
                ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
        }
        std::free(e);
    }
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return ms;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    int runden = 11;
    std::vector<std::string> programme;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            runden = std::atoi(argv[++i]);
        else
            programme.emplace_back(argv[i]);
    }
    if (programme.empty() || runden < 1) {
        std::fprintf(stderr, "usage: startzeit [-n ROUNDS] PROGRAM...\n");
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

    std::vector<std::vector<double>> zeiten(programme.size());
    // One warm-up start each fills the page cache; it is not counted.
    for (const std::string& p : programme)
        einStart(x, p);
    for (int r = 0; r < runden; ++r)
        for (std::size_t i = 0; i < programme.size(); ++i) {
            const double ms = einStart(x, programme[i]);
            if (ms < 0) {
                std::fprintf(stderr, "startzeit: %s showed no window\n", programme[i].c_str());
                return 1;
            }
            zeiten[i].push_back(ms);
        }
    const double erster = median(zeiten[0]);
    for (std::size_t i = 0; i < programme.size(); ++i) {
        const double m = median(zeiten[i]);
        std::printf("%-40s median %7.1f ms over %d starts (%.2f x the first)\n",
                    programme[i].c_str(), m, runden, m / erster);
    }
    xcb_disconnect(x);
    return 0;
}
