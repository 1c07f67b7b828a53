// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program of the program's kind: a main window of
// 337 x 302 px with a menu bar and a tab widget of one tab. bench_startup
// measures it beside the program in the same run.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget(tabs), QStringLiteral("Tab"));
    window.setCentralWidget(tabs);
    window.resize(337, 302);
    window.show();
    return app.exec();
}
