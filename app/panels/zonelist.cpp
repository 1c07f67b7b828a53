// SPDX-License-Identifier: MIT
#include "zonelist.h"

#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace cirranox {

namespace {

constexpr int kShorterFormsRole = Qt::UserRole + 1;

} // namespace

QString fittingText(const QString& full, const QStringList& shorter, const QFontMetrics& metrics,
                    int width)
{
    QStringList forms{full};
    forms += shorter;
    for (const QString& form : forms)
        if (metrics.horizontalAdvance(form) <= width)
            return form;
    return metrics.elidedText(forms.last(), Qt::ElideRight, width);
}

ZoneList::ZoneList(QWidget* parent) : QComboBox(parent) {}

void ZoneList::setShorterForms(int index, const QStringList& forms)
{
    setItemData(index, forms, kShorterFormsRole);
    update();
}

int ZoneList::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The styles draw the label a pixel inside the field on each side.
    constexpr int kLabelInset = 2;
    return style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
               .width() -
           2 * kLabelInset;
}

QString ZoneList::shownText() const
{
    if (currentIndex() < 0)
        return {};
    return fittingText(currentText(), itemData(currentIndex(), kShorterFormsRole).toStringList(),
                       fontMetrics(), textWidth());
}

void ZoneList::paintEvent(QPaintEvent*)
{
    // As QComboBox paints itself, with the form that fits for the text.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace cirranox
