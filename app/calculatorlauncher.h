// SPDX-License-Identifier: MIT
#pragma once
// File > Windows Calculator (File > Calculator outside Windows): starts the
// desktop's own calculator program, directly, never through a shell.

#include <QString>
#include <QStringList>

#include <QList>

#include <functional>

class QWidget;

namespace cirranox {

class Platform;

struct ProgramCommand
{
    QString program;
    QStringList arguments;
};

// The menu item's caption: "W&indows Calculator" on Windows, where that is
// the calculator it starts, "&Calculator" elsewhere.
QString calculatorCaption();

// The full path of a program found in PATH's absolute folders, or an empty text.
using ExecutableFinder = std::function<QString(const QString& name)>;
QString findOnPath(const QString& name);

// Linux desktops' calculators, in the order they are tried.
QStringList linuxCalculators();

// The calculators this system offers, in the order they are tried: calc.exe
// on Windows and, elsewhere, each of linuxCalculators(), where `find` locates
// them; the Calculator app on macOS.
QList<ProgramCommand> desktopCalculators(const ExecutableFinder& find = findOnPath);

// Starts the first desktop calculator that starts; when there is none, or
// none starts, tells the user in one sentence.
void startDesktopCalculator(Platform& platform, QWidget* parent,
                            const ExecutableFinder& find = findOnPath);

} // namespace cirranox
