// SPDX-License-Identifier: MIT
#pragma once
// Qt's own title bar on Wayland offers to maximise every window, fixed-size
// ones too, and the compositor ends a program whose maximised window draws
// another size than the one it gives. So a fixed-size window asked to
// maximise lets its size go at once, draws the given size, asks to be
// restored, and is fixed again at its own size once the compositor has
// restored it. Where the desktop leaves a window its size (X11, Windows),
// nothing is let go. Seen with Qt 6.4.2's Wayland title bar (Debian 12) on
// weston; not yet tried on 6.8 (Debian 13); no Qt bug report found.

#include <QObject>

class QWidget;

namespace cirranox {

class Platform;

class MaximiseGuard : public QObject
{
    Q_OBJECT
public:
    // Watches every window the application shows from now on.
    MaximiseGuard(Platform& platform, QObject* parent);

    // Whether the window's fixed size is let go now: a window that sets its
    // own size waits until it is not.
    static bool sizeLetGo(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* window);
    void letSizeGo(QWidget* window);
    void fixAgainWhenRestored(QWidget* window);
    static void askBack(QWidget* window);

    Platform& platform_;
};

} // namespace cirranox
