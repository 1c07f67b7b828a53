// SPDX-License-Identifier: MIT
#pragma once
// The About window: product name, version and credits over the night-sky
// picture, without a title bar. A click on it closes it, except on the maker's
// name and the icon; Escape closes it too.

#include <QDialog>
#include <QList>
#include <QPixmap>

#include <memory>

class QLabel;
class QPushButton;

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
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* icon = nullptr;            // progicon
        QLabel* productName = nullptr;     // Lbl_IconWorks
        QLabel* acknowledgement = nullptr; // Label2
        QLabel* version = nullptr;         // Lbl_Version
        QLabel* maker = nullptr;           // Label3
        QLabel* copyright = nullptr;       // Lbl_Microsoft: the authorship notice
        QLabel* contact = nullptr;         // Label1
        QPushButton* close = nullptr;      // closeButton
    } controls_;
    QPixmap background_;
    // The labels a click on which closes the window, as the window itself does.
    QList<const QWidget*> closingLabels_;
};

} // namespace cirranox
