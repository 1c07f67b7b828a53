// SPDX-License-Identifier: MIT
#pragma once
// The Time tab's list of zones. Closed, it shows each item in a form that fits
// its width ("This computer (Europe/Berlin)" may become "Berlin"); the open
// list, the tooltip and screen readers keep the item's whole text.

#include <QComboBox>
#include <QStringList>

class QFontMetrics;

namespace cirranox {

// The first of `full` and then `shorter` that fits `width` pixels, else the
// last of them cut with an ellipsis.
QString fittingText(const QString& full, const QStringList& shorter, const QFontMetrics& metrics,
                    int width);

class ZoneList : public QComboBox
{
    Q_OBJECT
public:
    explicit ZoneList(QWidget* parent = nullptr);

    // The forms, longest first, the closed list may show for the item in
    // place of its text.
    void setShorterForms(int index, const QStringList& forms);
    // What the closed list shows for the current item.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth() const;
};

} // namespace cirranox
