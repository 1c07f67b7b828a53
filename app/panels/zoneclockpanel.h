#pragma once
// Zone clock: local and UTC time, and map time to local time.

#include "panel.h"

#include <memory>

class QTimer;

namespace Ui {
class ZoneClockPanel;
}

namespace cirranox {

class ZoneClockPanel : public Panel
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;

    explicit ZoneClockPanel(QWidget* parent = nullptr);
    ~ZoneClockPanel() override;

    // Shows the local time and, for a zone in the table, the UTC time.
    void showTime();
    // Converts the map time in txtZulu to local time in lblmap.
    void convertMapTime();

protected:
    // The clock runs from the main window's load, whichever tab is in front.
    void start() override;

private:
    std::unique_ptr<Ui::ZoneClockPanel> ui;
    QTimer* timetimer;
};

} // namespace cirranox
