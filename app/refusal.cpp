// SPDX-License-Identifier: MIT
#include "refusal.h"

#include "platform/platform.h"

#include <QLineEdit>

namespace cirranox {

void refuse(Platform& platform, QWidget* asker, QWidget* box, const QString& message)
{
    platform.showMessage(asker, message);
    // Closed, the message gives the focus back to whatever had it: the
    // button pressed, or the box where Enter was.
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
}

} // namespace cirranox
