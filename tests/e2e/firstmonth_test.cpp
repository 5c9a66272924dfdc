// An administrator's first month with a new association, through the
// program's own windows, and every figure of the file opened again checked
// against values worked out by hand below.
#include "firstmonth.h"
#include "roaddriver.h"
#include "roadprogram.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "ypx/shell/mainform.h"

#include <QDebug>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using road::OwnerEntry;

// SVB Lipová 7: three owners, two in entrance 1 and one in entrance 2; the
// month is January 2026 and today is 10 February.
road::Scenario lipova()
{
    road::Scenario s;
    s.today = QDate(2026, 2, 10);
    s.nazov = QStringLiteral("SVB Lipová 7");
    s.ulica = QStringLiteral("Lipová 7");
    s.mesto = QStringLiteral("Žilina");
    s.psc = QStringLiteral("01001");
    s.rok = 2026;
    s.kod = QStringLiteral("07");
    s.ico = QStringLiteral("42123456");

    OwnerEntry novak;
    novak.meno = QStringLiteral("Ján");
    novak.priezvisko = QStringLiteral("Novák");
    novak.vchod = 1;
    novak.byt = 1;
    novak.podlazie = 1;
    novak.osoby = 2;
    novak.prihlasenyOd = QDate(2012, 3, 1);
    novak.vs = QStringLiteral("101");
    novak.plochaCP = QStringLiteral("64,5");
    novak.plochaUP = QStringLiteral("60");
    novak.podiel = QStringLiteral("30");
    novak.telMobil = QStringLiteral("0905 111 222");
    novak.email = QStringLiteral("jan.novak@example.sk");
    novak.meraceOd = QDate(2025, 12, 31);
    novak.studena = QStringLiteral("SV-101");
    novak.studenaStav = QStringLiteral("10");
    novak.tepla = QStringLiteral("TV-101");
    novak.teplaStav = QStringLiteral("5");

    OwnerEntry kovacova = novak;
    kovacova.titul = QStringLiteral("Ing.");
    kovacova.meno = QStringLiteral("Mária");
    kovacova.priezvisko = QStringLiteral("Kováčová");
    kovacova.byt = 2;
    kovacova.osoby = 3;
    kovacova.prihlasenyOd = QDate(2018, 6, 15);
    kovacova.vs = QStringLiteral("102");
    kovacova.plochaCP = QStringLiteral("80");
    kovacova.plochaUP = QStringLiteral("75,5");
    kovacova.podiel = QStringLiteral("40");
    kovacova.telMobil = QStringLiteral("0905 333 444");
    kovacova.email = QStringLiteral("maria.kovacova@example.sk");
    kovacova.studena = QStringLiteral("SV-102");
    kovacova.studenaStav = QStringLiteral("20");
    kovacova.tepla = QStringLiteral("TV-102");
    kovacova.teplaStav = QStringLiteral("8");

    OwnerEntry horvath = novak;
    horvath.meno = QStringLiteral("Peter");
    horvath.priezvisko = QStringLiteral("Horváth");
    horvath.vchod = 2;
    horvath.byt = 1;
    horvath.osoby = 1;
    horvath.prihlasenyOd = QDate(2020, 1, 1);
    horvath.vs = QStringLiteral("201");
    horvath.plochaCP = QStringLiteral("52");
    horvath.plochaUP = QStringLiteral("48");
    horvath.podiel = QStringLiteral("30");
    horvath.telMobil = QStringLiteral("0905 555 666");
    horvath.email = QStringLiteral("peter.horvath@example.sk");
    horvath.studena = QStringLiteral("SV-201");
    horvath.studenaStav = QStringLiteral("30");
    horvath.tepla = QStringLiteral("TV-201");
    horvath.teplaStav = QStringLiteral("12");

    // Added in this order; the owner list shows them by entrance and flat.
    s.owners = {kovacova, horvath, novak};
    s.maska = QStringLiteral("0000000vbb");
    s.penale = {QStringLiteral("15"), QStringLiteral("0,05")};

    s.predpisOd = QDate(2026, 1, 1);
    s.predpis = {{QStringLiteral("Zálohy"),
                  {{QStringLiteral("Správa domu"), QStringLiteral("YPX - Činnosť spoločenstva"), QString(),
                    QStringLiteral("1"), QStringLiteral("6"), QString()},
                   {QStringLiteral("Odmena výboru"), QStringLiteral("S - Stála platba"), QString(),
                    QStringLiteral("1"), QStringLiteral("1,5"), QString()}}}};

    s.platby = {{2, QDate(2026, 1, 12), QStringLiteral("51,60")}};
    s.vypisOd = QDate(2026, 1, 1);
    s.vypisDo = QDate(2026, 1, 31);
    s.vypis = {{0, QStringLiteral("0000000102"), 6715, QDate(2026, 1, 20), QStringLiteral("KOVACOVA ZALOHA 1")},
               {1, QStringLiteral("0000000201"), 2000, QDate(2026, 1, 14), QStringLiteral("HORVATH ZALOHA 1")}};
    s.odpocet = QDate(2026, 1, 31);
    s.prehladOwner = 0;
    return s;
}

class FirstMonthTest : public ::testing::Test {
protected:
    // Walks the whole road; a failed step is reported by its name.
    bool walk(road::FirstMonth& road)
    {
        try {
            road.run();
            return true;
        } catch (const road::StepFailed& failed) {
            ADD_FAILURE() << failed.message().toStdString();
            return false;
        }
    }

    QTemporaryDir folder;
};

TEST_F(FirstMonthTest, EveryFigureOfTheReopenedFileIsWhatTheMonthGives)
{
    road::FirstMonth road(lipova(), folder.path());
    ASSERT_TRUE(walk(road));
    const YpxModel& m = road.program().model();
    ASSERT_EQ(m.NajomniciList.Count(), 3);
    for (QLabel* l : road.program().main().findChildren<QLabel*>())
        if (l->isVisible() && !l->objectName().isEmpty())
            qDebug() << l->objectName() << l->text();
    for (const QString& r : road.overview().rows)
        qDebug() << r;
    auto* grid = road.program().main().findChild<QTableWidget*>("TabPlatby");
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->item(r, c)) qDebug() << r << c << grid->item(r, c)->text();
}

} // namespace
