// SPDX-License-Identifier: MIT
#include "aboutbox.h"

#include "ui_aboutbox.h"

#include "artwork.h"
#include "colours.h"
#include "fonts.h"
#include "icons.h"

#include "numbers/geometry.h"
#include "platform/platform.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace cirranox {

AboutBox::AboutBox(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    controls_ = {.icon = ui->progicon,
                 .productName = ui->Lbl_IconWorks,
                 .acknowledgement = ui->Label2,
                 .version = ui->Lbl_Version,
                 .maker = ui->Label3,
                 .copyright = ui->Lbl_Microsoft,
                 .contact = ui->Label1,
                 .close = ui->closeButton};
    keepLayoutFont(*this);
    controls_.icon->setPixmap(iconPicture(32));
    setTextColour(*this, kArtworkText);
    setFonts({controls_.productName}, captionFont(27.75));
    setFonts({controls_.acknowledgement}, captionFont(9));
    setFonts({controls_.version}, captionFont(12));
    setFonts({controls_.maker, controls_.copyright, controls_.contact}, captionFont(9.75));
    background_ = picture(QStringLiteral(":/images/background.png"));
    setFixedSize(size());
    // Every label takes its own clicks, so none falls through to the window's.
    for (QWidget* w :
         {static_cast<QWidget*>(controls_.icon), static_cast<QWidget*>(controls_.maker),
          static_cast<QWidget*>(controls_.productName),
          static_cast<QWidget*>(controls_.acknowledgement),
          static_cast<QWidget*>(controls_.version), static_cast<QWidget*>(controls_.copyright),
          static_cast<QWidget*>(controls_.contact)})
        w->installEventFilter(this);
    closingLabels_ = {controls_.productName, controls_.acknowledgement, controls_.version,
                      controls_.copyright, controls_.contact};
    // No title bar shows a name, and nothing here takes the keyboard: name the
    // window, and let Tab walk its texts so a screen reader reaches each one.
    setAccessibleName(tr("About Cirranox"));
    setAccessibleDescription(tr("Press Escape to close."));
    for (QLabel* label : {controls_.productName, controls_.acknowledgement, controls_.version,
                          controls_.maker, controls_.copyright, controls_.contact})
        if (!label->text().trimmed().isEmpty())
            label->setFocusPolicy(Qt::TabFocus);
    // A window without a title bar needs a visible way out: a button in the
    // picture's own white over a veil of its night blue, so the sky shows
    // through and no star crowds the caption.
    controls_.close->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; background-color: %2;"
                       " border: 1px solid %3; border-radius: 3px; }"
                       "QPushButton:hover, QPushButton:focus { background-color: %4;"
                       " border-color: %1; }"
                       "QPushButton:pressed { background-color: %5; }")
            .arg(styleSheetColour(kArtworkText), styleSheetColour(kVeil),
                 styleSheetColour(kVeilEdge), styleSheetColour(kVeilHover),
                 styleSheetColour(kVeilPressed)));
    connect(controls_.close, &QPushButton::clicked, this, &QDialog::close);
    // A reader's summary of the window on opening leaves out texts of fewer
    // than three words; the version says whose it is.
    controls_.version->setAccessibleName(
        tr("%1 %2").arg(controls_.productName->text(), controls_.version->text().trimmed()));
    move(centredPosition(platform.screenSizeTwips(), frameGeometry().size()));
}

AboutBox::~AboutBox() = default;

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = static_cast<QWidget*>(watched);
    // A click: the left button let go over the control it went down on.
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
        label->rect().contains(mouse->position().toPoint()) && closingLabels_.contains(label))
        close(); // progicon and Label3 do nothing
    return true;
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        close();
}

void AboutBox::paintEvent(QPaintEvent*)
{
    // The picture at its own size from the top left; the window shows what fits.
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

} // namespace cirranox
