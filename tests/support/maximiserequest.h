// SPDX-License-Identifier: MIT
#pragma once
// A shown window asked to maximise as a title bar the program does not draw
// asks it (Qt's own on Wayland), and the platform's answer waited for.

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace cirranox::test {

class MaximiseRequest
{
public:
    explicit MaximiseRequest(QWidget* window)
        : window_(window), states_(window->windowHandle(), &QWindow::windowStateChanged)
    {
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    }

    // Whether the platform has answered, within QtTest's usual wait.
    [[nodiscard]] bool answered() const
    {
        return QTest::qWaitFor([this] { return !states_.isEmpty(); });
    }

    // Whether the window came back to no state, neither maximised by its
    // widget nor by its handle, within QtTest's usual wait.
    [[nodiscard]] bool restored() const
    {
        return QTest::qWaitFor([this] {
            return !window_->isMaximized() &&
                   window_->windowHandle()->windowStates() == Qt::WindowNoState;
        });
    }

private:
    QWidget* window_;
    QSignalSpy states_;
};

} // namespace cirranox::test
