// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace cirranox {

namespace {

constexpr char kReadsValue[] = "cirranoxReadsValue";
constexpr char kQualifier[] = "cirranoxValueQualifier";
constexpr char kSpoken[] = "cirranoxSpokenValue";
// Said within another label's name: the caption of a value, a value's qualifier.
constexpr char kSaidWithValue[] = "cirranoxSaidWithValue";

QHash<const QLabel*, std::function<void()>>& refreshers()
{
    static QHash<const QLabel*, std::function<void()>> all;
    return all;
}

QString plainText(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

// A text label as the stock one reads, except that a value label joins its
// caption and value, and a label with nothing to say is not shown to
// assistive technology.
class LabelAccessible final : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (const auto refresh = refreshers().constFind(label()); refresh != refreshers().cend())
            (*refresh)();
        const QString caption = label()->accessibleName();
        const QString spoken = label()->property(kSpoken).toString();
        const QString shown = spoken.isEmpty() ? plainText(label()).trimmed() : spoken;
        if (!label()->property(kReadsValue).toBool())
            return caption.isEmpty() ? shown : caption;
        if (shown.isEmpty())
            return caption;
        QString name = caption.isEmpty() ? shown : caption + QStringLiteral(": ") + shown;
        const auto* qualifier =
            qobject_cast<QLabel*>(label()->property(kQualifier).value<QObject*>());
        if (qualifier && !qualifier->accessibleName().isEmpty())
            name += QStringLiteral(", ") + qualifier->accessibleName();
        return name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Said already in another label's name, or a blank that only holds
        // a place. A label that is empty for now stays: a reader that once
        // found a label not visible keeps it so, and flat review would skip
        // the unit that later shows there.
        const QString shown = label()->text();
        if (label()->property(kSaidWithValue).toBool() ||
            (!shown.isEmpty() && text(QAccessible::Name).trimmed().isEmpty()))
            s.invisible = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            found.append(
                {QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return found;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A bare frame with nothing inside is a rule line: it only divides the
// window, there is nothing to read.
class FrameAccessible final : public QAccessibleWidget
{
public:
    explicit FrameAccessible(QFrame* frame) : QAccessibleWidget(frame, QAccessible::Border) {}

    QAccessible::Role role() const override
    {
        return isRule() ? QAccessible::Separator : QAccessible::Border;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isRule())
            s.invisible = true;
        return s;
    }

private:
    bool isRule() const
    {
        return widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    }
};

// The main window's page area lists only the children it shows: the panels behind the
// one in front, and the Convert frame under a calculator tab, are left out
// until they show. A reader that found them hidden would keep "not visible"
// for them after they show (see reachesScreenReaders).
class ContainerAccessible final : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget* container) : QAccessibleWidget(container) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !w->isHidden() && !qobject_cast<QMenu*>(w))
                children.append(w);
        return children;
    }
};

// One run of text attributes over the whole of a plain text. Qt's own line
// edit reports an empty run at every offset, and Orca builds the spoken line
// from the runs, so it lost the last character ("212" read as "21").
void wholeRun(int characterCount, int offset, int* startOffset, int* endOffset)
{
    const bool inside = offset >= 0 && offset < characterCount;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? characterCount : offset;
}

// A single-line text box as Qt's own interface presents it, with whole
// attribute runs. Only public QLineEdit calls: the stock interface is private.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        if (t == QAccessible::Value)
            str = shown();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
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
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    // Selection and caret.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Text.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        wholeRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }

    // Geometry: the caret's rectangle is public, the rest is measured from it.
    QRect characterRect(int offset) const override
    {
        const QString all = shown();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = edit()->cursorPosition();
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursor));
        const QRect r(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString all = edit()->text();
        all.replace(startOffset, endOffset - startOffset, text);
        edit()->setText(all);
    }

private:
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

