// SPDX-License-Identifier: MIT
// A plain Qt clock: a window of the program's size with two labels, the local
// and the UTC time, set from a timer once a second. bench/idle.py measures the
// Time tab against it in the same display and run.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain clock"));
    auto* layout = new QVBoxLayout(&window);
    auto* local = new QLabel(&window);
    auto* utc = new QLabel(&window);
    layout->addWidget(local);
    layout->addWidget(utc);
    auto show = [local, utc] {
        const QDateTime now = QDateTime::currentDateTime();
        local->setText(QLocale().toString(now.time(), QLocale::LongFormat));
        utc->setText(now.toUTC().time().toString(u"H:mm:ss"));
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, show);
    show();
    timer.start(1000);
    window.resize(337, 302);
    window.show();
    return app.exec();
}
