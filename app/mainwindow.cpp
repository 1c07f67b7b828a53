// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "aboutbox.h"
#include "app/accessibility/lineeditaccessible.h"
#include "calculatorlauncher.h"
#include "colours.h"
#include "convertframe.h"
#include "fonts.h"
#include "maximiseguard.h"
#include "optionsdialog.h"
#include "panels/conversionpanel.h"
#include "panels/heatindexpanel.h"
#include "panels/windchillpanel.h"
#include "pasteguard.h"
#include "referencewindow.h"
#include "tabstrip.h"
#include "windowstate.h"

#include "numbers/geometry.h"
#include "numbers/screenplace.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <utility>

namespace cirranox {

namespace {

struct TabEntry
{
    const char* caption;
    const char* toolTip;
};

constexpr TabEntry kTabs[MainWindow::kPanelCount] = {
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Temperature"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Temperature")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Atmospheric"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Atmospheric")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Precipitation"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Precipitation")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Wind"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Wind")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Wind Chill"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Wind Chill")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Heat Index"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Heat Index")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Time"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Time Conversions")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Humidity"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Relative Humidity")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Moisture"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Moisture")},
    {QT_TRANSLATE_NOOP("cirranox::MainWindow", "Severe"),
     QT_TRANSLATE_NOOP("cirranox::MainWindow", "Severe Tools")},
};

// Client area as laid out, and the part of it down to the tab strip's bottom
// edge; the window manager's frame comes on top of these.
constexpr int kClientWidthTwips = 4920;
constexpr int kClientHeightTwips = 3870;
constexpr int kStripBottomTwips = 2895;
// Where the window goes when no position is stored.
constexpr int kDefaultLeftTwips = 1755;
constexpr int kDefaultTopTwips = 2175;

// The controls inside `container` that Tab stops at, in their focus-chain order.
QList<QWidget*> tabStopsIn(QWidget* container)
{
    QList<QWidget*> stops;
    for (QWidget* w = container->nextInFocusChain(); w != container; w = w->nextInFocusChain())
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            stops.append(w);
    return stops;
}

} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), ui(new Ui::MainForm)
{
    ui->setupUi(this);
    panels_ = {ui->tabstrips_1, ui->tabstrips_2, ui->tabstrips_3, ui->tabstrips_4,
               ui->tabstrips_5, ui->tabstrips_6, ui->tabstrips_7, ui->tabstrips_8,
               ui->tabstrips_9, ui->tabstrips_10};
    panels_.temperature->setUp(ConversionTab::Temperature);
    panels_.pressure->setUp(ConversionTab::Pressure);
    panels_.precipitation->setUp(ConversionTab::Precipitation);
    panels_.wind->setUp(ConversionTab::Wind);
    ui->frame1_1->takeOptions(
        {panels_.temperature, panels_.pressure, panels_.precipitation, panels_.wind});
    // The grid is laid out for one size per tab, so the frame offers neither
    // a maximise button nor a border to drag: the size is fixed (applyHeight),
    // and a thin border where the desktop draws one for fixed windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    (new PasteGuard(platform_, this))->guard(this);
    // The menus follow the desktop's font; the fixed grid under them does not.
    keepLayoutFont(*ui->centralwidget);
    colourRules();
    for (const TabEntry& tab : kTabs)
        ui->tabs->addTab(tr(tab.caption), tr(tab.toolTip));
    // The panels cover the strip below its header band.
    ui->tabs->setHeaderLimit(panels_.temperature->y() - ui->tabs->y());
    buildMenus();
    wireCharts();
    orderTabChain();
    connect(ui->tabs, &TabStrip::tabClicked, this, &MainWindow::showSelectedTab);
    // The desktop's usual keys for the next and previous tab, from anywhere.
    auto addTabKey = [this](QKeySequence key, int step) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int n = ui->tabs->count();
            ui->tabs->setCurrentIndex((ui->tabs->currentIndex() + step + n) % n);
            showSelectedTab();
        });
    };
    addTabKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    addTabKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    addTabKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    addTabKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    // The keys users expect: Ctrl+Q to quit (Windows has Alt+F4 from its
    // frame instead; Qt gives Ctrl+Q only under some desktops' themes), and
    // F1 for the page on using Cirranox.
