// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace cirranox {

namespace {

// The options QGuiApplication, QApplication and the X11 platform read from the
// command line (their documentation, and the Qt 6.4 libraries' own tables).
// They are known here so that they are not refused; Qt acts on them later.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowicon",
                                               "icon",
                                               "qwindowtitle",
                                               "title",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "name",
                                               "visual",
                                               "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

#ifdef Q_OS_WIN
// A Windows program with windows has no console of its own. Its output goes
// where it was sent (a pipe or a file); else to the console it was started
// from (cmd, PowerShell); else, started from Explorer or a shortcut, into a
// message box, as Windows programs show their usage.
void print(std::FILE* stream, const QString& text)
{
    const bool error = stream == stderr;
    HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN) {
        // Bytes as they stand, without the C runtime's line-end translation.
        const QByteArray bytes = text.toUtf8();
        DWORD written = 0;
        WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            const QString lines = QString(text).replace(u'\n', QStringLiteral("\r\n"));
            DWORD written = 0;
            WriteConsoleW(handle, lines.utf16(), DWORD(lines.size()), &written, nullptr);
            CloseHandle(handle);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Cirranox",
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
#else
void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
#endif

} // namespace

std::optional<int> handleCommandLine(int argc, char* argv[])
{
    // QCoreApplication may take arguments out of the array it is given; the
    // QApplication built afterwards must still see all of them.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    int coreArgc = argc;
    QCoreApplication core(coreArgc, args.data());
    QCoreApplication::setApplicationName(QStringLiteral("Cirranox"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform offscreen, -style=fusion).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "cirranox::app", "A calculator for weather work: unit conversions, wind chill, heat index, "
                         "humidity, severe-weather indices and a zone clock.\n"
                         "Qt's own options (-platform, -style, -display and others) are passed on "
                         "to Qt; see cirranox(1)."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("cirranox::app", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("cirranox::app", "Show the name and version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr,
              QStringLiteral("cirranox: %1\n\n%2").arg(parser.errorText(), parser.helpText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QCoreApplication::translate("cirranox::app",
                                                  "cirranox: Unexpected argument '%1'.\n\n%2")
                          .arg(parser.positionalArguments().constFirst(), parser.helpText()));
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace cirranox
