// SPDX-License-Identifier: MIT
#pragma once
// Cirranox's one working window.
//
// How a request travels: window -> panel -> platform services -> calculation
// library. The main window owns the menus, the tab strip that brings one of
// the ten panels to the front, and the Convert frame the four conversion
// panels share; each panel handles its own controls, reads and shows numbers
// through the platform services (platform/), and leaves the science to the
// widget-free libraries (conversion/, calculators/, clock/).

#include "calculators/charts.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;

namespace Ui {
class MainForm;
}

namespace cirranox {

class Platform;
class Panel;
class ConversionPanel;
class WindChillPanel;
class HeatIndexPanel;
class ZoneClockPanel;
class HumidityPanel;
class MoisturePanel;
class SeverePanel;
class TabStrip;
class ConvertFrame;

// The menu bar's items, named after their menu path.
struct MainMenu
{
    QMenu* file = nullptr;                      // mnuFile
    QAction* fileOptions = nullptr;             // mnuoptions
    QAction* fileCalculator = nullptr;          // optCalc
    QAction* fileExit = nullptr;                // mnuExit
    QMenu* reference = nullptr;                 // mnuref
    QAction* referenceSpotting = nullptr;       // mnuSpotting
    QAction* referenceTropical = nullptr;       // mnutrop
    QAction* referenceWindChillChart = nullptr; // mnuWindChillChart
    QAction* referenceHeatIndexChart = nullptr; // mnuHeatIndexChart
    QMenu* help = nullptr;                      // mnuHelp
    QAction* helpAbout = nullptr;               // About
};

// The ten panels by what they show, in their order on the strip.
struct MainPanels
{
    ConversionPanel* temperature = nullptr;   // tabstrips_1
    ConversionPanel* pressure = nullptr;      // tabstrips_2
    ConversionPanel* precipitation = nullptr; // tabstrips_3
    ConversionPanel* wind = nullptr;          // tabstrips_4
    WindChillPanel* windChill = nullptr;      // tabstrips_5
    HeatIndexPanel* heatIndex = nullptr;      // tabstrips_6
    ZoneClockPanel* zoneClock = nullptr;      // tabstrips_7
    HumidityPanel* humidity = nullptr;        // tabstrips_8
    MoisturePanel* moisture = nullptr;        // tabstrips_9
    SeverePanel* severe = nullptr;            // tabstrips_10
};

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kPanelCount = 10;
    static constexpr int kConversionTabs = 4; // tabs 1-4 show the Convert frame

    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence: settings, the panels' services, position, size, first panel,
    // always-on-top. Runs once, before the window is first shown.
    void load();
    // Saves the position and ends the program; runs once per process.
    void shutDown();
    // Brings the selected tab's panel forward, sets the height, empties the
    // Convert frame.
    void showSelectedTab();

    Panel* panel(int index) const; // 1-based, as on the strip
    TabStrip* tabs() const;
    ConvertFrame* convertFrame() const;
    const MainMenu& menu() const { return menu_; }

    // Outer heights, in pixels, that show the Convert frame or cut it off.
    int tallHeight() const;
    int shortHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void orderTabChain();
    // Menu items: File > Options, File > Windows Calculator, Reference >
    // Spotting and Tropical, Help > About; and F1, the page on using it.
    void showOptions();
    void startCalculator();
    void showSpotting();
    void showTropical();
    // Reference > Wind Chill Chart and Heat Index Chart, in the panel's units,
    // with its answer marked when one stands.
    void showChart(ChartKind kind);
    void showAbout();
    // The charts follow the two panels' answers.
    void wireCharts();
    void showUsing();
    // After a window opened from the menus: the focus back on the control
    // that had it before the menus.
    void giveFocusBack();

    // The two rule lines span the outer width.
    void stretchRules();
    // The etched rule: grey over white on a light palette, the same relief in
    // the window's own shades on a dark one.
    void colourRules();
    void applyHeight(int height);
    void bringForward(int index);

    Platform& platform_;
    std::unique_ptr<Ui::MainForm> ui;
    MainMenu menu_;
    MainPanels panels_;
    QPoint normalPosition_;
    QPointer<QWidget> lastFocus_;
    int fixedHeight_ = 0; // the height the front tab wants
    bool shuttingDown_ = false;
};

} // namespace cirranox