#if !defined(Q_OS_WIN)
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &MainWindow::shutDown);
#endif
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &MainWindow::showUsing);
    // A session that ends (logging out, system shutdown) still saves the position.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::shutDown);
    // Enter presses the button that has the focus, as Space does; outside a
    // dialog Qt leaves Enter to the window.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    settleCarets(this);
    // The menu bar takes the focus while it is used from the keyboard; a
    // second menu opened from there remembers the bar, not the control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this && !qobject_cast<QMenuBar*>(now))
            lastFocus_ = now;
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (enter && button && !(key->modifiers() & ~Qt::KeypadModifier)) {
            button->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Saving and ending belong to the shutdown, which every route to the end runs;
// a destructor that did either would save a window that was never shown.
MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto addMenu = [&](const char* name, const QString& title) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        return m;
    };
    auto addItem = [&](QMenu* m, const char* name, const QString& caption) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    menu_.file = addMenu("mnuFile", tr("&File"));
    menu_.fileOptions = addItem(menu_.file, "mnuoptions", tr("&Options..."));
    menu_.fileCalculator = addItem(menu_.file, "optCalc", calculatorCaption());
    menu_.file->addSeparator()->setObjectName(QStringLiteral("mnusep2"));
    menu_.fileExit = addItem(menu_.file, "mnuExit", tr("E&xit"));
    menu_.reference = addMenu("mnuref", tr("&Reference"));
    menu_.referenceSpotting = addItem(menu_.reference, "mnuSpotting", tr("&Spotting"));
    menu_.referenceTropical = addItem(menu_.reference, "mnutrop", tr("&Tropical"));
    menu_.referenceWindChillChart =
        addItem(menu_.reference, "mnuWindChillChart", tr("&Wind Chill Chart"));
    menu_.referenceHeatIndexChart =
        addItem(menu_.reference, "mnuHeatIndexChart", tr("&Heat Index Chart"));
    menu_.help = addMenu("mnuHelp", tr("&Help"));
    menu_.helpAbout = addItem(menu_.help, "About", tr("&About..."));

    connect(menu_.fileExit, &QAction::triggered, this, &MainWindow::shutDown);
    connect(menu_.fileOptions, &QAction::triggered, this, &MainWindow::showOptions);
    connect(menu_.fileCalculator, &QAction::triggered, this, &MainWindow::startCalculator);
    connect(menu_.referenceSpotting, &QAction::triggered, this, &MainWindow::showSpotting);
    connect(menu_.referenceTropical, &QAction::triggered, this, &MainWindow::showTropical);
    connect(menu_.referenceWindChillChart, &QAction::triggered, this,
            [this] { showChart(ChartKind::WindChill); });
    connect(menu_.referenceHeatIndexChart, &QAction::triggered, this,
            [this] { showChart(ChartKind::HeatIndex); });
    connect(menu_.helpAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

Panel* MainWindow::panel(int index) const
{
    Panel* panels[kPanelCount] = {panels_.temperature, panels_.pressure,  panels_.precipitation,
                                  panels_.wind,        panels_.windChill, panels_.heatIndex,
                                  panels_.zoneClock,   panels_.humidity,  panels_.moisture,
                                  panels_.severe};
    return index >= 1 && index <= kPanelCount ? panels[index - 1] : nullptr;
}

TabStrip* MainWindow::tabs() const
{
    return ui->tabs;
}

ConvertFrame* MainWindow::convertFrame() const
{
    return ui->frame1_1;
}

int MainWindow::tallHeight() const
{
    return menuBar()->sizeHint().height() + twipsToPixels(kClientHeightTwips);
}

int MainWindow::shortHeight() const
{
    return menuBar()->sizeHint().height() + twipsToPixels(kStripBottomTwips);
}

void MainWindow::load()
{
    const settings::UserSettings stored = settings::loadUserSettings(platform_, platform_.locale());

    for (int i = 1; i <= kPanelCount; ++i)
        panel(i)->attach(platform_);
    panels_.zoneClock->pickStoredZone(stored.zone);
    ui->frame1_1->attach(platform_);

    const QPoint designed(twipsToPixels(kDefaultLeftTwips), twipsToPixels(kDefaultTopTwips));
    QPoint position = designed;
    if (stored.place.top)
        position.setY(*stored.place.top);
    if (stored.place.left)
        position.setX(*stored.place.left);
    // The edges are read as stored; only where they put the window is checked,
    // so a place off every screen is never restored (nor saved again). Not
    // shown yet, the window has no frame: the desktop's is reckoned at most
    // a title bar and a border on each side.
    const QSize frame(twipsToPixels(kClientWidthTwips) + 2 * kFrameBorderPixels,
                      tallHeight() + kTitleBarPixels + kFrameBorderPixels);
    position = placeOnScreens(position, frame, designed, platform_.availableScreenAreas());
    move(position);
    normalPosition_ = position;

    applyHeight(tallHeight());
    ui->tabs->setCurrentIndex(0);
    bringForward(1);

    if (stored.keepOnTop)
        platform_.keepOnTop(this, true);
}

void MainWindow::shutDown()
{
    if (shuttingDown_)
        return;
    shuttingDown_ = true;
    // Where the desktop keeps the place to itself, pos() is not where the
    // window is; the place stored by an earlier run stays for the next.
    if (platform_.windowPlacesKnown()) {
        // A minimized or maximized window reports a place the user never chose.
        const QPoint at = isNormalState(windowState()) ? pos() : normalPosition_;
        settings::saveWindowPlace(platform_, at);
    }
    close();
    platform_.endProgram();
}

void MainWindow::showSelectedTab()
{
    const int i = ui->tabs->currentIndex() + 1;
    bringForward(i);
    applyHeight(i <= kConversionTabs ? tallHeight() : shortHeight());
    ui->frame1_1->clear();
}

void MainWindow::orderTabChain()
{
    // Tab runs from the strip through the panel in front to the Convert frame
    // and round to the strip. Hidden panels, and the frame under a calculator
    // tab, drop out of the chain by themselves.
    QList<QWidget*> chain{ui->tabs};
    for (int i = 1; i <= kPanelCount; ++i)
        chain += tabStopsIn(panel(i));
    chain += tabStopsIn(ui->frame1_1);
    for (qsizetype k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void MainWindow::bringForward(int index)
{
    // The panels behind are hidden as well as covered, so the keyboard's
    // focus chain and screen readers see only the panel in front.
    for (int i = 1; i <= kPanelCount; ++i)
        panel(i)->setVisible(i == index);
    panel(index)->raise();
    // The short height cuts the Convert frame off; hidden, it cannot take the
    // focus either, nor show in a maximized window.
    ui->frame1_1->setVisible(index <= kConversionTabs);
}

void MainWindow::applyHeight(int height)
{
    fixedHeight_ = height;
    // A maximized or minimized window keeps the size the desktop gave it, and
    // one the compositor holds maximised takes the height once restored.
    if (MaximiseGuard::sizeLetGo(this) || !isNormalState(windowState()))
        return;
    setFixedSize(twipsToPixels(kClientWidthTwips), height);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    shutDown(); // the close is never refused
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    stretchRules();
    // Restored by the compositor at the height it had, while the front tab
    // may want another.
    if (fixedHeight_ > 0 && event->size().height() != fixedHeight_ &&
        !MaximiseGuard::sizeLetGo(this) && isNormalState(windowState()))
        applyHeight(fixedHeight_);
}

void MainWindow::stretchRules()
{
    const int outer = frameGeometry().width();
    ui->Line2->resize(outer, ui->Line2->height());
    ui->Line3->resize(outer, ui->Line3->height());
}

void MainWindow::colourRules()
{
    const QColor window = palette().color(QPalette::Window);
    const bool dark = isDark(palette());
    const QColor shade = dark ? window.darker(160) : kRuleShadow;
    const QColor light = dark ? window.lighter(160) : kRuleHighlight;
    for (auto [line, colour] : {std::pair{ui->Line2, shade}, std::pair{ui->Line3, light}}) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
        line->setAutoFillBackground(true);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        colourRules();
    // A title bar the program does not draw may still offer to maximise it
    // (Qt's own on Wayland): the window stays as it is, and keeps following
    // the tabs.
    if (event->type() == QEvent::WindowStateChange && (windowState() & kEnlargedStates))
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~kEnlargedStates); },
            Qt::QueuedConnection);
    QMainWindow::changeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isNormalState(windowState()))
        normalPosition_ = pos();
}

