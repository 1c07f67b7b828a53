// SPDX-License-Identifier: MIT
#include "pageareaaccessible.h"

#include <QAccessibleWidget>
#include <QMenu>

namespace cirranox {

namespace {

// The main window's page area lists only the children it shows: the panels behind the
// one in front, and the Convert frame under a calculator tab, are left out
// until they show. A reader that found them hidden would keep "not visible"
// for them after they show (see reachesScreenReaders).
class PageAreaAccessible final : public QAccessibleWidget
{
public:
    explicit PageAreaAccessible(QWidget* container) : QAccessibleWidget(container) {}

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

} // namespace

QAccessibleInterface* newPageAreaAccessible(QWidget* area)
{
    return new PageAreaAccessible(area);
}

} // namespace cirranox
