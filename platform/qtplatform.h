// SPDX-License-Identifier: MIT
#pragma once

#include "platform.h"
#ifdef Q_OS_WIN
#include "settings/registrystore.h"
#else
#include "settings/settingsfile.h"
#endif
#include "systemzone.h"

#include <QDialog>
#include <functional>

#include <memory>
#include <utility>

namespace cirranox {

// Builds the message box showMessage shows, as showMessage's contract has it;
// the windows' look decides how it is laid out and styled.
using MessageBoxMaker =
    std::function<std::unique_ptr<QDialog>(QWidget* parent, const QString& text)>;

// The desktop's own services, through Qt.
class QtPlatform : public Platform
{
public:
    // Settings where the environment puts them; where it gives no place,
    // says so once on stderr and saves nothing.
    explicit QtPlatform(MessageBoxMaker makeBox);
#ifdef Q_OS_WIN
    // Settings under another key of HKEY_CURRENT_USER: the tests' own.
    QtPlatform(MessageBoxMaker makeBox, RegistryStore store)
        : makeBox_(std::move(makeBox)), settings_(std::move(store))
    {
    }
#endif
    void showMessage(QWidget* parent, const QString& text) override;
    QLocale locale() const override
    {
        return QLocale::system();
    }
    QDateTime currentInstant() const override;
    // Read from the system once, then again only when its zone files change.
    QTimeZone systemZone() const override;
    void watchSystemZone(QObject* context, std::function<void()> changed) override;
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
    SystemZone& zoneWatch() const;

    MessageBoxMaker makeBox_;
#ifdef Q_OS_WIN
    RegistryStore settings_;
#else
    SettingsFile settings_;
#endif
    // Made on the first question: the watch needs the application.
    mutable std::unique_ptr<SystemZone> zone_;
};

} // namespace cirranox
