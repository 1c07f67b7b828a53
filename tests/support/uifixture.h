// SPDX-License-Identifier: MIT
#pragma once
// The one start of every window test. CIRRANOX_UI_TEST_MAIN(TestClass) gives the
// suite the offscreen platform, settings in a folder of its own, the program's
// application set-up, a guard that fails the test that meets a real modal
// window, and a filter for the offscreen platform's known chatter.

#include "fakeplatform.h"

#include "app/application.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace cirranox::test {

// A real modal window would block the test (or, under a stopped event loop,
// pass unseen). The guard fails the running test with what the window said,
// then closes the window so the test can go on.
class ModalGuard : public QObject
{
public:
    explicit ModalGuard(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal())
            return false;
        QString what = QString::fromLatin1(window->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(window))
            what += QStringLiteral(" saying \"%1\"").arg(box->text());
        const QByteArray message = ("a real modal window opened: " + what).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        QPointer<QWidget> target(window);
        QMetaObject::invokeMethod(
            this,
            [target] {
                if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                    dialog->reject();
                else if (target)
                    target->close();
            },
            Qt::QueuedConnection);
        return false;
    }
};

// Known, harmless messages of the offscreen platform; everything else reaches
// QtTest's own handler.
inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void filterKnownChatter(QtMsgType type, const QMessageLogContext& context,
                               const QString& message)
{
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    previousHandler()(type, context, message);
}

// Everything a window suite needs before and around its QApplication.
class UiFixture
{
public:
    UiFixture()
    {
        // Before the application exists: QSettings and QStandardPaths read these once.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.path()));
#ifdef Q_OS_WIN
        // Offscreen Qt on Windows reads the font files of one folder, not the
        // system's list: give it Windows' own.
        if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
            qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
    }
    QString configHome() const
    {
        return home_.filePath(QStringLiteral("config"));
    }

    void start(QApplication& app)
    {
        app.setAttribute(Qt::AA_Use96Dpi, true);
#ifdef Q_OS_WIN
        // Under Wine a metric twin answers for a Windows font (Liberation Sans
        // for Arial) by the prefix's font replacements; the font files' own
        // list does not know them, so they are taken from there.
        QSettings wine(QStringLiteral("HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements"),
                       QSettings::NativeFormat);
        for (const QString& family : wine.childKeys())
            QFont::insertSubstitution(family, wine.value(family).toString());
#endif
        setUpApplication(app);
        // A desktop's own font ("DejaVu Sans,11"), set after the program's as a
        // platform theme sets it: for the whole program and per widget class.
        const QString desktopFont = qEnvironmentVariable("CIRRANOX_TEST_DESKTOP_FONT");
        if (!desktopFont.isEmpty()) {
            QFont font;
            if (!font.fromString(desktopFont))
                qFatal("CIRRANOX_TEST_DESKTOP_FONT is not a font: %s", qPrintable(desktopFont));
            QApplication::setFont(font);
            for (const char* widgetClass :
                 {"QPushButton", "QRadioButton", "QCheckBox", "QLabel", "QLineEdit", "QComboBox",
                  "QGroupBox", "QMenuBar", "QMenu", "QMessageBox"})
                QApplication::setFont(font, widgetClass);
        }
        app.installEventFilter(new ModalGuard(&app));
        previousHandler() = qInstallMessageHandler(filterKnownChatter);
    }

private:
    QTemporaryDir home_; // QTemporaryDir is 0700, as a runtime folder must be
};

inline UiFixture*& fixture()
{
    static UiFixture* current = nullptr;
    return current;
}

// Finds a named child. A missing one ends the suite with a failure that names
// it: carrying on would only dereference a null.
template <typename T> T* child(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

} // namespace cirranox::test

#define CIRRANOX_UI_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        cirranox::test::UiFixture fixture;                                                         \
        cirranox::test::fixture() = &fixture;                                                      \
        QApplication app(argc, argv);                                                              \
        fixture.start(app);                                                                        \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
