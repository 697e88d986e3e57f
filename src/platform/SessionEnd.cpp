#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(Q_OS_UNIX)

namespace {

// The handler writes to the first socket, the event loop reads from the second.
int signalSockets[2] = {-1, -1};

std::function<void()> &quitSession() {
    static std::function<void()> quit;
    return quit;
}

extern "C" void sessionEndSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // The write end does not block: when the socket is full, signals enough are waiting already.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

bool makeSockets() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return false;
    for (const int fd : signalSockets)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    return true;
}

} // namespace

void onSessionEnd(std::function<void()> quit) {
    quitSession() = std::move(quit);
    static QPointer<QSocketNotifier> notifier;
    if (notifier || !QCoreApplication::instance())
        return;
    if (signalSockets[0] < 0 && !makeSockets()) {
        qWarning("Vantoli: the end of the session cannot be watched: %s", qPrintable(qt_error_string(errno)));
        return;
    }

    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        // Off while the program quits: a signal that comes meanwhile waits in the socket and is
        // taken afterwards, not in the middle of the quitting.
        notifier->setEnabled(false);
        char bytes[64];
        [[maybe_unused]] const ssize_t taken = ::read(signalSockets[1], bytes, sizeof bytes);
        if (const std::function<void()> quit = quitSession())
            quit();
        if (notifier)
            notifier->setEnabled(true);
    });

    struct sigaction action {};
    action.sa_handler = sessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

#else

void onSessionEnd(std::function<void()>) {}

#endif

} // namespace platform
