// SPDX-License-Identifier: MIT
#include "application.h"

#include "app/accessibility/install.h"
#include "fonts.h"
#include "icons.h"
#include "style.h"
#include "version.h"

#include "settings/settingskeys.h"

#include <QApplication>
#include <QIcon>

namespace cirranox {

void setUpApplication(QApplication& app)
{
    setApplicationIdentity();
    installAccessibility();
    installStyle();
    setDefaultFont(app);
}

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Cirranox"));
    // The organisation name is the constant from the settings keys, so changing that constant
    // changes both.
    QApplication::setOrganizationName(settings::kFolder);
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // Given without the ".desktop" ending, as Qt expects; it has to match the installed desktop
    // file for a desktop to pair windows with their launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.cirranox.Cirranox"));
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace cirranox
