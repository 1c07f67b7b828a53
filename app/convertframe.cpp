#include "convertframe.h"

#include "ui_convertframe.h"

#include "platform.h"

#include <QRadioButton>

namespace cirranox {

namespace {

const QString kEmptyMessage =
    QStringLiteral("Please enter a value before hitting the Convert Button!");
const QString kInvalidMessage = QStringLiteral("Please enter a valid number!");
// A result beyond the largest double (1e308 degrees Celsius in Fahrenheit).
const QString kTooLargeMessage = QStringLiteral("The result is too large to show.");

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

ConvertFrame::ConvertFrame(QWidget* parent) : QGroupBox(parent), ui(new Ui::ConvertFrame)
{
    ui->setupUi(this);
    setTitle(QString());
    connect(ui->Command2, &QPushButton::clicked, this, &ConvertFrame::convert);
    connect(ui->Command3, &QPushButton::clicked, this, &ConvertFrame::reset);
    connect(ui->inp, &QLineEdit::returnPressed, this, &ConvertFrame::convert);
}

ConvertFrame::~ConvertFrame() = default;

void ConvertFrame::attach(Platform& platform, const QList<QWidget*>& conversionPanels)
{
    platform_ = &platform;
    const auto& kinds = conversionKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const QString name = fromUtf8(kinds[i].optionName);
        QRadioButton* option = nullptr;
        for (QWidget* panel : conversionPanels)
            if ((option = panel->findChild<QRadioButton*>(name)))
                break;
        Q_ASSERT_X(option, "ConvertFrame::attach", qPrintable(name));
        options_[i] = option;
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                selectConversion(option);
        });
    }
}

void ConvertFrame::selectConversion(QRadioButton* chosen)
{
    // Each panel's buttons are exclusive among themselves; this extends the
    // rule to all four panels. An exclusive button refuses to be turned off
    // directly, hence the lift of exclusivity around it.
    for (QRadioButton* option : options_) {
        if (!option || option == chosen || !option->isChecked())
            continue;
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void ConvertFrame::convert()
{
    const QString text = ui->inp->text();
    if (text.isEmpty()) {
        platform().showMessage(this, kEmptyMessage);
        ui->inp->setFocus();
        return;
    }
    const std::optional<double> x = platform().toNumber(text);
    if (!x) {
        platform().showMessage(this, kInvalidMessage);
        return;
    }
    const ConversionKind* kind = nullptr;
    const auto& kinds = conversionKinds();
    for (std::size_t i = 0; i < kinds.size() && !kind; ++i)
        if (options_[i] && options_[i]->isChecked())
            kind = &kinds[i];
    if (!kind)
        return;

    using S = ConversionResult::Status;
    const ConversionResult result = cirranox::convert(*kind, *x);
    switch (result.status) {
    case S::Number:
        ui->outp->setText(platform().format(result.value, kind->pattern));
        ui->inunit->setText(fromUtf8(kind->inputUnit));
        ui->outunit->setText(fromUtf8(kind->outputUnit));
        break;
    case S::CompassPoint:
        // A bearing has no unit pair; the labels keep what they show.
        ui->outp->setText(fromUtf8(result.point));
        break;
    case S::NoCompassPoint:
        break;
    case S::TooLarge:
        platform().showMessage(this, kTooLargeMessage);
        break;
    }
}

void ConvertFrame::reset()
{
    clear();
}

void ConvertFrame::clear()
{
    ui->inp->clear();
    ui->outp->clear();
    ui->inunit->clear();
    ui->outunit->clear();
}

} // namespace cirranox
