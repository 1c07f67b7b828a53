// SPDX-License-Identifier: MIT
#include "labelaccessible.h"

#include "announcement.h"
#include "events.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QTextDocument>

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

} // namespace

QAccessibleInterface* newLabelAccessible(QLabel* label)
{
    return new LabelAccessible(label);
}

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
    // Qt says nothing of a label's new text once it has an accessible name
    // (Qt 6.4.2, Debian 12; not yet tried on 6.8; no Qt bug report found).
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

} // namespace cirranox
