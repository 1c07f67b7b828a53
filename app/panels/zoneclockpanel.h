// SPDX-License-Identifier: MIT
#pragma once
// Zone clock: local and UTC time, and map time to local time.

#include "panel.h"

#include "clock/zoneclock.h"

#include <QDateTime>
#include <QTimeZone>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Ui {
class ZoneClockPanel;
}

namespace cirranox {

class ZoneList;

class ZoneClockPanel : public Panel
{
    Q_OBJECT
public:
    explicit ZoneClockPanel(QWidget* parent = nullptr);
    ~ZoneClockPanel() override;

    // Shows the local and the UTC time, and moves the daylight-saving box
    // with the zone when a change-over has passed.
    void showTime();
    // Converts the map time in txtZulu to local time in lblmap.
    void convertMapTime();
    // Picks the zone stored under the time zone setting; an unknown text
    // picks nothing.
    void pickStoredZone(const QString& stored);

protected:
    void start() override;
    // The clock ticks only while it can be seen: the tab in front, the window
    // not minimized.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The timer's slot: shows the time, then waits for the system clock's
    // next second.
    void tick();
    void showTimeAt(const QDateTime& now);
    // The computer has been set to another zone.
    void computerMoved();
    // The list's last item, the computer's own zone, and its names.
    int computerItem() const;
    void nameComputerItem(const QTimeZone& zone);
    // The picked zone; invalid while none is picked.
    QTimeZone pickedZone() const;
    // The box shows whether the picked zone is on daylight time now, and can
    // be ticked only for a zone that keeps it. A map time that changes with
    // it is announced if told.
    void followZone(const QDateTime& now, bool announceIt = false);
    void zonePicked(int index);
    void boxSetByHand();
    // Works the shown map time out again for the zone and box as they are
    // now; a change is announced if told.
    void renewMapTime(bool announceIt);
    void showMapTime(bool announceIt);
    void clearMapTime();

    std::unique_ptr<Ui::ZoneClockPanel> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* zoneCaption = nullptr;       // Label18
        ZoneList* zones = nullptr;           // cmbZones
        QCheckBox* daylightSaving = nullptr; // chkSavings
        QLabel* localCaption = nullptr;      // Label3
        QLabel* localTime = nullptr;         // lblLocal
        QLabel* utcCaption = nullptr;        // Label4
        QLabel* utcTime = nullptr;           // lblUTC
        QLabel* mapTimeCaption = nullptr;    // Label19
        QLineEdit* mapTime = nullptr;        // txtZulu
        QLabel* mapTimeUnit = nullptr;       // Label27: "UTC/Z"
        QLabel* mapLocalCaption = nullptr;   // Label28
        QLabel* mapLocalTime = nullptr;      // lblmap
        QPushButton* calculate = nullptr;    // Command9
    } controls_;
    QTimer* timetimer;
    // The computer's zone, as the platform last told it.
    QTimeZone computer_;
    // The picked zone's period the box was last set for.
    ZonePeriod period_;
    bool boxByHand_ = false;
    // The moment the shown map time stands for.
    std::optional<QDateTime> mapInstant_;
};

} // namespace cirranox
