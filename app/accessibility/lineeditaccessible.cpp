// SPDX-License-Identifier: MIT
#include "lineeditaccessible.h"

#include "textruns.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace cirranox {

namespace {

// A single-line text box as Qt's own interface presents it, with whole
// attribute runs (textruns.h says why, and for which Qt). Only public
// QLineEdit calls: the stock interface is private.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    // Qt asks here which extra interfaces the box offers. The result travels as void*, so each
    // cast must name its interface: with several base classes, a plain `this` would point at the
    // wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // Checked at each request, so a box that turns read-only stops offering the editing calls.
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        // The value comes through shown(), so a password box gives its stars and not its text.
        if (t == QAccessible::Value)
            str = shown();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        // The placeholder stands in only when the base class has no description to give.
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        // Names and descriptions go to the base class, and so does a new value for a read-only
        // box, whose content stays as it is.
        if (t != QAccessible::Value || edit()->isReadOnly()) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        // NoEcho counts as a password box too, though it shows nothing at all.
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // Selection and caret.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so an index other than 0 leaves both offsets at
        // 0. The end is exclusive: three characters selected from position 2 give 2 and 5.
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With room for one selection only, adding one replaces whatever was selected.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        // Qt's line edit takes a start and a length: offsets 2 and 5 become (2, 3).
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Text.
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range has to stop here: for 3 and 2 the length would be -1, which mid() takes
        // as "everything to the end".
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // Counts the shown characters: for "212", offset 1 gives the run 0 to 3, while offset 3,
        // past the last character, gives the empty run 3 to 3. The empty string returned means no
        // attributes are named.
        wholeRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }

    // Geometry: the caret's rectangle is public, the rest is measured from it.
    QRect characterRect(int offset) const override
    {
        const QString all = shown();
        // The position after the last character is a place for the caret, not a character, so it
        // has no rectangle.
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = edit()->cursorPosition();
        // The caret's rectangle already allows for scrolling, margins and alignment, so only the
        // text between caret and character is measured. With 8-pixel characters, the caret at x 50
        // after four of them and offset 1, x is 50 + 8 - 32 = 26.
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursor));
        const QRect r(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // Screen readers work in screen coordinates. The bounds are tested first because
        // cursorPositionAt() would give a position for a point outside the box as well.
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    // The box scrolls to keep its caret in view, so moving the caret does the scrolling; the caret
    // stays there afterwards.
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Starts from the real text, not shown(), or the stars of a password box would be written
        // back as its content.
        QString all = edit()->text();
        all.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(all);
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: a password box shows stars, or nothing.
    QString shown() const
    {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return edit()->displayText();
        }
    }
};

} // namespace

QAccessibleInterface* newLineEditAccessible(QLineEdit* edit)
{
    return new LineEditAccessible(edit);
}

void settleCarets(QWidget* window)
{
    // Writing each position back to itself leaves the caret where it was. The search covers boxes
    // at any depth, but not those added later.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->setCursorPosition(box->cursorPosition());
}

} // namespace cirranox
