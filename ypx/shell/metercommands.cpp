// The main window's commands of the water meter register.
#include "ypx/shell/mainform.h"
#include "ypx/shell/mainformcommands.h"

#include "ypx/meters/femeracov.h"

#include <QComboBox>
#include <QPushButton>

namespace {

void showRegister(TMainForm& window, bool journal)
{
    auto* meters = window.windowOf<TFEMeracov>(QStringLiteral("FEMeracov"));
    if (!meters)
        return;
    if (journal) {
        meters->CBShow->setCurrentIndex(2);
        meters->SetMode(TFEMeracov::kDennik);
        meters->ButtonOK->show();
        meters->SBtMoznosti->hide();
        meters->setWindowTitle(QStringLiteral("Evidencia meračov vody/Denník meračov"));
    } else {
        meters->SetMode(TFEMeracov::kVyuctovanie);
        meters->setWindowTitle(QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
        meters->ButtonOK->hide();
        meters->SBtMoznosti->show();
    }
    meters->exec();
}

} // namespace

void mainform::connectMeterCommands(TMainForm& window)
{
    for (const char* name : {"Dennkmeraov1", "ToolButton22"})
        mainform::onCommand(window, QString::fromLatin1(name), [&window]() { showRegister(window, true); });
    for (const char* name : {"Byty1", "ToolButton23"})
        mainform::onCommand(window, QString::fromLatin1(name), [&window]() { showRegister(window, false); });
}
