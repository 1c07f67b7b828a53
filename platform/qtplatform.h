#pragma once

#include "platform.h"

namespace cirranox {

// The desktop's own services, through Qt.
class QtPlatform : public Platform
{
public:
    void showMessage(QWidget* parent, const QString& text) override;
    QLocale locale() const override { return QLocale::system(); }
    QTime currentTime() const override;
    QString readSetting(settings::Key key) const override;
    bool writeSettings(const QList<settings::Entry>& entries) override;
    void keepOnTop(QWidget* window) override;
    QSize screenSizeTwips() const override;
    QList<QRect> availableScreenAreas() const override;
    void showModal(QWidget* window) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void endProgram() override;
};

} // namespace cirranox
