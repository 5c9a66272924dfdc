// Takes the pictures of the billing wizard's steps the docs show, at
// 1024 x 768, over the three-flat association of the wizard's tests: the
// period, the billing type with the preparation's log, the person-months,
// both views of the consumption step, the later steps, the note, the run's
// log and the heating-cost import. Usage: billing_wizard_screenshot FOLDER
#include "../wizardassociation.h"

#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/impcsv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

bool draw(const QDir& folder)
{
    wizardfixture::Association a;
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
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.text(QStringLiteral("Oprava strechy"));
        page->SetFrameOstatne(2);
        page->addExtra();
    }
    save(QStringLiteral("billing-wizard-4b-extraordinary.png"));
    page->SetFrameOstatne(1);
    next();
    save(QStringLiteral("billing-wizard-5-house-totals.png"));
    next();
    next();
    next();
    save(QStringLiteral("billing-wizard-8-note.png"));
    next();
    if (wizard.isVisible())
        save(QStringLiteral("billing-wizard-run-log.png"));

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
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, wizardfixture::Association::at(),
                                    [](const QStringList& args) { return draw(QDir(args[0])); });
}
