// Takes the pictures of the owner windows that docs/ shows: the first page of
// the new-file wizard and of the owner wizard, and every page of the owner
// editor, drawn offscreen over a small association.
// Usage: owner_windows_screenshot FOLDER
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnajsprievodca.h"
#include "ypx/owners/pridajnajomnika.h"

#include <QDir>
#include <QLineEdit>

namespace {

// The address is added first, and the owner's adresaId of 0 repeats its first value. The owner is
// filled through a reference to the record in the model, so nothing has to be stored back.
void fillAssociation(YpxModel& model)
{
    using fixtures::day;
    model.ypx.nazov = QStringLiteral("SVB Pod hájom");
    model.ypx.kod = 1;
    model.ypx.rok = 2016;
    model.ypx.AddAdresa(TAdresa{0, 2, QStringLiteral("Hájová 5"), QStringLiteral("Žilina"), 1001, QString()});
    Najomnik& o = fixtures::addFlatOwner(model, 120302, 1, 12, 3, 2, QStringLiteral("Ján"),
                                         QStringLiteral("Šťastný"), day(2010, 6, 1));
    o.titul = QStringLiteral("Ing.");
    o.datumNar = day(1970, 4, 3);
    o.vs = QStringLiteral("1203");
    o.osoby.fill(3);
    o.vlastnictvo = 1;
    o.vytah = 1;
    o.plochaCP = 72.4f;
    o.plochaUP = 68.1f;
    o.podielVP = 3.25f;
    o.telMobil = QStringLiteral("0905 123 456");
    o.email = QStringLiteral("jan.stastny@example.sk");
    o.banka.bankaIndex = 4;
    // The name starts with the same 1100 that kodBanky holds; change the two together.
    o.banka.bankaMeno = QStringLiteral("1100 - Tatra banka a.s.");
    o.banka.cisloUctu = QStringLiteral("2612345678");
    o.banka.kodBanky = QStringLiteral("1100");
    o.adresaId = 0;
    o.setSpoluB({SpoluB{QStringLiteral("Eva"), QStringLiteral("Šťastná"), day(1972, 1, 2), QStringLiteral("manželka")},
                 SpoluB{QStringLiteral("Ľuboš"), QStringLiteral("Šťastný"), day(2001, 9, 14), QStringLiteral("syn")}});
    o.setVykur({Miestnost{QStringLiteral("Izba"), 18.5f, 5.0f, 471100},
                Miestnost{QStringLiteral("Kuchyňa"), 11.2f, 0.0f, 471101}});
    o.setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.5f, 0.0f, 0}});
}

// True only if all eight pictures were saved: one of each wizard and six of the editor. Each
// window has a block of its own, so it is gone before the next one opens.
bool draw(const QDir& folder)
{
    bool ok = true;

    {
        // Over a model with no owners the wizard is drawn with its sprievodca page, whose ypxName
        // is filled here; page1 is used further down, over the filled model.
        YpxModel empty;
        fixtures::FakeMainForm main(empty);
        TPridajNajomnika wizard(main);
        wizard.show();
        wizard.sprievodca()->ypxName->setText(QStringLiteral("SVB Pod hájom"));
        // saveWindow stands left of the &&, so it runs even when an earlier picture failed; with
        // ok first, one failure would skip all the later pictures.
        ok = fixtures::saveWindow(wizard, folder, QStringLiteral("novy-subor-sprievodca.png")) && ok;
    }

    YpxModel model;
    fillAssociation(model);
    fixtures::FakeMainForm main(model);
    // Index 0 is the only owner, selected before the editor is built over the same main form.
    main.selectOwner(0);
    {
        TPridajNajomnika wizard(main);
        wizard.show();
        wizard.page1()->EditMeno->setText(QStringLiteral("Mária"));
        wizard.page1()->EditPriezvisko->setText(QStringLiteral("Horváthová"));
        wizard.page1()->EditBytu->setText(QStringLiteral("14"));
        wizard.page1()->EditPoschodie->setText(QStringLiteral("3"));
        wizard.page1()->EditVchod->setText(QStringLiteral("2"));
        ok = fixtures::saveWindow(wizard, folder, QStringLiteral("karta-vlastnika-sprievodca.png")) && ok;
    }
    {
        TEditOsUdaje editor(main);
        editor.show();
        for (int page = 1; page <= 6; ++page) {
            // One editor serves all the pages, so the page is switched before each picture: page 1
            // goes to editacia-udajov-1.png, page 6 to editacia-udajov-6.png.
            editor.SetFrame(page);
            ok = fixtures::saveWindow(editor, folder, QStringLiteral("editacia-udajov-%1.png").arg(page)) && ok;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2016, 5, 20), QTime(10, 0)),
                                    [](const QStringList& folders) { return draw(QDir(folders[0])); });
}
