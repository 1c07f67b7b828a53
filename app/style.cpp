// SPDX-License-Identifier: MIT
#include "style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>

namespace cirranox {

namespace {

// Dialog buttons carry an icon only where the desktop's convention shows them
// (the style says so) and only from its icon theme; never Qt's built-in
// fallback pictures, which Qt 6.4.2 (Debian 12) draws where the theme has
// none. With no icon the caption takes the button.
class ThemeButtonIcons final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        QString name; // from the icon naming specification; none for the rest
        switch (icon) {
        case SP_DialogOkButton:
        case SP_DialogYesButton:
            name = QStringLiteral("dialog-ok");
            break;
        case SP_DialogCancelButton:
        case SP_DialogNoButton:
            name = QStringLiteral("dialog-cancel");
            break;
        case SP_DialogCloseButton:
            name = QStringLiteral("dialog-close");
            break;
        case SP_DialogHelpButton:
        case SP_DialogOpenButton:
        case SP_DialogSaveButton:
        case SP_DialogApplyButton:
        case SP_DialogResetButton:
        case SP_DialogDiscardButton:
        case SP_DialogYesToAllButton:
        case SP_DialogNoToAllButton:
        case SP_DialogSaveAllButton:
        case SP_DialogAbortButton:
        case SP_DialogRetryButton:
        case SP_DialogIgnoreButton:
            break;
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
    }
};

} // namespace

void installStyle()
{
    QApplication::setStyle(new ThemeButtonIcons(QApplication::style()->name()));
}

} // namespace cirranox
