// SPDX-License-Identifier: MIT
#pragma once
// A tab strip whose headers wrap onto as many rows as they need, like the
// desktop's multi-row tab control: ten captions do not fit one row of this
// narrow window. The row holding the selected tab sits next to the page.

#include <QAccessible>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

namespace cirranox {

class TabStrip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex)
    Q_PROPERTY(QString currentText READ currentText)
public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption, const QString& toolTip);
    int count() const { return int(tabs_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString tabText(int index) const { return tabs_.value(index).caption; }
    QString currentText() const { return tabText(current_); }
    QString tabToolTip(int index) const { return tabs_.value(index).toolTip; }
    // Header rectangle of a tab in widget coordinates, after layout.
    QRect tabRect(int index) const;
    // Height of the header band above the page.
    int headerHeight() const;
    // The header band may not grow past `pixels` (the panels start there):
    // where the rows would, the captions take a smaller size until they fit.
    void setHeaderLimit(int pixels);
    // Selects a tab as a click would, raising tabClicked.
    void selectByUser(int index);

Q_SIGNALS:
    // Every selection by the user, also of the tab already selected.
    void tabClicked(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Tab
    {
        QString caption;
        QString toolTip;
        int row = 0;
        QRect rect;
    };
    void relayout();
    // Tells assistive technology about the current tab.
    void notifyAccessibility(QAccessible::Event type);
    int rowHeight() const;
    // Fills rows in tab order at the captions' font; returns the rows.
    QList<QList<int>> fillRows() const;
    int tabAt(QPoint pos) const;

    QList<Tab> tabs_;
    int current_ = 0;
    int rows_ = 1;
    int headerLimit_ = 0;
    QFont captionFont_; // the widget's font, or smaller where the band is full
};

} // namespace cirranox
