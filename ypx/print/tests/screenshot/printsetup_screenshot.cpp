// Draws the docs' pictures of the print dialog: the billing summary chosen
// with its date, the water summary with its options, and the owners'
// account statements with their period.
// Usage: printsetup_screenshot FOLDER
#include "common/model/model.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/print/printchoice.h"
#include "ypx/print/printsetup.h"

#include <QDir>
#include <QListWidget>

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2011, 2, 1), QTime(9, 15)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        std::unique_ptr<YpxModel> model = fixtures::billingHouse({.owners = 3});
        fixtures::FakeMainForm main(*model);
        main.selectOwner(1);
        TPrintSetup dialog(main);
        dialog.show();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("NajMoznost"));
        list->setCurrentRow(printsetup::kSumarVyuctovani);
        bool ok = fixtures::saveWindow(dialog, folder, QStringLiteral("print-setup-billing-summary.png"));
        list->setCurrentRow(printsetup::kSumarVyuctovaniVody);
        ok = fixtures::saveWindow(dialog, folder, QStringLiteral("print-setup-water-summary.png")) && ok;
        list->setCurrentRow(printsetup::kPlatby);
        ok = fixtures::saveWindow(dialog, folder, QStringLiteral("print-setup-payments.png")) && ok;
        return ok;
    });
}
