// SPDX-License-Identifier: MIT
#include "convertframe.h"

#include "ui_convertframe.h"

#include "app/accessibility/announcement.h"
#include "app/accessibility/events.h"
#include "app/accessibility/labelaccessible.h"
#include "colours.h"
#include "copyanswer.h"
#include "fonts.h"
#include "refusal.h"

#include "panels/conversionpanel.h"

#include "platform/platform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <cstdlib>

namespace cirranox {

namespace {

// Translated where shown, once a translator is installed.
const char* const kEmptyMessage = QT_TRANSLATE_NOOP(
    "cirranox::ConvertFrame", "Please enter a value before hitting the Convert Button!");
const char* const kInvalidMessage =
    QT_TRANSLATE_NOOP("cirranox::ConvertFrame", "Please enter a valid number!");
// A result with more whole digits than a double holds (1e308 °F in °C).
const char* const kTooLargeMessage =
    QT_TRANSLATE_NOOP("cirranox::ConvertFrame", "The result is too large to show.");
const char* const kBearingMessage =
    QT_TRANSLATE_NOOP("cirranox::ConvertFrame", "A bearing must be from 0 to 360 degrees.");
const char* const kNoKindMessage =
    QT_TRANSLATE_NOOP("cirranox::ConvertFrame",
                      "Nothing was converted: first choose a conversion on the Temperature, "
                      "Atmospheric, Precipitation or Wind tab.");

} // namespace

ConvertFrame::ConvertFrame(QWidget* parent)
    : QGroupBox(parent), ui(new Ui::ConvertFrame), options_(new QButtonGroup(this))
{
    ui->setupUi(this);
    controls_ = {.inputCaption = ui->Label11,
                 .input = ui->inp,
                 .inputUnit = ui->inunit,
                 .outputCaption = ui->Label10,
                 .output = ui->outp,
                 .outputUnit = ui->outunit,
                 .convert = ui->Command2,
                 .reset = ui->Command3};
    setFonts({controls_.inputCaption, controls_.inputUnit, controls_.outputCaption,
              controls_.outputUnit},
             captionFont(9.75));
    // The result's bold dialog face, in Arial as every other caption.
    setFonts({controls_.output}, captionFont(8.25));
    colourOutput();
    setTitle(QString());
    controls_.inputCaption->setBuddy(controls_.input);
    controls_.outputCaption->setBuddy(controls_.output);
    // Results only: still a Tab stop, its text still selectable and readable.
    controls_.output->setReadOnly(true);
    makeCopyable(controls_.output, controls_.outputUnit);
    connect(controls_.convert, &QPushButton::clicked, this, &ConvertFrame::convert);
    connect(controls_.reset, &QPushButton::clicked, this, &ConvertFrame::reset);
    connect(controls_.input, &QLineEdit::returnPressed, this, &ConvertFrame::convert);
}

ConvertFrame::~ConvertFrame() = default;

void ConvertFrame::takeOptions(const QList<ConversionPanel*>& conversionPanels)
{
    for (const ConversionPanel* panel : conversionPanels)
        for (const ConversionPanel::Option& option : panel->options()) {
            options_->addButton(option.button, int(option.kind));
            option.button->installEventFilter(this);
        }
}

bool ConvertFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The arrows follow the panel's grid of options, within the panel.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}.contains(key)) {
            auto* from = static_cast<QAbstractButton*>(watched);
            if (QAbstractButton* to = neighbour(from, key)) {
                // As Qt moves in a group: the selection goes along if it was here.
                if (from->isChecked())
                    to->click();
                to->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason
                                                                      : Qt::TabFocusReason);
            }
            return true;
        }
    }
    // Tab stops only at the option last focused in an exclusive group, and the
    // group spans all four panels, three of them covered. The focus arrives as
    // if each panel's options were a group of their own: the other panels'
    // options are out of reach while it is handled, and keep the Tab stops
    // they had.
    if (dispatching_ || event->type() != QEvent::FocusIn)
        return QGroupBox::eventFilter(watched, event);
    const QWidget* panel = static_cast<QWidget*>(watched)->parentWidget();
    QList<QAbstractButton*> others;
    QList<Qt::FocusPolicy> policies;
    for (QAbstractButton* option : options_->buttons())
        if (option->parentWidget() != panel) {
            others << option;
            policies << option->focusPolicy();
            option->setEnabled(false);
        }
    dispatching_ = true;
    QCoreApplication::sendEvent(watched, event);
    dispatching_ = false;
    for (qsizetype i = 0; i < others.size(); ++i) {
        others[i]->setEnabled(true);
        others[i]->setFocusPolicy(policies[i]);
    }
    return true;
}

