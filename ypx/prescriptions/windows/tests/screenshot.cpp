// Takes the pictures of the prescription windows the docs show, offscreen,
// over the prescription test association.
// Usage: prescriptions_screenshot DIR
//   writes DIR/prescription-editor.png, prescription-editor-guide.png,
//   constants-table.png, advance-calculator.png, constants-picker.png and
//   prescription-print-no-stamp.png.
#include "common/model/model.h"
#include "common/model/typx.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/print/printsetup.h"
#include "ypx/prescriptions/windows/menuconst.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/prkonstanty.h"
#include "ypx/prescriptions/windows/zalohapr.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

bool draw(const QDir& dir)
{
    using fixtures::saveWindow;
    auto model = fixtures::prescriptionAssociation();
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    fixtures::FakeMainForm main(*model);
    main.selectOwner(0);
    TPrKonstanty konstanty(main);
    TnewPredpisMenu newMenu(main);
    main.windows.insert(QStringLiteral("PrKonstanty"), &konstanty);
    main.windows.insert(QStringLiteral("newPredpisMenu"), &newMenu);
    bool ok = true;

    TPredpisCreate editor(main);
    editor.resize(900, 600);
    ok = saveWindow(editor, dir, QStringLiteral("prescription-editor.png")) && ok;

    // The calculator for the water of Novák's May prescription.
    auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("TabPredpis"));
    grid->setCurrentCell(1, 1);
    editor.execDialog = [&](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.show();
        calc.edit("EKoef")->setText(QStringLiteral("1,05"));
        calc.adjustSize();
        ok = saveWindow(calc, dir, QStringLiteral("advance-calculator.png")) && ok;
        return 0;
    };
    editor.Aktulnypredpis1Click();

    // The picker with the constants, the key "UP" chosen.
    editor.Prepojenieskontantami1Click();
    TMenuConst* picker = editor.picker();
    picker->findChild<QComboBox*>(QStringLiteral("CBtyp"))->setCurrentIndex(2);
    auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    picker->resize(420, 480);
    ok = saveWindow(*picker, dir, QStringLiteral("constants-picker.png")) && ok;
    picker->hide();

    konstanty.resize(640, 420);
    ok = saveWindow(konstanty, dir, QStringLiteral("constants-table.png")) && ok;
    konstanty.hide();

    // The same editor for an owner without a prescription: the guide.
    main.selectOwner(2);
    editor.FormShow();
    ok = saveWindow(editor, dir, QStringLiteral("prescription-editor-guide.png")) && ok;

    // Novák's prescription printed from the editor, with the print dialog's
    // stamp left at its first entry "netlačiť časové informácie": no
    // "Vytlačené" under the footer, whose own stamp mode says date and time.
    {
        main.selectOwner(0);
        TYpx& ypx = model->ypx;
        ypx.nazov = QStringLiteral("SVB Pod Hájom");
        ypx.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom");
        ypx.AddAdresa(TAdresa{1, 2, QStringLiteral("Hájová 12"), QStringLiteral("Žilina"), 1001, QString()});
        ypx.adresaId = 1;
        // The totals as the editor's "Použiť" stores them.
        SumaCelk2Vsetci(*model);
        model->pata = std::make_shared<TFolo>();
        model->pata->AddLeftPLine(QStringLiteral("Vypracoval: správca ##LN"));
        model->pata->AddRightPLine(QStringLiteral("Strana ##PG z ##CPG"));
        model->pata->ciaraP = 1;
        TPrintSetup printSetup(main);
        main.windows.insert(QStringLiteral("PrintSetup"), &printSetup);
        editor.FormShow();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("predpis.pdf"));
        filedialogs::Scripted files;
        files.choose(pdf);
        editor.BtPrintClick();
        ok = pagepicture::savePdfPage(pdf, 0, dir.filePath(QStringLiteral("prescription-print-no-stamp.png"))) && ok;
        main.windows.remove(QStringLiteral("PrintSetup"));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2016, 7, 7), QTime(10, 0)),
                                    [](const QStringList& arguments) { return draw(QDir(arguments[0])); });
}