void MainWindow::showOptions()
{
    OptionsDialog dialog(platform_, this);
    // The choice holds at once, not only from the next start.
    connect(&dialog, &QDialog::accepted, this, [this, &dialog] {
        if (platform_.keepOnTopSupport().available)
            platform_.keepOnTop(this, dialog.keepsOnTop());
    });
    platform_.showModal(&dialog);
    giveFocusBack();
}

void MainWindow::giveFocusBack()
{
    if (lastFocus_)
        lastFocus_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::startCalculator()
{
    startDesktopCalculator(platform_, this);
}

void MainWindow::showSpotting()
{
    ReferenceWindow::showTopic(ReferenceWindow::Topic::Spotting, platform_, this);
}

void MainWindow::showTropical()
{
    ReferenceWindow::showTopic(ReferenceWindow::Topic::Tropical, platform_, this);
}

void MainWindow::showChart(ChartKind kind)
{
    if (kind == ChartKind::WindChill)
        ReferenceWindow::showChart(kind, panels_.windChill->units(),
                                   panels_.windChill->chartReading(), platform_.locale(), platform_,
                                   this);
    else
        ReferenceWindow::showChart(kind, panels_.heatIndex->units(),
                                   panels_.heatIndex->chartReading(), platform_.locale(), platform_,
                                   this);
}

void MainWindow::wireCharts()
{
    for (Panel* panel :
         {static_cast<Panel*>(panels_.windChill), static_cast<Panel*>(panels_.heatIndex)}) {
        connect(panel, &Panel::answered, this, [this](const ChartReading& reading) {
            ReferenceWindow::followAnswer(reading, platform_.locale(), this);
        });
        connect(panel, &Panel::chartWanted, this, [this](const ChartReading& reading) {
            ReferenceWindow::showChart(reading.kind, reading.units, reading, platform_.locale(),
                                       platform_, this);
        });
    }
}

void MainWindow::showUsing()
{
    ReferenceWindow::showTopic(ReferenceWindow::Topic::Using, platform_, this);
}

void MainWindow::showAbout()
{
    AboutBox box(platform_, this);
    platform_.showModal(&box);
    giveFocusBack();
}

} // namespace cirranox
