// Draws the payment import offscreen with a statement of three credits, the
// first one on screen: import_screenshot FILE.png
#include "ypx/owners/paymentimportwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/fixtures/statementfile.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/text/shortstringlist.h"
#include "common/ui/filedialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Everything lives on the stack in the order it is needed, the model before the main form and the
// form before the window, so each is destroyed after what was built over it.
bool draw(const QString& picture)
{
    YpxModel model;
    model.ypx.rok = 2016;
    model.ypx.kod = 7;
    model.ypx.hlavnaMena = 1;
    model.ypx.masky = std::make_shared<TShortStringList>();
    // Ten places, like the symbols below: in 0000000312 the vv gives entrance 03 and the bb flat
    // 12, which is the first owner.
    model.ypx.masky->Add(QStringLiteral("000000vvbb"));
    const char* const names[][2] = {{"Mária", "Kováčová"}, {"Ján", "Štefánik"}};
    for (int i = 0; i < 2; ++i) {
        Najomnik& owner = fixtures::addOwner(model.NajomniciList, uint32_t(512 + i), 1);
        owner.cisloBytu = 12;
        // Both owners have flat 12, so only the entrance, 3 or 2, tells them apart.
        owner.vchod = 3 - i;
        owner.meno = QString::fromUtf8(names[i][0]);
        owner.priezvisko = QString::fromUtf8(names[i][1]);
        owner.pozicia = i;
        fixtures::addAccount(model.PlatbyList, uint32_t(512 + i));
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vypis.gpc"));
    {
        std::vector<fixtures::StatementItem> items(3);
        const int days[] = {2, 4, 9};
        for (int i = 0; i < 3; ++i) {
            items[std::size_t(i)].centy = 8640 + 1000 * i;
            // Gives 0000000312, 0000000313 and 0000000314; only the first names a flat that is in
            // the model.
            items[std::size_t(i)].vs = QStringLiteral("00000003%1").arg(12 + i, 2, 10, QLatin1Char('0'));
            items[std::size_t(i)].ss = QStringLiteral("0000000000");
            items[std::size_t(i)].datum = QDate(2016, 3, days[i]);
            items[std::size_t(i)].text = QStringLiteral("KOVACOVA MARIA");
        }
        // The end of this block destroys out, which flushes and closes the file; a window reading
        // it earlier could find it incomplete.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(fixtures::statementFile(1, QDate(2016, 3, 1), QDate(2016, 3, 31), items));
    }

    fixtures::FakeMainForm main(model);
    TImportPenvo window(main);
    filedialogs::Scripted chosen;
    // The choice is laid down before prepareBank, so that a file dialog has its answer ready.
    chosen.choose(file);
    window.prepareBank(1);
    window.show();
    window.adjustSize();
    return fixtures::saveWindow(window, picture);
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2016, 4, 5), QTime(10, 0)),
                                    [](const QStringList& files) { return draw(files[0]); });
}
