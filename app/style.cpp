#include "style.h"

#include "tabstripaccessible.h"
#include "version.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QWidget>

namespace cirranox {

void applyApplicationIdentity(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Cirranox"));
    QApplication::setOrganizationName(QStringLiteral("Cirranox"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.cirranox.Cirranox"));
    QIcon icon(QStringLiteral(":/icons/cirranox.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/cirranox-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    installTabStripAccessibility();

    // The layouts are measured for an 8.25 pt sans serif dialog font; Arial
    // (Liberation Sans on Linux) keeps every caption inside its box.
    // The old dialog face is not on every desktop; its metric stand-in is.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    app.setFont(font);
}

QFont captionFont(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void setFonts(std::initializer_list<QWidget*> widgets, const QFont& font)
{
    for (QWidget* widget : widgets)
        widget->setFont(font);
}

void setTextColour(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, colour);
    window.setPalette(palette);
}

} // namespace cirranox
