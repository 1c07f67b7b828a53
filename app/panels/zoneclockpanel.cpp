// SPDX-License-Identifier: MIT
#include "zoneclockpanel.h"

#include "ui_zoneclockpanel.h"

#include "zonelist.h"

#include "app/accessibility/announcement.h"
#include "app/accessibility/comboboxaccessible.h"
#include "app/accessibility/events.h"
#include "app/accessibility/labelaccessible.h"
#include "app/clocktext.h"
#include "app/copyanswer.h"
#include "app/fonts.h"

#include "clock/maptime.h"
#include "clock/zonetable.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QTimer>

namespace cirranox {

namespace {

// Milliseconds from `now` to the system clock's next second.
int msUntilNextSecond(const QDateTime& now)
{
    return 1000 - now.time().msec();
}

} // namespace

ZoneClockPanel::ZoneClockPanel(QWidget* parent)
    : Panel(parent), ui(new Ui::ZoneClockPanel), timetimer(new QTimer(this))
{
    ui->setupUi(this);
    controls_ = {.zoneCaption = ui->Label18,
                 .zones = ui->cmbZones,
                 .daylightSaving = ui->chkSavings,
                 .localCaption = ui->Label3,
                 .localTime = ui->lblLocal,
                 .utcCaption = ui->Label4,
                 .utcTime = ui->lblUTC,
                 .mapTimeCaption = ui->Label19,
                 .mapTime = ui->txtZulu,
                 .mapTimeUnit = ui->Label27,
                 .mapLocalCaption = ui->Label28,
                 .mapLocalTime = ui->lblmap,
                 .calculate = ui->Command9};
    setFonts({controls_.zoneCaption, controls_.daylightSaving, controls_.localCaption,
              controls_.localTime, controls_.utcCaption, controls_.utcTime,
              controls_.mapTimeCaption, controls_.mapTimeUnit, controls_.mapLocalCaption,
              controls_.mapLocalTime},
             captionFont(9));
    for (const NamedZone& zone : namedZones())
        controls_.zones->addItem(QCoreApplication::translate("cirranox::clock", zone.name),
                                 QByteArray(zone.ianaId));
    // Named once the platform tells which zone the computer is in.
    controls_.zones->addItem(QString(), QByteArray(settings::kComputerZone.latin1()));
    controls_.zones->setCurrentIndex(-1); // nothing picked until the user picks
    controls_.zoneCaption->setBuddy(controls_.zones);
    controls_.mapTimeCaption->setBuddy(controls_.mapTime);
    controls_.mapTime->setAccessibleDescription(controls_.mapTimeUnit->text());
    // The clocks are read when reached, never announced: they change every
    // second. Behind another tab or minimized they stand still, so a reading
    // brings them up to the second first.
    readAsValue(controls_.localTime, controls_.localCaption);
    readAsValue(controls_.utcTime, controls_.utcCaption);
    refreshBeforeReading(controls_.localTime, this, [this] { showTime(); });
    refreshBeforeReading(controls_.utcTime, this, [this] { showTime(); });
    readAsValue(controls_.mapLocalTime, controls_.mapLocalCaption);
    for (QLabel* shown : {controls_.localTime, controls_.utcTime, controls_.mapLocalTime})
        makeCopyable(shown);
    paintPlainlyAtRest(controls_.localTime);
    paintPlainlyAtRest(controls_.utcTime);

    timetimer->setObjectName(QStringLiteral("timetimer"));
    // One tick a second, just after the system clock's second changes.
    timetimer->setSingleShot(true);
    timetimer->setTimerType(Qt::PreciseTimer);
    connect(timetimer, &QTimer::timeout, this, &ZoneClockPanel::tick);
    connect(controls_.zones, &QComboBox::currentIndexChanged, this, &ZoneClockPanel::zonePicked);
    // The zone decides every map time: a new one is said with the map time
    // it gives, worked out by then.
    speakChoices(controls_.zones,
                 [this] { return mapInstant_ ? spokenName(controls_.mapLocalTime) : QString(); });
    // A pick by the user is remembered; one restored from the store is not written back.
    connect(controls_.zones, &QComboBox::activated, this, [this] {
        platform().writeSetting(settings::kTimeZone, controls_.zones->currentData().toString());
    });
    connect(controls_.daylightSaving, &QCheckBox::clicked, this, &ZoneClockPanel::boxSetByHand);
    connect(controls_.calculate, &QPushButton::clicked, this, &ZoneClockPanel::convertMapTime);
    connect(controls_.mapTime, &QLineEdit::returnPressed, this, &ZoneClockPanel::convertMapTime);
}

ZoneClockPanel::~ZoneClockPanel() = default;

int ZoneClockPanel::computerItem() const
{
    return controls_.zones->count() - 1;
}

void ZoneClockPanel::start()
{
    computer_ = platform().systemZone();
    nameComputerItem(computer_);
    platform().watchSystemZone(this, [this] { computerMoved(); });
}

void ZoneClockPanel::nameComputerItem(const QTimeZone& zone)
{
    controls_.zones->setItemText(computerItem(), computerZoneName(zone));
    controls_.zones->setShorterForms(computerItem(), computerZoneShortNames(zone));
}

void ZoneClockPanel::showEvent(QShowEvent* event)
{
    Panel::showEvent(event);
    tick(); // current at once, not at the next second
}

void ZoneClockPanel::hideEvent(QHideEvent* event)
{
    Panel::hideEvent(event);
    timetimer->stop();
}

QTimeZone ZoneClockPanel::pickedZone() const
{
    const QByteArray id = controls_.zones->currentData().toByteArray();
    if (id.isEmpty())
        return {};
    if (QLatin1StringView(id) == settings::kComputerZone)
        return computer_;
    return zoneById(id);
}

void ZoneClockPanel::tick()
{
    // One reading for the labels and the wait, so no second is skipped.
    const QDateTime now = platform().currentInstant();
    showTimeAt(now);
    timetimer->start(msUntilNextSecond(now));
}

void ZoneClockPanel::showTime()
{
    showTimeAt(platform().currentInstant());
}

void ZoneClockPanel::showTimeAt(const QDateTime& now)
{
    // One reading, so the two labels never straddle a second.
    showClockText(controls_.localTime, platform().timeToText(now.toTimeZone(computer_).time()));
    // UTC comes from the system clock: it needs no zone.
    showClockText(controls_.utcTime, utcClockText(now, platform().locale()));
    if (!pickedZone().isValid())
        return;
    if (!period_.contains(now))
        followZone(now, true); // a change-over passed
}

void ZoneClockPanel::computerMoved()
{
    computer_ = platform().systemZone();
    if (controls_.zones->itemText(computerItem()) == computerZoneName(computer_))
        return;
    nameComputerItem(computer_);
    const QDateTime now = platform().currentInstant();
    if (controls_.zones->currentIndex() == computerItem())
        followZone(now, true);
    showTimeAt(now);
}

void ZoneClockPanel::followZone(const QDateTime& now, bool announceIt)
{
    const QTimeZone zone = pickedZone();
    period_ = zonePeriod(zone, now);
    boxByHand_ = false;
    const bool keeps = keepsDaylightSaving(zone, now);
    controls_.daylightSaving->setChecked(keeps && zone.isDaylightTime(now));
    controls_.daylightSaving->setEnabled(keeps);
    const QString why =
        keeps ? QString()
              : tr("%1 has no daylight saving time.").arg(controls_.zones->currentText());
    controls_.daylightSaving->setToolTip(why);
    controls_.daylightSaving->setAccessibleDescription(why);
    // Tab passes the greyed box by; the list before it gives the reason.
    controls_.zones->setAccessibleDescription(why);
    // The computer's zone may be named past the list's edge.
    controls_.zones->setToolTip(controls_.zones->currentIndex() == computerItem()
                                    ? controls_.zones->currentText()
                                    : QString());
    renewMapTime(announceIt);
}

void ZoneClockPanel::zonePicked(int index)
{
    if (index < 0)
        return;
    followZone(platform().currentInstant());
    showTime();
}

void ZoneClockPanel::boxSetByHand()
{
    boxByHand_ = true;
    renewMapTime(true);
}

void ZoneClockPanel::pickStoredZone(const QString& stored)
{
    const int index = stored.isEmpty() ? -1 : controls_.zones->findData(stored.toLatin1());
    if (index >= 0)
        controls_.zones->setCurrentIndex(index);
}

void ZoneClockPanel::convertMapTime()
{
    if (!pickedZone().isValid()) {
        clearMapTime();
        refuse(controls_.zones, tr("Please pick your time zone first."));
        return;
    }
    const std::optional<QTime> utc = parseMapTime(controls_.mapTime->text());
    if (!utc) {
        clearMapTime();
        refuse(controls_.mapTime,
               tr("Please enter the map time in UTC as hours and minutes, such as 1800Z."));
        return;
    }
    const QDateTime now = platform().currentInstant();
    if (!period_.contains(now))
        followZone(now); // the box as it stands now, even if the clock has not ticked
    mapInstant_ = lastOccurrence(*utc, now);
    showMapTime(true);
}

void ZoneClockPanel::renewMapTime(bool announceIt)
{
    if (!mapInstant_)
        return;
    const QString before = spokenName(controls_.mapLocalTime);
    showMapTime(false);
    const QString after = spokenName(controls_.mapLocalTime);
    if (announceIt && after != before)
        announce(controls_.mapLocalTime, after);
}

void ZoneClockPanel::showMapTime(bool announceIt)
{
    const std::optional<bool> daylight =
        boxByHand_ ? std::optional<bool>(controls_.daylightSaving->isChecked()) : std::nullopt;
    const MapTimeText text =
        mapTimeText(mapTimeInZone(*mapInstant_, pickedZone(), daylight), platform().locale());
    controls_.mapLocalTime->setToolTip(text.spelled);
    controls_.mapLocalTime->setAccessibleDescription(text.spelled);
    showValue(controls_.mapLocalTime, text.label, text.spelled, announceIt);
}

void ZoneClockPanel::clearMapTime()
{
    mapInstant_.reset();
    controls_.mapLocalTime->setToolTip(QString());
    controls_.mapLocalTime->setAccessibleDescription(QString());
    showValue(controls_.mapLocalTime, QString(), false);
}

} // namespace cirranox
