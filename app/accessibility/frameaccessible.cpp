// SPDX-License-Identifier: MIT
#include "frameaccessible.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace cirranox {

namespace {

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

} // namespace

QAccessibleInterface* newFrameAccessible(QFrame* frame)
{
    return new FrameAccessible(frame);
}

} // namespace cirranox
