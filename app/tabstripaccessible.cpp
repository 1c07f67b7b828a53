// SPDX-License-Identifier: MIT
#include "tabstripaccessible.h"

#include "tabstrip.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace cirranox {

namespace {

class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(TabStrip* strip, int index) : strip_(strip), index_(index) {}

    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(strip_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return strip_->tabText(index_);
        if (t == QAccessible::Description)
            return strip_->tabToolTip(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = strip_->tabRect(index_);
        return QRect(strip_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isValid() && strip_->currentIndex() == index_;
        // As on the desktop's own tab bar: the keyboard is on the strip, the
        // screen reader's focus on its selected tab.
        s.focused = s.selected && strip_->hasFocus();
        s.invisible = !isValid() || !strip_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            strip_->selectByUser(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TabStrip> strip_;
    int index_;
};

class TabStripAccessible final : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(TabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList)
    {
    }
    ~TabStripAccessible() override
    {
        for (QAccessibleInterface* tab : tabs_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tab));
    }

    int childCount() const override { return strip()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The accessibility cache owns the tab interfaces once registered.
        while (tabs_.size() <= index) {
            auto* tab = new TabAccessible(strip(), int(tabs_.size()));
            QAccessible::registerAccessibleInterface(tab);
            tabs_.append(tab);
        }
        return tabs_[index];
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(tabs_.indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return strip()->hasFocus() ? child(strip()->currentIndex()) : nullptr;
    }

private:
    TabStrip* strip() const { return static_cast<TabStrip*>(widget()); }
    mutable QList<QAccessibleInterface*> tabs_;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("cirranox::TabStrip"))
        if (auto* strip = qobject_cast<TabStrip*>(object))
            return new TabStripAccessible(strip);
    return nullptr;
}

} // namespace

void installTabStripAccessibility()
{
    QAccessible::installFactory(factory);
}

} // namespace cirranox
