// Takes the pictures of the association settings' pages and of the page
// footer editor for the documentation, drawn offscreen over the tests'
// association. Usage: ypxsetup_setup_screenshot FOLDER
#include "setupfixture.h"

#include "ypx/setup/frypxsetup5.h"
#include "ypx/setup/pagesetup.h"
#include "ypx/setup/ypxsetup.h"

#include "common/model/model.h"
#include "common/model/typx.h"
#include "folo/tfolo.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/screenshot.h"

#include <QDir>
#include <QListWidget>

namespace {

bool draw(const QDir& folder)
{
    auto model = setuptest::association();
    // association() leaves these four fields unset, so they are filled here before any window is
    // built over the model.
    model->ypx.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod hájom");
    model->ypx.kod = 7;
    model->ypx.ico = QStringLiteral("42118235");
    model->ypx.dic = QStringLiteral("2023145678");
    // The fixture's book has one entry, id 0, which is the default of both print-outs. This second
    // one takes id 1 and kind -1, the default of neither.
    TAdresa other;
    other.id = 1;
    other.typ = -1;
    other.ulica = QStringLiteral("Štúrova 12");
    other.mesto = QStringLiteral("Levice");
    other.psc = 93401;
    other.ine = QStringLiteral("predseda Ján Novák, tel. 0905 123 456, e-mail predseda@podhajom.sk");
    model->ypx.AddAdresa(other);
    model->pata = std::make_shared<TFolo>();
    model->pata->AddLeftPLine(QStringLiteral("Spoločenstvo vlastníkov bytov Pod hájom, Štúrova 12, Levice"));
    model->pata->AddLeftPLine(QStringLiteral("Vytlačené ##ADATE"));
    model->pata->AddStredPLine(QStringLiteral("##MENO2"));
    model->pata->AddRightPLine(QStringLiteral("Strana ##PG z ##CPG"));
    model->pata->ciaraP = 1;
    // The main form is built over the model and both windows over the main form, so this order of
    // declaration destroys each of them before what it was built on.
    fixtures::FakeMainForm main(*model);

    TYpxSetup dialog(main);
    dialog.resize(760, 560);
    dialog.show();
    // A tab of 0 means the page is taken as SetFrame shows it. Page 5 appears twice, with tabs 1
    // and 2, and so gives two pictures. The number in a file name is the page number.
    const struct {
        int page;
        int tab;
        const char* file;
    } shots[] = {
        {1, 0, "association-settings-1-basic.png"},      {2, 0, "association-settings-2-print-titles.png"},
        {3, 0, "association-settings-3-texts.png"},      {4, 0, "association-settings-4-payments.png"},
        {5, 1, "association-settings-5-billing.png"},    {5, 2, "association-settings-5-billing-order.png"},
        {6, 0, "association-settings-6-import.png"},     {7, 0, "association-settings-7-penalties.png"},
        {9, 0, "association-settings-9-billing-groups.png"}, {10, 0, "association-settings-10-currency.png"},
        {11, 0, "association-settings-11-address-book.png"},
    };
    bool ok = true;
    for (const auto& shot : shots) {
        dialog.SetFrame(shot.page);
        if (shot.tab != 0)
            dialog.findChild<TFrYPXSetup5*>()->SetTab(shot.tab);
        // Rows count from 0, so this selects the second row of the list.
        if (shot.page == 11)
            dialog.findChild<QListWidget*>(QStringLiteral("adrList"))->setCurrentRow(1);
        // saveWindow stands left of the &&, so it runs even when ok is already false: one failed
        // picture does not keep the others from being taken, but the result stays false.
        ok = fixtures::saveWindow(dialog, folder, QString::fromLatin1(shot.file)) && ok;
    }

    TPageSetup footer(main);
    footer.resize(720, 360);
    ok = fixtures::saveWindow(footer, folder, QStringLiteral("page-footer.png")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2023, 6, 20), QTime(10, 0)),
                                    [](const QStringList& folders) { return draw(QDir(folders[0])); });
}
