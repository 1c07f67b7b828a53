// SPDX-License-Identifier: MIT
#include "zoneclockpanel.h"

#include "ui_zoneclockpanel.h"

#include "zonelist.h"

#include "app/accessibility.h"
#include "app/clocktext.h"
#include "app/copyanswer.h"
#include "app/style.h"

#include "clock/maptime.h"
#include "clock/zonetable.h"
#include "platform/platform.h"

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
    setFonts({ui->Label18, ui->chkSavings, ui->Label3, ui->lblLocal, ui->Label4, ui->lblUTC,
              ui->Label19, ui->Label27, ui->Label28, ui->lblmap},
             captionFont(9));
    for (const NamedZone& zone : namedZones())
        ui->cmbZones->addItem(QString::fromUtf16(zone.name), QByteArray(zone.ianaId));
    // Named once the platform tells which zone the computer is in.
    ui->cmbZones->addItem(QString(), QByteArray(settings::kComputerZone.latin1()));
    ui->cmbZones->setCurrentIndex(-1); // nothing picked until the user picks
    ui->Label18->setBuddy(ui->cmbZones);
    ui->Label19->setBuddy(ui->txtZulu);
    ui->txtZulu->setAccessibleDescription(ui->Label27->text());
    // The clocks are read when reached, never announced: they change every
    // second. Behind another tab or minimized they stand still, so a reading
    // brings them up to the second first.
    readAsValue(ui->lblLocal, ui->Label3);
    readAsValue(ui->lblUTC, ui->Label4);
    refreshBeforeReading(ui->lblLocal, this, [this] { showTime(); });
    refreshBeforeReading(ui->lblUTC, this, [this] { showTime(); });
    readAsValue(ui->lblmap, ui->Label28);
    for (QLabel* shown : {ui->lblLocal, ui->lblUTC, ui->lblmap})
        makeCopyable(shown);
    paintPlainlyAtRest(ui->lblLocal);
    paintPlainlyAtRest(ui->lblUTC);

    timetimer->setObjectName(QStringLiteral("timetimer"));
    // One tick a second, just after the system clock's second changes.
    timetimer->setSingleShot(true);
    timetimer->setTimerType(Qt::PreciseTimer);
    connect(timetimer, &QTimer::timeout, this, &ZoneClockPanel::tick);
    connect(ui->cmbZones, &QComboBox::currentIndexChanged, this, &ZoneClockPanel::zonePicked);
    // The zone decides every map time: a new one is said with the map time
    // it gives, worked out by then.
    speakChoices(ui->cmbZones, [this] { return mapInstant_ ? spokenName(ui->lblmap) : QString(); });
    // A pick by the user is remembered; one restored from the store is not written back.
    connect(ui->cmbZones, &QComboBox::activated, this, [this] {
        platform().writeSetting(settings::kTimeZone, ui->cmbZones->currentData().toString());
    });
    connect(ui->chkSavings, &QCheckBox::clicked, this, &ZoneClockPanel::boxSetByHand);
    connect(ui->Command9, &QPushButton::clicked, this, &ZoneClockPanel::convertMapTime);
    connect(ui->txtZulu, &QLineEdit::returnPressed, this, &ZoneClockPanel::convertMapTime);
}

ZoneClockPanel::~ZoneClockPanel() = default;

int ZoneClockPanel::computerItem() const
{
    return ui->cmbZones->count() - 1;
}

void ZoneClockPanel::start()
{
    computer_ = platform().systemZone();
    nameComputerItem(computer_);
    platform().watchSystemZone(this, [this] { computerMoved(); });
}

void ZoneClockPanel::nameComputerItem(const QTimeZone& zone)
{
    ui->cmbZones->setItemText(computerItem(), computerZoneName(zone));
    ui->cmbZones->setShorterForms(computerItem(), computerZoneShortNames(zone));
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
    const QByteArray id = ui->cmbZones->currentData().toByteArray();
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
    showClockText(ui->lblLocal, platform().timeToText(now.toTimeZone(computer_).time()));
    // UTC comes from the system clock: it needs no zone.
    showClockText(ui->lblUTC, utcClockText(now, platform().locale()));
    if (!pickedZone().isValid())
        return;
    if (!period_.contains(now))
        followZone(now, true); // a change-over passed
}

void ZoneClockPanel::computerMoved()
{
    computer_ = platform().systemZone();
    if (ui->cmbZones->itemText(computerItem()) == computerZoneName(computer_))
        return;
    nameComputerItem(computer_);
    const QDateTime now = platform().currentInstant();
    if (ui->cmbZones->currentIndex() == computerItem())
        followZone(now, true);
    showTimeAt(now);
}

void ZoneClockPanel::followZone(const QDateTime& now, bool announceIt)
{
    const QTimeZone zone = pickedZone();
    period_ = zonePeriod(zone, now);
    boxByHand_ = false;
    const bool keeps = keepsDaylightSaving(zone, now);
    ui->chkSavings->setChecked(keeps && zone.isDaylightTime(now));
    ui->chkSavings->setEnabled(keeps);
    const QString why =
        keeps ? QString() : tr("%1 has no daylight saving time.").arg(ui->cmbZones->currentText());
    ui->chkSavings->setToolTip(why);
    ui->chkSavings->setAccessibleDescription(why);
    // Tab passes the greyed box by; the list before it gives the reason.
    ui->cmbZones->setAccessibleDescription(why);
    // The computer's zone may be named past the list's edge.
    ui->cmbZones->setToolTip(
        ui->cmbZones->currentIndex() == computerItem() ? ui->cmbZones->currentText() : QString());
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
    const int index = stored.isEmpty() ? -1 : ui->cmbZones->findData(stored.toLatin1());
    if (index >= 0)
        ui->cmbZones->setCurrentIndex(index);
}

void ZoneClockPanel::convertMapTime()
{
    if (!pickedZone().isValid()) {
        clearMapTime();
        refuse(ui->cmbZones, tr("Please pick your time zone first."));
        return;
    }
    const std::optional<QTime> utc = parseMapTime(ui->txtZulu->text());
    if (!utc) {
        clearMapTime();
        refuse(ui->txtZulu,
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
    const QString before = spokenName(ui->lblmap);
    showMapTime(false);
    const QString after = spokenName(ui->lblmap);
    if (announceIt && after != before)
        announce(ui->lblmap, after);
}

void ZoneClockPanel::showMapTime(bool announceIt)
{
    const std::optional<bool> daylight =
        boxByHand_ ? std::optional<bool>(ui->chkSavings->isChecked()) : std::nullopt;
    const MapTimeText text =
        mapTimeText(mapTimeInZone(*mapInstant_, pickedZone(), daylight), platform().locale());
    ui->lblmap->setToolTip(text.spelled);
    ui->lblmap->setAccessibleDescription(text.spelled);
    showValue(ui->lblmap, text.label, text.spelled, announceIt);
}

void ZoneClockPanel::clearMapTime()
{
    mapInstant_.reset();
    ui->lblmap->setToolTip(QString());
    ui->lblmap->setAccessibleDescription(QString());
    showValue(ui->lblmap, QString(), false);
}

} // namespace cirranox
