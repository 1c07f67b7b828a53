// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QApplication>
#include <QWidget>

namespace cirranox {

// Builds Arial fonts in code; layoutFont() feeds both the application default and single windows,
// captionFont() the captions.
void setDefaultFont(QApplication& app)
{
    app.setFont(layoutFont());
}

QFont layoutFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    // Otherwise only family and size would count as set, and a widget would inherit weight or
    // italic.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void keepLayoutFont(QWidget& window)
{
    window.setFont(layoutFont());
}

QFont captionFont(qreal points)
{
    // With no full mask here, properties left unset still resolve from the parent.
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

} // namespace cirranox
