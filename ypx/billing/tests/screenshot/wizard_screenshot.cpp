// Takes the pictures of the billing wizard's steps the docs show, at
// 1024 x 768, over the three-flat association of the wizard's tests: the
// period, the billing type with the preparation's log, the person-months,
// both views of the consumption step with its "Možnosti" menu open, the
// later steps, the note, the run's log, the heating-cost import (also with
// a report of refused rows), the integrity test's log, the result window of
// the computed billing and the billing options. Usage:
// billing_wizard_screenshot FOLDER
#include "testsupport/fixtures/wizardassociation.h"

#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/impcsv.h"
#include "ypx/billing/moznostvyuct.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/frsppenale.h"
#include "common/model/platba.h"
#include "common/model/vspdomu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// The window with its popup menu drawn over it where the menu opened.
bool saveWithMenu(QWidget& window, QMenu& menu, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    {
        QPainter painter(&picture);
        painter.drawImage(menu.pos() - window.mapToGlobal(QPoint(0, 0)), menu.grab().toImage());
    }
    menu.hide();
    return picture.save(folder.filePath(name));
}

// Last year's results: flat 1 an arrear settled in February, flat 2 an
// overpayment. Flat 1's advances of the year: 89.83 a month, paid monthly,
// in October for the rest of the year at once.
void previousYear(YpxModel& model)
{
    Platba& account = *model.PlatbyList.Items(0);
    for (int m = 1; m <= 12; ++m) {
        account.mesiace[std::size_t(m - 1)] = {wizardfixture::d(2010, 1, 1), 89.83};
        if (m <= 10)
            account.platby.push_back(fixtures::paymentRow(m, wizardfixture::d(2010, m, 15), m == 10 ? 269.49 : 89.83,
                                                          QStringLiteral("Platba podľa predpisu")));
    }
    const double results[3] = {-120.5, 35.0, 0.0};
    for (uint32_t id = 1; id <= 3; ++id) {
        auto billing = std::make_unique<Predpis>();
        billing->id = id;
        billing->idPor = 1;
        billing->datum = -2009.0;
        billing->zostatok = results[id - 1];
        model.VyuctovaniaList.Add(std::move(billing));
    }
    model.PlatbyList.Items(0)->platby.push_back(fixtures::paymentRow(2, wizardfixture::d(2010, 2, 10), 120.5,
                                                                     QStringLiteral("Vyrovnanie vyúčtovania")));
    model.ypx.poplatky = false;
    model.ypx.hlavnaMena = 1;
}

// The integrity test's log: flat 1 moved out in March, a prescription of May
// deleted after the question; flats 2 and 3 share a flat number.
bool drawTest(const QDir& folder)
{
    wizardfixture::Association a;
    a.model.NajomniciList.Items(0)->odhlasenyK = wizardfixture::d(2010, 3, 31);
    fixtures::addPrescription(a.model.PredpisyList, 1, 1, wizardfixture::d(2010, 5, 1),
                              {fixtures::group(wizardfixture::kSluzby,
                                               {wizardfixture::item(QStringLiteral("Upratovanie"), 2, 6, 6.0)})});
    a.model.NajomniciList.Items(2)->cisloBytu = 2;
    fixtures::FakeMainForm main(a.model);
    TFormSprievodca wizard(main);
    wizard.resize(1024, 768);
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(6);
    wizard.start({1, QString()});
    wizard.TestPrTimer();
    QApplication::processEvents();
    return fixtures::saveWindow(wizard, folder, QStringLiteral("billing-wizard-test-log.png"));
}

bool drawOptions(const QDir& folder, YpxModel& model)
{
    fixtures::FakeMainForm main(model);
    TMoznostVyuct options(main);
    options.show();
    QApplication::processEvents();
    return fixtures::saveWindow(options, folder, QStringLiteral("billing-options.png"));
}

bool drawResult(const QDir& folder, YpxModel& model)
{
    fixtures::FakeMainForm main(model);
    main.selectOwner(0);
    // At the size the window opens at (on a screen 768 pixels high, 760 x 672).
    TFormVyuctovanie result(main);
    result.setRezim({0, QStringLiteral("20.1.2011")});
    result.show();
    bool ok = fixtures::saveWindow(result, folder, QStringLiteral("billing-result-1-overview.png"));
    result.ShowView(2);
    ok = fixtures::saveWindow(result, folder, QStringLiteral("billing-result-2-payments.png")) && ok;
    result.ShowView(3);
    ok = fixtures::saveWindow(result, folder, QStringLiteral("billing-result-3-other.png")) && ok;
    // Every amount also in the other currency, on a second line of its row.
    result.hide();
    model.ypx.dualne = true;
    model.ypx.kurz = 30.126;
    result.ShowView(1);
    result.show();
    ok = fixtures::saveWindow(result, folder, QStringLiteral("billing-result-4-dual-currency.png")) && ok;
    model.ypx.dualne = false;
    return ok;
}

