// SPDX-License-Identifier: MIT
#include "splashscreen.h"

#include "ui_splashscreen.h"

#include "artwork.h"
#include "colours.h"
#include "fonts.h"
#include "icons.h"

#include "numbers/geometry.h"
#include "platform/platform.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace cirranox {

namespace {
constexpr int kTimer1Ms = 1000;
constexpr int kTimer2Ms = 100;
} // namespace

SplashScreen::SplashScreen(Platform& platform, std::function<QWidget*()> loadMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), platform_(platform),
      loadMain_(std::move(loadMain)), ui(new Ui::SplashScreen)
{
    ui->setupUi(this);
    controls_ = {.icon = ui->Image3,
                 .productName = ui->Label5,
                 .version = ui->Label7,
                 .maker = ui->Label8,
                 .copyright = ui->Label9};
    keepLayoutFont(*this);
    controls_.icon->setPixmap(iconPicture(64));
    setWindowIcon(noIcon());
    setTextColour(*this, kArtworkText);
    setFonts({controls_.productName}, captionFont(30));
    QFont motto = captionFont(14.25);
    motto.setItalic(true);
    setFonts({controls_.version}, motto);
    setFonts({controls_.maker, controls_.copyright}, captionFont(12));
    background_ = picture(QStringLiteral(":/images/background.png"));
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    // Precise: a coarse timer may fire up to 5 % early.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(kTimer1Ms);
    timer2_.setTimerType(Qt::PreciseTimer);
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(kTimer2Ms);
    connect(&timer1_, &QTimer::timeout, this, &SplashScreen::loadMainWindow);
    connect(&timer2_, &QTimer::timeout, this, &SplashScreen::handOver);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::start()
{
    move(centredPosition(platform_.screenSizeTwips(), frameGeometry().size()));
    timer1_.start();
}

void SplashScreen::loadMainWindow()
{
    show();
    // A slow load can let a second tick in before the hand-over: it finds the
    // main window loaded and the hand-over timer running, and does nothing.
    buildMainWindow();
    if (!timer2_.isActive() && !handedOver_)
        timer2_.start();
}

void SplashScreen::buildMainWindow()
{
    if (built_)
        return;
    built_ = true;
    main_ = loadMain_();
    if (main_) {
        // Its style and its native window too, so the hand-over only maps it.
        main_->ensurePolished();
        main_->winId();
    }
}

void SplashScreen::handOver()
{
    if (handedOver_)
        return;
    handedOver_ = true;
    timer1_.stop();
    timer2_.stop();
    hide();
    if (main_)
        main_->show();
    deleteLater();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    // The picture at its own size from the top left; the window shows what fits.
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    if (!buildQueued_) {
        buildQueued_ = true;
        QTimer::singleShot(0, this, &SplashScreen::buildMainWindow);
    }
}

} // namespace cirranox
