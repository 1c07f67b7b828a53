// SPDX-License-Identifier: MIT
#pragma once
// The ways a desktop or a terminal asks a program to end: SIGTERM (service
// managers, session ends, many desktops), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed); on Windows, the session's end (WM_ENDSESSION,
// signing out or shutting down). Each becomes `received` on the GUI thread, so
// the program can run its own shutdown instead of dying unsaved. On Unix the
// handler only writes a byte to a self-pipe, which a QSocketNotifier reads:
// the pattern Qt's "Calling Qt Functions From Unix Signal Handlers" describes.

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace cirranox {

class SessionEndFilter;

// Catches the three signals from here on, once per process. main() calls it
// first of all: a signal that comes while Qt starts is kept until an
// EndSignals exists to read it, and then ends the program as any other does.
void catchEndSignals();

class EndSignals : public QObject
{
    Q_OBJECT
public:
    // One at a time; catches the signals if that is not done yet. The
    // handlers stay for the rest of the process: a signal in the program's
    // last moments, after this object is gone, is absorbed, so the end the
    // first one started still finishes with status 0. A signal ignored when
    // the program started (nohup, a background job) stays ignored.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

Q_SIGNALS:
    // Once per burst: signals that come together are read together.
    void received();

private:
    void drain();
    QSocketNotifier* notifier_ = nullptr;
#ifdef Q_OS_WIN
    std::unique_ptr<SessionEndFilter> sessionEnd_;
#endif
};

} // namespace cirranox