QAbstractButton* ConvertFrame::neighbour(const QAbstractButton* from, int key) const
{
    // Up and Down stay in the column; Left and Right go to the nearest option
    // of the next column that way, the closest in height.
    const QRect at = from->geometry();
    const auto column = [&](const QRect& r) {
        return std::abs(r.left() - at.left()) < at.height() ? 0 : r.left() < at.left() ? -1 : 1;
    };
    QAbstractButton* best = nullptr;
    long bestDistance = 0;
    for (QAbstractButton* option : options_->buttons()) {
        if (option == from || option->parentWidget() != from->parentWidget())
            continue;
        const QRect r = option->geometry();
        const int dy = r.center().y() - at.center().y();
        const int dx = std::abs(r.left() - at.left());
        long distance = -1;
        switch (key) {
        case Qt::Key_Up:
            distance = column(r) == 0 && dy < 0 ? -dy : -1;
            break;
        case Qt::Key_Down:
            distance = column(r) == 0 && dy > 0 ? dy : -1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (column(r) == (key == Qt::Key_Left ? -1 : 1))
                distance = long(dx) * 100000 + std::abs(dy);
            break;
        default:
            break;
        }
        if (distance >= 0 && (!best || distance < bestDistance)) {
            best = option;
            bestDistance = distance;
        }
    }
    return best;
}

void ConvertFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        colourOutput();
    QGroupBox::changeEvent(event);
}

void ConvertFrame::colourOutput()
{
    const QPalette& frame = palette();
    QColor ground = kOutputGrey;
    QColor text = kOutputText;
    if (isDark(frame)) {
        ground = blend(frame.color(QPalette::Base), frame.color(QPalette::Text), 0.2);
        text = readableOn(frame.color(QPalette::Text), ground);
    }
    QPalette palette = controls_.output->palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Text, text);
    controls_.output->setPalette(palette);
}

void ConvertFrame::convert()
{
    const QString text = controls_.input->text();
    if (text.isEmpty()) {
        clearAnswer();
        refuse(platform(), this, controls_.input, tr(kEmptyMessage));
        return;
    }
    // The box takes a number in the chosen kind's input unit, so an answer
    // copied with its unit pastes back; with no kind chosen, any unit passes
    // this test and the missing choice is what the user is told.
    const int id = options_->checkedId();
    const ConversionKind* chosen = id >= 0 ? &conversionKind(Conversion(id)) : nullptr;
    const NumberReading reading =
        platform().readNumber(text, chosen ? QString::fromUtf8(chosen->inputUnit.data(),
                                                               qsizetype(chosen->inputUnit.size()))
                                           : QString());
    const std::optional<double> x = reading.value;
    if (reading.problem == NumberReading::Problem::NotANumber) {
        clearAnswer();
        refuse(platform(), this, controls_.input, tr(kInvalidMessage));
        return;
    }
    if (reading.problem == NumberReading::Problem::OtherDecimalSeparator) {
        clearAnswer();
        refuse(platform(), this, controls_.input,
               tr(kInvalidMessage) + u' ' + decimalSeparatorHint(platform().locale()));
        return;
    }
    if (!chosen) {
        // Told to everyone: the options of the other three tabs are out of sight.
        platform().showMessage(this, tr(kNoKindMessage));
        return;
    }
    if (!x) {
        clearAnswer();
        refuse(platform(), this, controls_.input,
               numberProblemMessage(reading, tr("value"), platform().locale()));
        return;
    }
    const ConversionKind& kind = *chosen;

    using S = ConversionResult::Status;
    const ConversionResult result = cirranox::convert(kind.id, *x);
    switch (result.status) {
    case S::Number:
        controls_.output->setText(platform().format(result.value, kind.pattern));
        showConversion(kind);
        break;
    case S::CompassPoint:
        controls_.output->setText(shownText(result.point));
        showConversion(kind);
        break;
    case S::NoCompassPoint:
        clearAnswer();
        refuse(platform(), this, controls_.input, tr(kBearingMessage));
        break;
    case S::TooLarge:
        clearAnswer();
        refuse(platform(), this, controls_.input, tr(kTooLargeMessage));
        break;
    case S::BelowFloor: {
        const InputFloor floor = *inputFloor(kind.id);
        clearAnswer();
        refuse(platform(), this, controls_.input,
               tr("The %1 cannot be below %2, %3 %4.")
                   .arg(shownText(floor.quantity), shownText(floor.name),
                        formatNumberBrief(floor.value, NumberPattern::TwoDecimals,
                                          platform().locale()),
                        shownText(kind.inputUnit)));
        break;
    }
    }
}

void ConvertFrame::showConversion(const ConversionKind& kind)
{
    showText(controls_.inputUnit, shownText(kind.inputUnit));
    showText(controls_.outputUnit, shownText(kind.outputUnit));
    // As the calculator boxes give theirs, the Input gives its unit.
    controls_.input->setAccessibleDescription(controls_.inputUnit->text());
    // The kind may have been chosen on another tab; say which one ran.
    const QString to = kind.outputUnit.empty() ? tr("compass point") : shownText(kind.outputUnit);
    controls_.output->setAccessibleDescription(tr("%1 to %2").arg(shownText(kind.inputUnit), to));
    announce(
        controls_.output,
        tr("Output: %1 %2").arg(controls_.output->text(), controls_.outputUnit->text()).trimmed());
}

void ConvertFrame::reset()
{
    clear();
}

void ConvertFrame::clear()
{
    // On every change of tab: a reader would hear "selection deleted".
    emptyQuietly(controls_.input);
    clearAnswer();
}

void ConvertFrame::clearAnswer()
{
    emptyQuietly(controls_.output);
    for (QLineEdit* box : {controls_.input, controls_.output})
        if (!box->accessibleDescription().isEmpty())
            box->setAccessibleDescription(QString());
    showText(controls_.inputUnit, QString());
    showText(controls_.outputUnit, QString());
}

} // namespace cirranox
