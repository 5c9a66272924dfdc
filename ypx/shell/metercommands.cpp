// The main window's commands of the water meter register.
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

#include "ypx/meters/femeracov.h"

#include <QComboBox>
#include <QPushButton>

namespace {

enum class Opened { Journal, Flats, House };

void showRegister(TMainForm& window, Opened opened)
{
    auto* meters = window.windowOf<TFEMeracov>(QStringLiteral("FEMeracov"));
    if (!meters)
        return;
    if (opened == Opened::Journal) {
        meters->CBShow->setCurrentIndex(2);
        meters->SetMode(TFEMeracov::kDennik);
        meters->ButtonOK->show();
        meters->SBtMoznosti->hide();
        meters->setWindowTitle(QStringLiteral("Evidencia meračov vody/Denník meračov"));
    } else if (opened == Opened::Flats) {
        meters->SetMode(TFEMeracov::kVyuctovanie);
        meters->setWindowTitle(QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
        meters->ButtonOK->hide();
        meters->SBtMoznosti->show();
    } else {
        // The house: the window opens on the house consumption, which it
        // fills as it shows it.
        meters->SetMode(TFEMeracov::kVyuctovanie);
        meters->setWindowTitle(QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
        meters->openOnHouseConsumption();
    }
    meters->exec();
}

} // namespace

void mainform::connectMeterCommands(TMainForm& window)
{
    for (const char* name : {"Dennkmeraov1", "ToolButton22"})
        mainform::onDataCommand(window, QString::fromLatin1(name), [&window]() { showRegister(window, Opened::Journal); });
    for (const char* name : {"Byty1", "ToolButton23"})
        mainform::onDataCommand(window, QString::fromLatin1(name), [&window]() { showRegister(window, Opened::Flats); });
    mainform::onDataCommand(window, QStringLiteral("Dom1"), [&window]() { showRegister(window, Opened::House); });
}
