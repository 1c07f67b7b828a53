// SPDX-License-Identifier: MIT
#include "tabstrip.h"

#include "app/accessibility/announcement.h"
#include "app/accessibility/events.h"
#include "app/accessibility/labelaccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QToolTip>

namespace cirranox {

namespace {
constexpr int kCaptionPadding = 10; // left plus right, in pixels
}

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tr("Pages"));
}

void TabStrip::addTab(const QString& caption, const QString& toolTip)
{
    tabs_.append({caption, toolTip, 0, {}});
    relayout();
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    relayout();
    // The events the desktop's own tab bar sends, so a screen reader names
    // the tab it lands on.
    if (hasFocus())
        notifyAccessibility(QAccessible::Focus);
    notifyAccessibility(QAccessible::Selection);
    // Ctrl+Tab from a box leaves the focus there, and a screen reader says
    // nothing of a selection it is not on: tell it which tab came forward.
    // Asked once the focus has settled: a tab change may move it here.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() && isVisible())
                announce(this, tr("%1 tab").arg(currentText()));
        },
        Qt::QueuedConnection);
}

void TabStrip::notifyAccessibility(QAccessible::Event type)
{
    QAccessibleEvent event(this, type);
    event.setChild(current_);
    sendAccessibilityEvent(event);
}

QRect TabStrip::tabRect(int index) const
{
    return index >= 0 && index < count() ? tabs_[index].rect : QRect();
}

int TabStrip::rowHeight() const
{
    return QFontMetrics(captionFont_).height() + 6;
}

int TabStrip::headerHeight() const
{
    return rows_ * rowHeight() + 2;
}

void TabStrip::setHeaderLimit(int pixels)
{
    headerLimit_ = pixels;
    relayout();
}

QList<QList<int>> TabStrip::fillRows() const
{
    const int available = qMax(1, width() - 4);
    const QFontMetrics metrics(captionFont_);
    QList<QList<int>> rows(1);
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int w = metrics.horizontalAdvance(tabs_[i].caption) + kCaptionPadding;
        if (!rows.last().isEmpty() && used + w > available) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += w;
    }
    return rows;
}

void TabStrip::relayout()
{
    const int available = qMax(1, width() - 4);
    // A row under the panels could not be clicked: smaller captions rather
    // than a hidden tab.
    constexpr qreal kSmallestPoints = 5.0;
    captionFont_ = font();
    QList<QList<int>> rows = fillRows();
    while (headerLimit_ > 0 && int(rows.size()) * rowHeight() + 2 > headerLimit_ &&
           captionFont_.pointSizeF() > kSmallestPoints) {
        captionFont_.setPointSizeF(captionFont_.pointSizeF() - 0.25);
        rows = fillRows();
    }
    rows_ = int(rows.size());
    const QFontMetrics metrics(captionFont_);

    // The selected tab's row goes to the bottom, next to the page; the rows
    // after it move up in turn, as on the desktop's own control.
    int selectedRow = 0;
    for (int r = 0; r < rows_; ++r)
        if (rows[r].contains(current_))
            selectedRow = r;
    const int rh = rowHeight();
    for (int r = 0; r < rows_; ++r) {
        const int place = (r - selectedRow - 1 + 2 * rows_) % rows_; // 0 = top row
        // Stretch the row's tabs to the full width, sharing out the remainder.
        int natural = 0;
        for (int i : rows[r])
            natural += metrics.horizontalAdvance(tabs_[i].caption) + kCaptionPadding;
        const bool stretch = rows_ > 1;
        int x = 2;
        const int n = int(rows[r].size());
        int spare = stretch ? qMax(0, available - natural) : 0;
        for (int k = 0; k < n; ++k) {
            Tab& tab = tabs_[rows[r][k]];
            const int share = spare / (n - k);
            spare -= share;
            const int w = metrics.horizontalAdvance(tab.caption) + kCaptionPadding + share;
            tab.row = place;
            tab.rect = QRect(x, 2 + place * rh, w, rh);
            x += w;
        }
    }
    update();
}

int TabStrip::tabAt(QPoint pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabs_[i].rect.contains(pos))
            return i;
    return -1;
}

void TabStrip::selectByUser(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    Q_EMIT tabClicked(index);
}

bool TabStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = tabAt(help->pos());
        if (i >= 0)
            QToolTip::showText(help->globalPos(), tabs_[i].toolTip, this, tabs_[i].rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(captionFont_);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.rect = rect().adjusted(0, headerHeight(), 0, 0);
    frame.tabBarRect = QRect(0, 0, width(), headerHeight());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    // Some styles fill below the selected tab to join it to the page, more than
    // a one-row bar would show; keep that to the header band.
    painter.setClipRect(QRect(0, 0, width(), headerHeight() + 1));
    // Unselected tabs first, the selected one last so it overlaps its neighbours.
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedNorth;
        opt.text = tabs_[i].caption;
        opt.rect = tabs_[i].rect;
        opt.row = tabs_[i].row;
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (i == current_) {
            opt.state |= QStyle::State_Selected;
            if (hasFocus())
                opt.state |= QStyle::State_HasFocus;
        }
        if (underMouse() && tabs_[i].rect.contains(mapFromGlobal(QCursor::pos())))
            opt.state |= QStyle::State_MouseOver;
        opt.position = QStyleOptionTab::Middle;
        // The shape from the style; the caption centred by hand, because the
        // style's own label padding would clip captions in a stretched row.
        style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &painter, this);
        style()->drawItemText(&painter, opt.rect.adjusted(0, i == current_ ? 0 : 1, 0, 0),
                              Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              opt.text, QPalette::WindowText);
        if (i == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = opt.rect.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    };
    for (int i = 0; i < count(); ++i)
        if (i != current_)
            drawTab(i);
    if (current_ < count())
        drawTab(current_);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int i = tabAt(event->position().toPoint());
    if (i >= 0) {
        setFocus(Qt::MouseFocusReason);
        selectByUser(i);
    }
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        selectByUser((current_ + count() - 1) % count());
        break;
    case Qt::Key_Right:
        selectByUser((current_ + 1) % count());
        break;
    case Qt::Key_Home:
        selectByUser(0);
        break;
    case Qt::Key_End:
        selectByUser(count() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt announces the strip itself once this returns; what matters is the
    // tab, so its focus event follows that one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                notifyAccessibility(QAccessible::Focus);
        },
        Qt::QueuedConnection);
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    relayout();
}

void TabStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    QWidget::changeEvent(event);
}

} // namespace cirranox