bool draw(const QDir& folder)
{
    wizardfixture::Association a;
    previousYear(a.model);
    ypxclock::setFixed(wizardfixture::Association::at());
    fixtures::FakeMainForm main(a.model);
    main.selectOwner(0);
    TFormSprievodca wizard(main);
    wizard.resize(1024, 768);
    wizard.start({1, QString()});
    bool ok = true;
    auto save = [&](const QString& name) {
        QApplication::processEvents();
        ok = fixtures::saveWindow(wizard, folder, name) && ok;
    };
    auto next = [&]() { wizard.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click(); };
    save(QStringLiteral("billing-wizard-1-period.png"));
    next();
    save(QStringLiteral("billing-wizard-2-type.png"));
    next();
    save(QStringLiteral("billing-wizard-3-person-months.png"));
    next();
    TFrOstatne* page = wizard.consumptionPage();
    page->items()->setCurrentRow(2);
    save(QStringLiteral("billing-wizard-4a-consumption.png"));
    // "Možnosti" over the heating, which flat 1 has linked to its heat table.
    for (int row = 0; row < page->items()->count(); ++row)
        if (page->items()->item(row)->text() == QStringLiteral("Kúrenie"))
            page->items()->setCurrentRow(row);
    page->findChild<QPushButton*>(QStringLiteral("BtMoznosti"))->click();
    ok = saveWithMenu(wizard, *page->optionsMenu(), folder, QStringLiteral("billing-wizard-4a-options-menu.png")) && ok;
    page->items()->setCurrentRow(2);
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.text(QStringLiteral("Oprava strechy"));
        page->SetFrameOstatne(2);
        page->addExtra();
    }
    save(QStringLiteral("billing-wizard-4b-extraordinary.png"));
    page->SetFrameOstatne(1);
    next();
    // The house costs as the administrator enters them.
    for (Group& g : wizard.session()->house().skupiny)
        for (PolozkaPredpisu& p : g.polozky) {
            if (p.nazov == QStringLiteral("Upratovanie"))
                p.suma = 1080.0;
            if (p.nazov == QStringLiteral("Studená voda")) {
                p.suma = 300.0;
                p.zaloha = 60.0;
            }
        }
    wizard.houseTotalsPage()->PonukaSkupinChange();
    save(QStringLiteral("billing-wizard-5-house-totals.png"));
    next();
    save(QStringLiteral("billing-wizard-6-previous-year.png"));
    next();
    wizard.feesPage()->grid()->item(0, 4)->setText(QStringLiteral("12,34"));
    save(QStringLiteral("billing-wizard-7-fees.png"));
    next();
    save(QStringLiteral("billing-wizard-8-note.png"));
    next();
    if (wizard.isVisible()) {
        save(QStringLiteral("billing-wizard-run-log.png"));
        next();
    }
    ok = drawResult(folder, a.model) && ok;
    ok = drawOptions(folder, a.model) && ok;
    ok = drawTest(folder) && ok;

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("teplo.csv"));
    QFile f(csv);
    f.open(QIODevice::WriteOnly);
    f.write("ID;Suma\n000001-001;412,50\n000002-001\n000003-001;288,10\n");
    f.close();
    TImpCSV import(a.model.NajomniciList);
    spotreba::Column cells(3);
    import.setColumn(&cells);
    import.show();
    filedialogs::Scripted files;
    files.choose(csv);
    import.Button1Click();
    import.BtOkClick();
    QApplication::processEvents();
    ok = fixtures::saveWindow(import, folder, QStringLiteral("billing-wizard-heating-cost-import.png")) && ok;

    // A file with rows of owners the association does not have and amounts
    // that are no numbers: the report names each of them.
    const QString refused = dir.filePath(QStringLiteral("teplo-chyby.csv"));
    QFile g(refused);
    g.open(QIODevice::WriteOnly);
    QByteArray rows = "ID;Suma\n000001-001;412,50\n";
    for (int n = 0; n < 12; ++n)
        rows += "000099-0" + QByteArray::number(10 + n) + ";100,00\n";
    rows += "000002-001;3O5,20\n000003-001;288,1O\n";
    g.write(rows);
    g.close();
    TImpCSV report(a.model.NajomniciList);
    report.setColumn(&cells);
    report.show();
    files.choose(refused);
    report.Button1Click();
    report.BtOkClick();
    QApplication::processEvents();
    ok = fixtures::saveWindow(report, folder, QStringLiteral("billing-wizard-heating-cost-import-report.png")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, wizardfixture::Association::at(),
                                    [](const QStringList& args) { return draw(QDir(args[0])); });
}
