#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

namespace {

// The handler writes to the first socket, the event loop reads from the second.
int signalSockets[2] = {-1, -1};

// When the first of the signals came, in nanoseconds of the monotonic clock; kNotAsked until then.
// Lock-free, so that the handler may test and set it.
constexpr std::int64_t kNotAsked = -1;
std::atomic<std::int64_t> firstAskedAt{kNotAsked};
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

// Signals that follow the first by less than this are the same request: a closed terminal hangs up
// the program and its shell forwards one more SIGHUP; a systemd stop sends SIGTERM, then SIGHUP.
constexpr std::int64_t kSameRequestNs = 1'000'000'000;

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The signals whose handler this is; not those ignored at start.
bool handled[std::size(kSignals)] = {};

std::function<void()> &quitSession() {
    static std::function<void()> quit;
    return quit;
}

void takeDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// clock_gettime is safe in a signal handler.
std::int64_t monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

extern "C" void sessionEndSignal(int signal) {
    const int savedErrno = errno;
    const std::int64_t now = monotonicNs();
    std::int64_t first = kNotAsked;
    if (firstAskedAt.compare_exchange_strong(first, now)) {
        const char byte = 1;
        // The write end does not block; one byte is all the event loop needs.
        [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    } else if (now - first >= kSameRequestNs) {
        // Asked long enough ago, and the program still runs: it ends now, as it would have without
        // this handler. The signal is blocked while its handler runs, so it is taken on return.
        takeDefaultAction(signal);
        ::raise(signal);
    }
    errno = savedErrno;
}

} // namespace

void onSessionEnd(std::function<void()> quit) {
    quitSession() = std::move(quit);
    static QPointer<QSocketNotifier> notifier;
    QCoreApplication *app = QCoreApplication::instance();
    if (notifier || !app)
        return;
    if (signalSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        qWarning("Vantoli: the end of the session cannot be watched: %s", qPrintable(qt_error_string(errno)));
        return;
    }

    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        [[maybe_unused]] const ssize_t taken = ::read(signalSockets[1], bytes, sizeof bytes);
        if (const std::function<void()> quit = quitSession())
            quit();
    });
    // Past the event loop nothing would take the call: the signals end the program as they would
    // have without us.
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            if (std::exchange(handled[i], false))
                takeDefaultAction(kSignals[i]);
    });

    struct sigaction action {};
    action.sa_handler = sessionEndSignal;
    // None of the three interrupts the handler of another, so which came first is always plain.
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction before {};
        if (::sigaction(kSignals[i], nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        handled[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

#else

void onSessionEnd(std::function<void()>) {}

#endif

} // namespace platform
