#pragma once
// The ways a desktop or a terminal asks a program to end: SIGTERM (service
// managers, session ends, many desktops), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed). Each becomes `received` on the GUI thread, so
// the program can run its own shutdown instead of dying unsaved.

#include <QObject>

class QSocketNotifier;

namespace cirranox {

class EndSignals : public QObject
{
    Q_OBJECT
public:
    // One at a time. The handlers stay for the rest of the process: a signal
    // in the program's last moments, after this object is gone, is absorbed,
    // so the end the first one started still finishes with status 0. A signal
    // ignored when the program started (nohup, a background job) stays ignored.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

Q_SIGNALS:
    // Once per burst: signals that come together are read together.
    void received();

private:
    void drain();
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace cirranox