// A pick-only list box whose choice is its text, so a screen reader says the
// choice with the box. Qt's own offers the choice only through a selection
// interface it lacks before 6.5 and a name that Orca ignores on a list box.
class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    // The choice is the name as well, as Qt's own list box gives it on
    // Linux, so flat review reads it; the caption comes by the label relation.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && box()->currentIndex() >= 0))
            return choice();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString&) override
    {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The choice as read-only text, the caret before it.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(choice().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        wholeRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    // The item's text for screen readers where it has one (a text cut short
    // to fit), otherwise the text shown.
    QString choice() const
    {
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }
};

// A reference page read line by line, each table row as one line with its
// column heads ("Looks like: Pea; Diameter (inches): 1/4 (0.25)"). The page's
// own text reads a row cell by cell, so the caret in the first column read
// only that column. The text a reader gets is the page's with the heads put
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

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The one notification the program raises: a window-less object beside the
// result that was shown, named by what is to be said.
class Announcement final : public QAccessibleInterface
{
public:
    void show(QWidget* source, const QString& message)
    {
        source_ = source;
        message_ = message;
    }

    bool isValid() const override { return !source_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return source_ ? QAccessible::queryAccessibleInterface(source_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return source_ ? QRect(source_->mapToGlobal(QPoint(0, 0)), source_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> source_;
    QString message_;
};

Announcement* announcement()
{
    // Registered once; the accessibility cache owns it from then on.
    static const QAccessible::Id id = QAccessible::registerAccessibleInterface(new Announcement);
    return static_cast<Announcement*>(QAccessible::accessibleInterface(id));
}
#endif

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel")) {
        auto* label = qobject_cast<QLabel*>(object);
        // Pictures keep the stock interface, with its image size and place.
        if (label && label->pixmap().isNull())
            return new LabelAccessible(label);
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    } else if (className == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        // An editable one has its own line edit for the text.
        if (box && !box->isEditable())
            return new ComboBoxAccessible(box);
    } else if (className == QLatin1String("QWidget")) {
        // The main window's page area, where the panels take turns.
        auto* widget = qobject_cast<QWidget*>(object);
        auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
        if (window && window->centralWidget() == widget)
            return new ContainerAccessible(widget);
    } else if (className == QLatin1String("QTextBrowser")) {
        if (auto* page = qobject_cast<QTextBrowser*>(object))
            return new ReferencePageAccessible(page);
    } else if (className == QLatin1String("QFrame")) {
        // Only frames as such: the walk up from a subclass reaches here too.
        if (object->metaObject() == &QFrame::staticMetaObject)
            return new FrameAccessible(static_cast<QFrame*>(object));
    }
    return nullptr;
}

} // namespace

void readAsValue(QLabel* label, QLabel* caption, QLabel* qualifier)
{
    label->setProperty(kReadsValue, true);
    // Flat review walks the screen: the caption and the qualifier are met
    // once, in the value's name.
    if (caption)
        caption->setProperty(kSaidWithValue, true);
    if (qualifier) {
        label->setProperty(kQualifier, QVariant::fromValue<QObject*>(qualifier));
        qualifier->setProperty(kSaidWithValue, true);
    }
}

void refreshBeforeReading(QLabel* label, QObject* context, std::function<void()> refresh)
{
    refreshers().insert(label, std::move(refresh));
    const auto forget = [label] { refreshers().remove(label); };
    QObject::connect(label, &QObject::destroyed, label, forget);
    QObject::connect(context, &QObject::destroyed, label, forget);
}

namespace {

// Shows `text` in `label` and tells screen readers of the new name, which
// has changed already if `renamed`.
void showLabelText(QLabel* label, const QString& text, bool renamed)
{
    if (!renamed && label->text() == text)
        return;
    label->setText(text);
    // Qt says nothing of a label's new text once it has an accessible name.
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    sendAccessibilityEvent(changed);
}

void showSpokenValue(QLabel* label, const QString& text, const QString& spoken, bool announceIt)
{
    const bool renamed = label->property(kSpoken).toString() != spoken;
    label->setProperty(kSpoken, spoken);
    // The accessible name carries the value, so its change is the news.
    showLabelText(label, text, renamed);
    if (announceIt && !text.isEmpty())
        announce(label, spokenName(label));
}

} // namespace

void showText(QLabel* label, const QString& text)
{
    showLabelText(label, text, false);
}

void showValue(QLabel* label, const QString& text, bool announceIt)
{
    showSpokenValue(label, text, QString(), announceIt);
}

void showValue(QLabel* label, const QString& text, const QString& spoken, bool announceIt)
{
    showSpokenValue(label, text, spoken, announceIt);
}

void announce(QWidget* source, const QString& message)
{
    if (message.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    sendAccessibilityEvent(event);
#else
    // Before Qt 6.8 there is no announcement event. A notification that
    // appears is what screen readers speak unasked, as a live region would be.
    Announcement* note = announcement();
    note->show(source, message);
    QAccessibleEvent event(note, QAccessible::ObjectShow);
    sendAccessibilityEvent(event);
#endif
}

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

namespace {
AccessibilityWatcher watcher_ = nullptr;
}

void sendAccessibilityEvent(QAccessibleEvent& event)
{
    if (watcher_)
        watcher_(event);
    QAccessible::updateAccessibility(&event);
}

void watchAccessibilityEvents(AccessibilityWatcher watcher)
{
    watcher_ = watcher;
}

void settleCarets(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->setCursorPosition(box->cursorPosition());
}

namespace {

// Says a list box's new choice and what came of it.
class ChoiceSpeaker final : public QObject
{
public:
    ChoiceSpeaker(QComboBox* box, std::function<QString()> consequence)
        : QObject(box), box_(box), consequence_(std::move(consequence))
    {
        // The open list closes first, then sets the choice.
        box->view()->parentWidget()->installEventFilter(this);
        connect(box, &QComboBox::currentIndexChanged, this, &ChoiceSpeaker::speak);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            listClosing_ = true;
            // Over once the key or click that closed it has been handled.
            QMetaObject::invokeMethod(
                this, [this] { listClosing_ = false; }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void speak()
    {
        if (!box_->hasFocus() || box_->view()->isVisible())
            return;
        QStringList said;
        // From the open list the reader has followed the list itself.
        if (!listClosing_)
            said << spokenName(box_);
        if (consequence_)
            said << consequence_();
        said.removeAll(QString());
        announce(box_, said.join(QStringLiteral("; ")));
    }

    QComboBox* box_;
    std::function<QString()> consequence_;
    bool listClosing_ = false;
};

} // namespace

void speakChoices(QComboBox* box, std::function<QString()> consequence)
{
    new ChoiceSpeaker(box, std::move(consequence));
}

namespace {
const QObject* emptying_ = nullptr; // the box emptyQuietly is emptying
} // namespace

void emptyQuietly(QLineEdit* box)
{
    emptying_ = box;
    box->setText(QString());
    emptying_ = nullptr;
}

bool reachesScreenReaders(const QAccessibleEvent& event)
{
    // Nothing of it: a reader that had the text selected says "selection
    // deleted" on the removal, "text unselected" on the caret's move. It reads
    // the box afresh, and its next key puts its note of a selection right.
    if (event.object() && event.object() == emptying_) {
        switch (event.type()) {
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return false;
        default:
            break;
        }
    }
    switch (event.type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
        return true;
    default:
        break;
    }
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return !widget || widget->isVisible();
}

namespace {

void deliverUnlessHidden(QAccessibleEvent* event)
{
    if (!reachesScreenReaders(*event))
        return;
    // Delivered as Qt does when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(deliverUnlessHidden);
}

} // namespace

void installWidgetAccessibility()
{
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(deliverUnlessHidden);
}

} // namespace cirranox
