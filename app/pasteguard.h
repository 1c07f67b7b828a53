// SPDX-License-Identifier: MIT
#pragma once
// A text put into a box at once (pasted, middle-clicked from the selection,
// dropped) that is longer than the box takes is refused with a message: Qt
// would cut it silently to the box's length, and a cut number converts as
// another number.

#include <QClipboard>
#include <QObject>

class QLineEdit;
class QWidget;

namespace cirranox {

class Platform;

class PasteGuard : public QObject
{
    Q_OBJECT
public:
    PasteGuard(Platform& platform, QObject* parent);
    // Guards every text box under `root`.
    void guard(QWidget* root);

    // The message for a text longer than `box` takes.
    static QString tooLongMessage(const QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `text` fits in the box, in place of its selection or beside
    // it; if not, says so.
    bool fits(QLineEdit* box, const QString& text, bool replacesSelection = true);
    void pasteFrom(QLineEdit* box, QClipboard::Mode mode);
    void showMenu(QLineEdit* box, const QPoint& globalPos);

    Platform& platform_;
};

} // namespace cirranox
