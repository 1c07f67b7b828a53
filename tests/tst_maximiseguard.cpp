// SPDX-License-Identifier: MIT
// A fixed-size window asked to maximise by a title bar the program does not
// draw (Qt's own on Wayland): where the desktop holds a maximised window to
// the size it gives, the size is let go before the answer and taken back
// once the window is restored; elsewhere, and for a window that was never
// fixed, nothing is let go.

#include "app/maximiseguard.h"

#include "tests/support/maximiserequest.h"
#include "tests/support/uifixture.h"

#include <QDialog>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// The sizes a window takes while its handle is maximised.
class SizesWhileMaximised : public QObject
{
public:
    explicit SizesWhileMaximised(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
    }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Resize &&
            (window_->windowHandle()->windowStates() & Qt::WindowMaximized))
            sizes.append(static_cast<QResizeEvent*>(event)->size());
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

class TestMaximiseGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void maximiseAsked_data();
    void maximiseAsked();
};

void TestMaximiseGuard::maximiseAsked_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sizeHeld");
    QTest::addColumn<bool>("letGo");
    QTest::newRow("a fixed dialog, the size held (Wayland)") << "dialog" << true << true;
    QTest::newRow("a message box, the size held") << "message" << true << true;
    QTest::newRow("a fixed dialog, the size left to it (X11)") << "dialog" << false << false;
    QTest::newRow("a window never fixed, the size held") << "free" << true << false;
}

void TestMaximiseGuard::maximiseAsked()
{
    QFETCH(QString, window);
    QFETCH(bool, sizeHeld);
    QFETCH(bool, letGo);
    FakePlatform platform;
    platform.maximisedSizeHeld = sizeHeld;
    MaximiseGuard guard(platform, nullptr);
    std::unique_ptr<QWidget> w;
    if (window == "message") {
        w = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString(),
                                          QStringLiteral("Please enter a value."));
        w->setWindowModality(Qt::NonModal); // laid out as the program's, not run
    } else {
        w = std::make_unique<QDialog>();
        if (window == "dialog")
            w->setFixedSize(300, 120);
        else
            w->resize(300, 120);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QSize before = w->size();
    const bool fixed = w->minimumSize() == w->maximumSize();
    QCOMPARE(fixed, window != "free");

    SizesWhileMaximised held(w.get());
    const MaximiseRequest maximise(w.get());
    // Let go at once, before the desktop's answer is drawn.
    QCOMPARE(MaximiseGuard::sizeLetGo(w.get()), letGo);
    QCOMPARE(w->minimumSize() == w->maximumSize(), fixed && !letGo);
    QVERIFY(maximise.answered());
    if (letGo) {
        // Asked back, restored, and fixed again at its own size.
        QVERIFY(maximise.restored());
        QTRY_VERIFY(!MaximiseGuard::sizeLetGo(w.get()));
        // While maximised, never at another size than the one given (a
        // layout fixing it again meanwhile would be).
        QVERIFY(!held.sizes.isEmpty());
        QCOMPARE(held.sizes.count(held.sizes.first()), held.sizes.size());
        QCOMPARE(w->size(), before);
        QCOMPARE(w->minimumSize(), before);
        QCOMPARE(w->maximumSize(), before);
    } else if (!fixed) {
        QTRY_VERIFY(w->isMaximized()); // a window that may grow does
    } else {
        QCOMPARE(w->minimumSize(), before);
        QCOMPARE(w->maximumSize(), before);
    }
}

CIRRANOX_UI_TEST_MAIN(TestMaximiseGuard)
#include "tst_maximiseguard.moc"
