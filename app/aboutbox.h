// SPDX-License-Identifier: MIT
#pragma once
// The About window: product name, version and credits over the night-sky
// picture, without a title bar. A click on it closes it, except on the maker's
// name and the icon; Escape closes it too.

#include <QDialog>
#include <QList>
#include <QPixmap>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace cirranox {

class Platform;

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(Platform& platform, QWidget* parent = nullptr);
    ~AboutBox() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::AboutBox> ui;
    QPixmap background_;
    // The labels a click on which closes the window, as the window itself does.
    QList<const QWidget*> closingLabels_;
};

} // namespace cirranox
