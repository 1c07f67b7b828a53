#include "precipitationpanel.h"

#include "ui_precipitationpanel.h"

namespace cirranox {

PrecipitationPanel::PrecipitationPanel(QWidget* parent)
    : Panel(parent), ui(new Ui::PrecipitationPanel)
{
    ui->setupUi(this);
}

PrecipitationPanel::~PrecipitationPanel() = default;

} // namespace cirranox
