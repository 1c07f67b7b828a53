// SPDX-License-Identifier: MIT
#include "calculatorlauncher.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace cirranox {

QString calculatorCaption()
{
#if defined(Q_OS_WIN)
    return QCoreApplication::translate("cirranox::app", "W&indows Calculator");
#else
    return QCoreApplication::translate("cirranox::app", "&Calculator");
#endif
}

QString findOnPath(const QString& name)
{
    // Only absolute entries: a relative one ("bin", ".", or an empty entry,
    // which means the current folder) would run whatever lies in the folder
    // the program happened to be started from.
    QStringList folders;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    // An empty list would make findExecutable search the whole PATH again.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

QStringList linuxCalculators()
{
    // GNOME, KDE, the light GTK desktops, Qalculate, MATE, then X11's own.
    return {QStringLiteral("gnome-calculator"),
            QStringLiteral("kcalc"),
            QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"),
            QStringLiteral("qalculate-qt"),
            QStringLiteral("mate-calc"),
            QStringLiteral("xcalc")};
}

QList<ProgramCommand> desktopCalculators(const ExecutableFinder& find)
{
#if defined(Q_OS_WIN)
    // Windows' own, where it is there: some editions, and Wine, have none.
    const QString path = find(QStringLiteral("calc"));
    if (path.isEmpty())
        return {};
    return {ProgramCommand{path, {}}};
#elif defined(Q_OS_MACOS)
    return {ProgramCommand{QStringLiteral("open"),
                           {QStringLiteral("-a"), QStringLiteral("Calculator")}}};
#else
    QList<ProgramCommand> found;
    for (const QString& name : linuxCalculators()) {
        const QString path = find(name);
        if (!path.isEmpty())
            found.append(ProgramCommand{path, {}});
    }
    return found;
#endif
}

void startDesktopCalculator(Platform& platform, QWidget* parent, const ExecutableFinder& find)
{
    const QList<ProgramCommand> calculators = desktopCalculators(find);
    if (calculators.isEmpty()) {
        platform.showMessage(parent, QCoreApplication::translate(
                                         "cirranox::app", "No desktop calculator was found on this "
                                                          "computer."));
        return;
    }
    // A broken or half-removed one is passed over for the next.
    for (const ProgramCommand& calculator : calculators)
        if (platform.startProgram(calculator.program, calculator.arguments))
            return;
    platform.showMessage(parent, QCoreApplication::translate("cirranox::app",
                                                             "The desktop calculator could not be "
                                                             "started."));
}

} // namespace cirranox
