#include "referencewindow.h"

#include "colours.h"

#include "platform/geometry.h"

#include <QDialogButtonBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace cirranox {

namespace {

struct TopicEntry
{
    ReferenceWindow::Topic topic;
    const char* objectName;
    const char* title;
    const char* page;
};

constexpr TopicEntry kTopics[] = {
    {ReferenceWindow::Topic::Spotting, "SpottingReference", "Spotting reference",
     "qrc:/reference/spotting.html"},
    {ReferenceWindow::Topic::Tropical, "TropicalReference", "Tropical reference",
     "qrc:/reference/tropical.html"},
    // Written from the README's "Using it" when the program is built.
    {ReferenceWindow::Topic::Using, "UsingReference", "Using Cirranox", "qrc:/reference/using.md"},
};

const TopicEntry& entry(ReferenceWindow::Topic topic)
{
    for (const TopicEntry& e : kTopics)
        if (e.topic == topic)
            return e;
    return kTopics[0];
}

// The table headers' shade and the notes' grey, from the palette the window
// opens with: a light theme gets a pale blue header and a dark grey note, a
// dark one the same relief in its own shades, each readable on its ground.
QString pageColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor header = blend(base, palette.color(QPalette::Highlight), 0.2);
    const QColor headerText = readableOn(text, header);
    const QColor note = readableOn(blend(text, base, 0.3), base);
    return QStringLiteral("th { background-color: %1; color: %2; } p.note { color: %3; }")
        .arg(header.name(), headerText.name(), note.name());
}

// Wide enough for the Beaufort table's columns at the page's font.
constexpr int kWidthPx = 640;
constexpr int kHeightPx = 480;

} // namespace

ReferenceWindow::ReferenceWindow(Topic topic, QWidget* parent) : QDialog(parent)
{
    const TopicEntry& e = entry(topic);
    setObjectName(QString::fromLatin1(e.objectName));
    const QString title = tr(e.title);
    setWindowTitle(title.contains(QLatin1StringView("Cirranox"))
                       ? title
                       : title + QStringLiteral(" \u2013 Cirranox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("page"));
    page_->setAccessibleName(tr(e.title));
    page_->setOpenLinks(false);
    // A caret, so a screen reader can read the page line by line and cell by cell.
    page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    page_->document()->setDefaultStyleSheet(pageColours(page_->palette()));
    page_->setSource(QUrl(QString::fromLatin1(e.page)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    resize(kWidthPx, kHeightPx);
}

ReferenceWindow* ReferenceWindow::showTopic(Topic topic, QWidget* parent)
{
    const QString name = QString::fromLatin1(entry(topic).objectName);
    auto* window =
        parent ? parent->findChild<ReferenceWindow*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new ReferenceWindow(topic, parent);
        if (parent)
            window->placeBeside(*parent->window());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ReferenceWindow::placeBeside(const QWidget& main)
{
    // Not shown yet, so its frame is not known: the window manager gives it
    // the main window's.
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    const QScreen* screen = main.screen();
    const QRect free = screen ? screen->availableGeometry() : main.frameGeometry();
    move(besideOrCentred(main.frameGeometry(), size() + frame, free));
}

} // namespace cirranox
