// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace cirranox {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text)
{
    // Over the window, not inside the panel that asks, and in the application's
    // font: nothing a panel sets on its own captions reaches the message.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Cirranox"), text,
                                             QMessageBox::Ok, parent ? parent->window() : nullptr);
    box->setFont(QApplication::font("QMessageBox"));
    // Without an icon the text starts at the margin: no indent column kept
    // for one. QMessageBox keeps that column even for NoIcon (Qt 6.4.2,
    // Debian 12; not yet tried on 6.8; no Qt bug report found), and its grid
    // and "qt_msgbox_label" are Qt's own, not public: tst_look checks the
    // margin on each Qt the tests run on.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid && label) {
        for (int i = grid->count() - 1; i >= 0; --i) {
            if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) {
                grid->removeItem(indent);
                delete indent;
            }
        }
        const int at = grid->indexOf(label);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->removeWidget(label);
        grid->addWidget(label, row, 0, rows, column + columns);
    }
    // An answer is worth copying: the text is selected with the mouse or,
    // reached by Tab, with the keyboard. The focus starts on OK, as in any
    // message box: a screen reader then says the text once, with the box, and
    // the button, and no caret blinks in the text until the user moves there.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (label) {
        label->setFocusPolicy(Qt::StrongFocus);
        if (ok)
            QWidget::setTabOrder(ok, label);
    }
    if (ok)
        ok->setFocus();
    return box;
}

} // namespace cirranox
