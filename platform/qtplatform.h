#pragma once

#include "platform.h"
#include "settingsfile.h"

#include <memory>

class QMessageBox;

namespace cirranox {

// The program's message box, built but not shown: the text, an OK button, no
// icon, the title "Cirranox", over the window that holds `parent`, in the
// application's message font whatever the asking panel's own font.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text);

// The desktop's own services, through Qt.
class QtPlatform : public Platform
{
public:
    // Settings where the environment puts them; where it gives no place,
    // says so once on stderr and saves nothing.
    QtPlatform();
    void showMessage(QWidget* parent, const QString& text) override;
    QLocale locale() const override { return QLocale::system(); }
    QDateTime currentInstant() const override;
    QTimeZone systemZone() const override;
    QStringList readSettings(const QList<settings::Key>& keys) const override;
    bool writeSettings(const QList<settings::Entry>& entries) override;
    void keepOnTop(QWidget* window, bool onTop) override;
    Support keepOnTopSupport() const override;
    bool windowPlacesKnown() const override;
    bool maximisedSizeBinding() const override;
    QSize screenSizeTwips() const override;
    QList<QRect> availableScreenAreas() const override;
    void showModal(QDialog* dialog) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void endProgram() override;

private:
    SettingsFile settings_;
};

} // namespace cirranox
