// SPDX-License-Identifier: MIT
#include "endsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <utility>

namespace cirranox {

#ifdef Q_OS_UNIX
namespace {

// The self-pipe: the handler writes a byte, the GUI thread's notifier reads it.
// Made once and never closed, so a handler never writes to a reused descriptor.
int endPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    // Only async-signal-safe calls here. A full pipe already holds a request.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

bool makePipe()
{
    if (endPipe[0] >= 0)
        return true;
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    for (int fd : fds) {
        // Not inherited by a calculator the program starts; the handler never blocks.
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    endPipe[0] = fds[0];
    endPipe[1] = fds[1];
    return true;
}

void installHandlers()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old = {};
        ::sigaction(signo, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signo, &action, nullptr);
    }
}

} // namespace
#endif

#ifdef Q_OS_WIN
// Windows ends a session by asking each top-level window (WM_QUERYENDSESSION),
// then telling it (WM_ENDSESSION), and ends the process as soon as the window
// has answered: the place is saved inside that message, since no event loop
// turns after it.
class SessionEndFilter : public QAbstractNativeEventFilter
{
public:
    explicit SessionEndFilter(EndSignals& owner) : owner_(owner) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // The message comes to every top-level window; the end runs once.
        if (msg->message == WM_ENDSESSION && msg->wParam && !std::exchange(told_, true))
            Q_EMIT owner_.received();
        return false; // Qt's own handling follows
    }

private:
    EndSignals& owner_;
    bool told_ = false;
};
#endif

void catchEndSignals()
{
#ifdef Q_OS_UNIX
    if (makePipe()) // else the signals keep their usual effect
        installHandlers();
#endif
}

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    catchEndSignals();
    if (endPipe[0] < 0)
        return;
    // A byte already in the pipe is read at the first pass of the event loop.
    notifier_ = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::drain);
#elif defined(Q_OS_WIN)
    if (QCoreApplication* app = QCoreApplication::instance()) {
        sessionEnd_ = std::make_unique<SessionEndFilter>(*this);
        app->installNativeEventFilter(sessionEnd_.get());
    }
#endif
}

EndSignals::~EndSignals()
{
#ifdef Q_OS_WIN
    if (sessionEnd_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(sessionEnd_.get());
#endif
}

void EndSignals::drain()
{
#ifdef Q_OS_UNIX
    char bytes[64];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT received();
#endif
}

} // namespace cirranox
