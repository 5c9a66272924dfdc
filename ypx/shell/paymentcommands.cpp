// The main window's commands on payments: recording one through the payment
// dialog, and correcting or deleting the payment under the payment grid's
// selection.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"
#include "ypx/shell/paymentdelete.h"

#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentdialog.h"
#include "ypx/owners/paymentgridrow.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "mesgo/mesgo.h"

#include <QTableWidget>

namespace {

const QString kPaymentDialog = QStringLiteral("Platby");

void recordPayment(TMainForm& window)
{
    TPlatby* dialog = window.windowOf<TPlatby>(kPaymentDialog);
    if (!dialog || window.selectedOwner() < 0)
        return;
    // No date: the dialog proposes one as it is shown.
    dialog->setDateValue(0.0);
    dialog->exec();
}

void correctPayment(TMainForm& window)
{
    TPlatby* dialog = window.windowOf<TPlatby>(kPaymentDialog);
    if (!dialog || window.selectedOwner() < 0)
        return;
    // The heading row or an empty month holds no payment to correct.
    const auto selected = selectedPaymentRow(window);
    if (!selected)
        return;
    const YpxModel& model = window.model();
    const TNajomnik& working = model.najomnik;
    const paymentaccount::FoundRow found =
        paymentaccount::findRowToCorrect(working, selected->key, model.plText[10]);
    if (found.kind == paymentaccount::FoundRow::None) {
        MyMessage(QStringLiteral("Informácia"), QStringLiteral("Označená platba sa medzi platbami vlastníka nenašla."),
                  mesgo::kNotice);
        return;
    }
    window.opravaPlatby() = true;
    dialog->setTrEditRec(-1);
    const bool thirteenth = found.kind == paymentaccount::FoundRow::Thirteenth;
    if (thirteenth)
        dialog->setTrEditRec(found.index);
    const PlatbaLine& row = thirteenth ? working.platby13[std::size_t(found.index)]
                                       : working.platby[std::size_t(found.index)];
    dialog->prepareCorrection(selected->gridRow, row);
    dialog->exec();
}

// Deletes the payment under the grid's selection without asking.
void deletePayment(TMainForm& window)
{
    if (window.selectedOwner() < 0)
        return;
    const auto selected = selectedPaymentRow(window);
    if (!selected)
        return;
    deleteShownPayment(window.model(), selected->gridRow, selected->key);
}

} // namespace

namespace mainform {

void connectPaymentCommands(TMainForm& window)
{
    for (const char* name : {"Zapsaplatbu1", "ToolButton8", "Zapsanieplatby1", "Zapsaplatbu2"})
        onDataCommand(window, QString::fromLatin1(name), [&window]() { recordPayment(window); });
    onDataCommand(window, QStringLiteral("Opraviplatbu1"), [&window]() { correctPayment(window); });
    for (const char* name : {"Vymazaplatbu1", "MenuItem15", "ToolButton9"})
        onDataCommand(window, QString::fromLatin1(name), [&window]() { deletePayment(window); });
    if (QTableWidget* grid = window.paymentsGrid())
        QObject::connect(grid, &QTableWidget::cellDoubleClicked, &window,
                         changingData(window, [&window]() { correctPayment(window); }));
}

} // namespace mainform
