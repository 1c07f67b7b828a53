#include "zoneclockpanel.h"

#include "ui_zoneclockpanel.h"

#include "app/accessibility.h"
#include "app/copyanswer.h"
#include "app/style.h"

#include "clock/maptime.h"
#include "clock/zonetable.h"
#include "platform/platform.h"

#include <QTimer>

namespace cirranox {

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
    speakChoices(ui->cmbZones); // the zone decides every map time
    ui->Label19->setBuddy(ui->txtZulu);
    ui->txtZulu->setAccessibleDescription(ui->Label27->text());
    // The clocks are read when reached, never announced: they change twice a
    // second. Behind another tab or minimized they stand still, so a reading
    // brings them up to the second first.
    readAsValue(ui->lblLocal);
    readAsValue(ui->lblUTC);
    refreshBeforeReading(ui->lblLocal, this, [this] { showTime(); });
    refreshBeforeReading(ui->lblUTC, this, [this] { showTime(); });
    readAsValue(ui->lblmap);
    for (QLabel* shown : {ui->lblLocal, ui->lblUTC, ui->lblmap})
        makeCopyable(shown);

    timetimer->setObjectName(QStringLiteral("timetimer"));
    timetimer->setInterval(kTickMs);
    connect(timetimer, &QTimer::timeout, this, &ZoneClockPanel::showTime);
    connect(ui->cmbZones, &QComboBox::currentIndexChanged, this, &ZoneClockPanel::zonePicked);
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
    ui->cmbZones->setItemText(computerItem(), computerZoneName(platform().systemZone()));
}

void ZoneClockPanel::showEvent(QShowEvent* event)
{
    Panel::showEvent(event);
    showTime(); // current at once, not half a second later
    timetimer->start();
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
    if (id == settings::kComputerZone)
        return platform().systemZone();
    return zoneById(id);
}

void ZoneClockPanel::showTime()
{
    // One reading, so the two labels never straddle a second.
    const QDateTime now = platform().currentInstant();
    const QTimeZone computer = platform().systemZone();
    ui->lblLocal->setText(platform().timeToText(now.toTimeZone(computer).time()));

    // The computer may be moved to another zone while the program runs.
    const QString computerName = computerZoneName(computer);
    if (ui->cmbZones->itemText(computerItem()) != computerName) {
        ui->cmbZones->setItemText(computerItem(), computerName);
        if (ui->cmbZones->currentIndex() == computerItem())
            followZone(now);
    }

    if (!pickedZone().isValid())
        return; // lblUTC stays empty until a zone is picked
    ui->lblUTC->setText(utcClockText(now, platform().locale()));
    if (!period_.contains(now))
        followZone(now); // a change-over passed
}

void ZoneClockPanel::followZone(const QDateTime& now)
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
    // The computer's zone may be named past the list's edge.
    ui->cmbZones->setToolTip(
        ui->cmbZones->currentIndex() == computerItem() ? ui->cmbZones->currentText() : QString());
    renewMapTime();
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
    renewMapTime();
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
        platform().showMessage(this, tr("Please pick your time zone first."));
        return;
    }
    const std::optional<QTime> utc = parseMapTime(ui->txtZulu->text());
    if (!utc) {
        clearMapTime();
        platform().showMessage(
            this, tr("Please enter the map time in UTC as hours and minutes, such as 1800Z."));
        return;
    }
    const QDateTime now = platform().currentInstant();
    if (!period_.contains(now))
        followZone(now); // the box as it stands now, even if the clock has not ticked
    mapInstant_ = lastOccurrence(*utc, now);
    showMapTime(true);
}

void ZoneClockPanel::renewMapTime()
{
    if (mapInstant_)
        showMapTime(false);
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
