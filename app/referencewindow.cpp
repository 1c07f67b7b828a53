#include "referencewindow.h"

#include "colours.h"

#include "platform/geometry.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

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
};

const TopicEntry& entry(ReferenceWindow::Topic topic)
{
    return topic == ReferenceWindow::Topic::Spotting ? kTopics[0] : kTopics[1];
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
    setWindowTitle(tr(e.title) + QStringLiteral(" \u2013 Cirranox"));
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

void ReferenceWindow::changeEvent(QEvent* event)
{
    // A theme changed while the page is open: its heads and notes take the
    // new palette's shades, as at opening, or they would be left unreadable.
    // The window's palette, since the page's own follows only after this.
    if (event->type() == QEvent::PaletteChange && page_) {
        const int caret = page_->textCursor().position();
        const int scrolled = page_->verticalScrollBar()->value();
        page_->document()->setDefaultStyleSheet(pageColours(palette()));
        page_->reload();
        QTextCursor cursor = page_->textCursor();
        cursor.setPosition(std::min(caret, page_->document()->characterCount() - 1));
        page_->setTextCursor(cursor);
        page_->verticalScrollBar()->setValue(scrolled);
    }
    QDialog::changeEvent(event);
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
