// SPDX-License-Identifier: MIT
#include "application.h"
#include "commandline.h"
#include "messagebox.h"
#include "program.h"

#include "platform/endsignals.h"
#include "platform/qtplatform.h"
#include "platform/searchpath.h"
#include "platform/utf8locale.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // First of all, so a SIGTERM from a session manager while Qt starts still
    // ends the program as File > Exit does, with status 0.
    cirranox::catchEndSignals();
    // Before Qt, whose D-Bus connection may start a helper through PATH.
    cirranox::keepOnlyAbsoluteSearchPath();
    cirranox::useUtf8Locale();
    if (const std::optional<int> status = cirranox::handleCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    cirranox::setUpApplication(app);

    cirranox::QtPlatform platform(cirranox::makeMessageBox);
    cirranox::Program program(platform);
    program.start();
    return app.exec();
}
