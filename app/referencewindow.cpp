// SPDX-License-Identifier: MIT
#include "referencewindow.h"

#include "app/accessibility/announcement.h"
#include "chartpage.h"
#include "colours.h"

#include "numbers/geometry.h"
#include "numbers/screenplace.h"
#include "platform/platform.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cirranox {

namespace {

struct TopicEntry
{
    ReferenceWindow::Topic topic;
    const char* objectName;
    const char* title; // marked here, translated by ReferenceWindow's tr()
    const char* page;  // nullptr for a chart, which is drawn, not read
};

constexpr TopicEntry kTopics[] = {
    {ReferenceWindow::Topic::Spotting, "SpottingReference",
     QT_TRANSLATE_NOOP("cirranox::ReferenceWindow", "Spotting reference"),
     "qrc:/reference/spotting.html"},
    {ReferenceWindow::Topic::Tropical, "TropicalReference",
     QT_TRANSLATE_NOOP("cirranox::ReferenceWindow", "Tropical reference"),
     "qrc:/reference/tropical.html"},
    {ReferenceWindow::Topic::WindChillChart, "WindChillChart",
     QT_TRANSLATE_NOOP("cirranox::ReferenceWindow", "Wind chill chart"), nullptr},
    {ReferenceWindow::Topic::HeatIndexChart, "HeatIndexChart",
     QT_TRANSLATE_NOOP("cirranox::ReferenceWindow", "Heat index chart"), nullptr},
    // Written from the README's "Using it" when the program is built.
    {ReferenceWindow::Topic::Using, "UsingReference",
     QT_TRANSLATE_NOOP("cirranox::ReferenceWindow", "Using Cirranox"), "qrc:/reference/using.md"},
};

const TopicEntry& entry(ReferenceWindow::Topic topic)
{
    for (const TopicEntry& e : kTopics)
        if (e.topic == topic)
            return e;
    return kTopics[0];
}

ReferenceWindow::Topic chartTopic(ChartKind kind)
{
    return kind == ChartKind::WindChill ? ReferenceWindow::Topic::WindChillChart
                                        : ReferenceWindow::Topic::HeatIndexChart;
}

// The table headers' shade and the notes' grey, from the palette the window
// opens with.
QString pageStyleSheet(const QPalette& palette)
{
    const PageColours colours = pageColours(palette);
    return QStringLiteral("th { background-color: %1; color: %2; } p.note { color: %3; }")
        .arg(colours.header.name(), colours.headerText.name(), colours.note.name());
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
    page_->document()->setDefaultStyleSheet(pageStyleSheet(page_->palette()));
    if (e.page)
        page_->setSource(QUrl(QString::fromLatin1(e.page)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!e.page) {
        QPushButton* asText = buttons->addButton(tr("Copy as &Text"), QDialogButtonBox::ActionRole);
        asText->setObjectName(QStringLiteral("copyChartText"));
        asText->setToolTip(tr("Copies the chart as tab-separated text, for a spreadsheet."));
        connect(asText, &QPushButton::clicked, this, &ReferenceWindow::copyChartAsText);
        QPushButton* asImage =
            buttons->addButton(tr("Copy as &Image"), QDialogButtonBox::ActionRole);
        asImage->setObjectName(QStringLiteral("copyChartImage"));
        asImage->setToolTip(tr("Copies the chart as a picture."));
        connect(asImage, &QPushButton::clicked, this, &ReferenceWindow::copyChartAsImage);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    resize(kWidthPx, kHeightPx);
}

ReferenceWindow* ReferenceWindow::showTopic(Topic topic, const Platform& platform, QWidget* parent)
{
    return showTopic(topic, platform, parent, nullptr);
}

ReferenceWindow* ReferenceWindow::showTopic(Topic topic, const Platform& platform, QWidget* parent,
                                            const std::function<void(ReferenceWindow&)>& fill)
{
    const QString name = QString::fromLatin1(entry(topic).objectName);
    auto* window =
        parent ? parent->findChild<ReferenceWindow*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    const bool created = !window;
    if (created)
        window = new ReferenceWindow(topic, parent);
    // Filled before it is placed, so a chart is placed at the size it takes.
    if (fill)
        fill(*window);
    if (created && parent)
        window->placeBeside(*parent->window(), platform.availableScreenAreas());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

ReferenceWindow* ReferenceWindow::showChart(ChartKind kind, Units units,
                                            const std::optional<ChartReading>& reading,
                                            const QLocale& locale, const Platform& platform,
                                            QWidget* parent)
{
    return showTopic(chartTopic(kind), platform, parent, [&](ReferenceWindow& window) {
        window.drawChart(kind, units, reading, locale);
    });
}

void ReferenceWindow::followAnswer(const ChartReading& reading, const QLocale& locale,
                                   QWidget* parent)
{
    if (!parent)
        return;
    const QString name = QString::fromLatin1(entry(chartTopic(reading.kind)).objectName);
    if (auto* window = parent->findChild<ReferenceWindow*>(name, Qt::FindDirectChildrenOnly))
        window->drawChart(reading.kind, reading.units, reading, locale);
}

void ReferenceWindow::drawChart(ChartKind kind, Units units,
                                const std::optional<ChartReading>& reading, const QLocale& locale)
{
    if (!hasChart_ || chart_.kind != kind || chart_.units != units) {
        chart_ = chartOf(kind, units, locale);
        hasChart_ = true;
        gridWidth_ = 0;
    }
    mark_ = reading ? markOnChart(chart_, *reading, locale) : ChartMark();
    renderChart();
    if (!mark_.line.isEmpty())
        announce(page_, mark_.line);
}

void ReferenceWindow::renderChart()
{
    // The window's own: on a theme change the page hears of it after the window.
    const QPalette palette = this->palette();
    // The grid and its key, laid out with no width to keep to, in the page's
    // font: the page is laid out that wide, so no head, cell or band name is
    // ever squeezed onto two lines (the metric key is wider than its grid); a
    // narrower window scrolls across instead. Measured once a chart, unmarked,
    // with room for the marked cell's bold figures.
    if (gridWidth_ <= 0) {
        QTextDocument grid;
        grid.setDefaultFont(page_->document()->defaultFont());
        grid.setDefaultStyleSheet(pageStyleSheet(palette));
        grid.setDocumentMargin(page_->document()->documentMargin());
        grid.setHtml(chartGridHtml(chart_, ChartMark(), palette) + chartKeyHtml(chart_, palette));
        gridWidth_ = int(std::ceil(grid.size().width())) +
                     2 * QFontMetrics(page_->document()->defaultFont()).averageCharWidth();
    }
    const int gridWidth = gridWidth_;
    page_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    page_->setLineWrapColumnOrWidth(gridWidth);
    page_->document()->setDefaultStyleSheet(pageStyleSheet(palette));
    page_->setHtml(chartPageHtml(chart_, mark_, palette));
    outlineMarkedCell(chart_, mark_, page_->document(), palette);
    // Wide enough for every column, where the screen has room.
    const int frame = page_->frameWidth() * 2 + page_->verticalScrollBar()->sizeHint().width();
    const int wanted = gridWidth + frame + layout()->contentsMargins().left() +
                       layout()->contentsMargins().right();
    const QScreen* place = screen();
    const int room = place ? place->availableGeometry().width() : wanted;
    if (width() < wanted)
        resize(std::min(wanted, room), height());
}

void ReferenceWindow::copyChartAsText() const
{
    if (hasChart_)
        QGuiApplication::clipboard()->setText(chartAsTabSeparated(chart_));
}

void ReferenceWindow::copyChartAsImage() const
{
    if (!hasChart_)
        return;
    QTextDocument* document = page_->document();
    const qreal ratio = devicePixelRatioF();
    const QSizeF size = document->size();
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(page_->palette().color(QPalette::Base));
    QPainter painter(&image);
    document->drawContents(&painter);
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
}

void ReferenceWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        gridWidth_ = 0;
    // A theme changed while the page is open: its heads, notes and chart
    // shades take the new palette's, as at opening, or they would be left
    // unreadable. The window's palette, since the page's own follows only
    // after this.
    if (event->type() == QEvent::PaletteChange && page_) {
        if (hasChart_) {
            renderChart();
        } else {
            const int caret = page_->textCursor().position();
            const int scrolled = page_->verticalScrollBar()->value();
            page_->document()->setDefaultStyleSheet(pageStyleSheet(palette()));
            page_->reload();
            QTextCursor cursor = page_->textCursor();
            cursor.setPosition(std::min(caret, page_->document()->characterCount() - 1));
            page_->setTextCursor(cursor);
            page_->verticalScrollBar()->setValue(scrolled);
        }
    }
    QDialog::changeEvent(event);
}

void ReferenceWindow::placeBeside(const QWidget& main, const QList<QRect>& screenAreas)
{
    // Not shown yet, so its frame is not known: the window manager gives it
    // the main window's.
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    const QRect free = areaHolding(main.frameGeometry(), screenAreas);
    move(besideOrCentred(main.frameGeometry(), size() + frame, free));
}

} // namespace cirranox
