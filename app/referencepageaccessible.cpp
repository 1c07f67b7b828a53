// SPDX-License-Identifier: MIT
#include "referencepageaccessible.h"

#include "app/accessibility/textruns.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace cirranox {

namespace {

// A reference page read line by line, each table row as one line with its
// column heads ("Looks like: Pea; Diameter (inches): 1/4 (0.25)"). The page's
// own text reads a row cell by cell, so the caret in the first column read
// only that column (Qt 6.4.2's text edit interface, Debian 12; not yet tried on
// 6.8; no Qt bug report found). The text a reader gets is the page's with the heads put
// in; the caret and selection map between the two.
class ReferencePageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReferencePageAccessible(QTextBrowser* page)
        : QAccessibleWidget(page, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = page()->isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = page()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = toReader(cursor.selectionStart());
            *endOffset = toReader(cursor.selectionEnd());
        }
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(toPage(startOffset));
        cursor.setPosition(toPage(endOffset), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return toReader(page()->textCursor().position()); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(toPage(position));
        page()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return model().text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(model().text.size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const Model& m = model();
        // Past either end there is no line; the end itself is on the last.
        if (offset < 0 || offset > int(m.text.size())) {
            *startOffset = *endOffset = -1;
            return {};
        }
        for (const auto& [from, to] : m.rows)
            if (offset >= from && offset < to) {
                *startOffset = from;
                *endOffset = to;
                return m.text.mid(from, to - from);
            }
        // Elsewhere a line is a line as the page wraps it.
        QTextCursor cursor(page()->document());
        cursor.setPosition(toPage(offset));
        cursor.movePosition(QTextCursor::StartOfLine);
        const int from = toReader(cursor.position());
        cursor.movePosition(QTextCursor::EndOfLine);
        int to = toReader(cursor.position());
        if (to < m.text.size() && m.text.at(to) == u'\n')
            ++to; // the line's end belongs to it
        *startOffset = from;
        *endOffset = std::max(from, to);
        return m.text.mid(from, *endOffset - from);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(page()->document());
        cursor.setPosition(toPage(offset));
        QRect r = page()->cursorRect(cursor);
        r.setWidth(page()->fontMetrics().averageCharWidth());
        return QRect(page()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = page()->viewport()->mapFromGlobal(point);
        return toReader(page()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        page()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        wholeRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }

private:
    // A stretch of the page's characters as they stand in the reader's text.
    struct Piece
    {
        int page;
        int reader;
        int length;
    };
    struct Model
    {
        int revision = -1;
        QString text;
        QList<Piece> pieces;             // in page order
        QList<std::pair<int, int>> rows; // a table row's line, end excluded
    };

    QTextBrowser* page() const { return static_cast<QTextBrowser*>(widget()); }

    const Model& model() const
    {
        const QTextDocument* doc = page()->document();
        if (model_.revision != doc->revision()) {
            model_ = Model();
            model_.revision = doc->revision();
            addFrame(doc->rootFrame());
        }
        return model_;
    }
    void add(int pagePosition, const QString& text) const
    {
        model_.pieces.append({pagePosition, int(model_.text.size()), int(text.size())});
        model_.text += text;
    }
    void addBlockText(const QTextBlock& block) const { add(block.position(), block.text()); }
    void addFrame(QTextFrame* frame) const
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* inner = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(inner))
                    addTable(table);
                else
                    addFrame(inner);
            } else if (it.currentBlock().isValid()) {
                const QTextBlock block = it.currentBlock();
                addBlockText(block);
                add(block.position() + block.length() - 1, QStringLiteral("\n"));
            }
        }
    }
    static QString cellText(const QTextTableCell& cell)
    {
        QStringList parts;
        for (auto it = cell.begin(); !it.atEnd(); ++it)
            if (it.currentBlock().isValid())
                parts.append(it.currentBlock().text());
        return parts.join(u' ');
    }
    void addTable(QTextTable* table) const
    {
        for (int row = 0; row < table->rows(); ++row) {
            const int from = int(model_.text.size());
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (column > 0)
                    model_.text += QStringLiteral("; ");
                const QString head = row > 0 ? cellText(table->cellAt(0, column)) : QString();
                if (!head.isEmpty())
                    model_.text += head + QStringLiteral(": ");
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (!it.currentBlock().isValid())
                        continue;
                    if (!first)
                        model_.text += u' ';
                    first = false;
                    addBlockText(it.currentBlock());
                }
            }
            const QTextTableCell last = table->cellAt(row, table->columns() - 1);
            add(last.lastPosition(), QStringLiteral("\n"));
            model_.rows.append({from, int(model_.text.size())});
        }
    }

    int toReader(int pagePosition) const
    {
        const Model& m = model();
        // A position where one piece ends and the next begins is the next's.
        for (const Piece& piece : m.pieces)
            if (pagePosition >= piece.page && pagePosition < piece.page + piece.length)
                return piece.reader + (pagePosition - piece.page);
        for (const Piece& piece : m.pieces)
            if (pagePosition == piece.page + piece.length)
                return piece.reader + piece.length;
        // Between pieces (a table's own edges): the next piece's start.
        for (const Piece& piece : m.pieces)
            if (piece.page > pagePosition)
                return piece.reader;
        return int(m.text.size());
    }
    int toPage(int readerOffset) const
    {
        const Model& m = model();
        for (const Piece& piece : m.pieces)
            if (readerOffset < piece.reader + piece.length)
                return piece.page + std::max(0, readerOffset - piece.reader);
        // At or past the end: the page's last position, where its caret can stand.
        const int lastPosition = page()->document()->characterCount() - 1;
        return m.pieces.isEmpty()
                   ? 0
                   : std::min(m.pieces.last().page + m.pieces.last().length, lastPosition);
    }

    mutable Model model_;
};

} // namespace

QAccessibleInterface* newReferencePageAccessible(QTextBrowser* page)
{
    return new ReferencePageAccessible(page);
}

} // namespace cirranox
