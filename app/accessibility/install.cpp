// SPDX-License-Identifier: MIT
#include "install.h"

#include "comboboxaccessible.h"
#include "events.h"
#include "frameaccessible.h"
#include "labelaccessible.h"
#include "lineeditaccessible.h"

#include "app/pageareaaccessible.h"
#include "app/referencepageaccessible.h"
#include "app/tabstripaccessible.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextBrowser>

namespace cirranox {

namespace {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel")) {
        auto* label = qobject_cast<QLabel*>(object);
        // Pictures keep the stock interface, with its image size and place.
        if (label && label->pixmap().isNull())
            return newLabelAccessible(label);
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return newLineEditAccessible(edit);
    } else if (className == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        // An editable one has its own line edit for the text.
        if (box && !box->isEditable())
            return newComboBoxAccessible(box);
    } else if (className == QLatin1String("QWidget")) {
        // The main window's page area, where the panels take turns.
        auto* widget = qobject_cast<QWidget*>(object);
        auto* window = widget ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
        if (window && window->centralWidget() == widget)
            return newPageAreaAccessible(widget);
    } else if (className == QLatin1String("QTextBrowser")) {
        if (auto* page = qobject_cast<QTextBrowser*>(object))
            return newReferencePageAccessible(page);
    } else if (className == QLatin1String("QFrame")) {
        // Only frames as such: the walk up from a subclass reaches here too.
        if (object->metaObject() == &QFrame::staticMetaObject)
            return newFrameAccessible(static_cast<QFrame*>(object));
    }
    return nullptr;
}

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

void installAccessibility()
{
    installTabStripAccessibility();
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(deliverUnlessHidden);
}

} // namespace cirranox
