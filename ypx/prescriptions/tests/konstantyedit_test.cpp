#include "ypx/prescriptions/konstantyedit.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace konstantyedit {

TEST(KonstantyEdit, ValuesAsTyped)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"", 0.0}, {"  ", 0.0}, {"-2,25", -2.25}, {"12a", std::nullopt}, {"1,5,5", std::nullopt},
        {"2,50", 2.5}, {"1 200,5", 1200.5}, {"1.200,5", std::nullopt},
    };
    // The same on a desktop in the C locale, where a comma groups thousands
    // ("2,50" was 250).
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        for (const Case& c : cases)
            EXPECT_EQ(readValue(QString::fromUtf8(c.text)), c.value) << c.text << " " << desktop.name().toStdString();
    }
    QLocale::setDefault(before);
    EXPECT_EQ(valueText(0.5), QStringLiteral("0,5"));

    // "1.000" is a thousand to a Slovak reader: never a constant of 1, and
    // the person is told how to write it. The table's own text of 1,125 on
    // a desktop with a decimal point still reads.
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        for (const char* typed : {"1.000", "2.500", "10.000"}) {
            EXPECT_EQ(readValue(QString::fromUtf8(typed)), std::nullopt) << typed << " " << desktop.name().toStdString();
            EXPECT_TRUE(refusedReason(QString::fromUtf8(typed)).contains(QStringLiteral("nie je jednoznačné"))) << typed;
        }
        EXPECT_EQ(readValue(valueText(1.125)), 1.125) << desktop.name().toStdString();
        EXPECT_TRUE(refusedReason(QStringLiteral("12a")).isEmpty());
    }
    QLocale::setDefault(before);
    auto model = fixtures::prescriptionAssociation();
    TKonstanty work = *model->konstanty;
    const double kept = work.skupiny[0].konstanty[0].hodnota;
    const TakeOverResult refused =
        takeOver(work, 0, {{work.skupiny[0].konstanty[0].nazov, QStringLiteral("1.000")}, {work.skupiny[0].konstanty[1].nazov, valueText(work.skupiny[0].konstanty[1].hodnota)}});
    EXPECT_EQ(refused.badRows, std::vector<int>{0});
    ASSERT_EQ(refused.badReasons.size(), 1u);
    EXPECT_TRUE(refused.badReasons[0].startsWith(QStringLiteral("„1.000“ v poli „Hodnota“ nie je jednoznačné")));
    EXPECT_DOUBLE_EQ(work.skupiny[0].konstanty[0].hodnota, kept);
}

TEST(KonstantyEdit, EveryRowIsTakenOverAndOnlyNewRowsAddConstants)
{
    auto model = fixtures::prescriptionAssociation();
    TKonstanty work = *model->konstanty;
    // Both rows edited (wherever the cursor was), two new rows of which one
    // does not read.
    const std::vector<Row> rows = {
        {QStringLiteral("Fond opráv domu"), QStringLiteral("0,75")},
        {QStringLiteral("Výťah"), QStringLiteral("3.5")},
        {QStringLiteral("Voda"), QStringLiteral("2,1")},
        {QStringLiteral("Teplo"), QStringLiteral("x")},
    };
    const TakeOverResult result = takeOver(work, 0, rows);
    EXPECT_EQ(result.badRows, std::vector<int>{3});
    EXPECT_EQ(result.added, 1);
    const auto& k = work.skupiny[0].konstanty;
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].nazov, QStringLiteral("Fond opráv domu"));
    EXPECT_DOUBLE_EQ(k[0].hodnota, 0.75);
    EXPECT_EQ(k[0].id, 7);
    EXPECT_DOUBLE_EQ(k[1].hodnota, 3.5);
    EXPECT_EQ(k[2].nazov, QStringLiteral("Voda"));
    EXPECT_EQ(k[2].id, 9) << "a new id";
    // A new row that does not read holds back the new rows after it.
    TKonstanty held = *model->konstanty;
    const TakeOverResult stopped = takeOver(held, 0, {rows[0], rows[1], rows[3], rows[2]});
    EXPECT_EQ(stopped.badRows, std::vector<int>{2});
    EXPECT_EQ(stopped.added, 0);
    // Taking the same rows over again adds nothing twice.
    const std::vector<Row> again = {rows[0], rows[1], {QStringLiteral("Voda"), QStringLiteral("2,1")}};
    EXPECT_EQ(takeOver(work, 0, again).added, 0);
    EXPECT_EQ(work.skupiny[0].konstanty.size(), 3u);

    // A bad value of an existing constant keeps the value, takes the name.
    takeOver(work, 0, {{QStringLiteral("Fond"), QStringLiteral("abc")}});
    EXPECT_EQ(k[0].nazov, QStringLiteral("Fond"));
    EXPECT_DOUBLE_EQ(k[0].hodnota, 0.75);
}

TEST(KonstantyEdit, LinkedConstantsAreKeptAndApplyingReprices)
{
    auto model = fixtures::prescriptionAssociation();
    EXPECT_EQ(constantUse(*model->konstanty, 0, 0, model->PredpisyList), 0);
    EXPECT_EQ(constantUse(*model->konstanty, 0, 1, model->PredpisyList), -1);
    EXPECT_EQ(groupUse(*model->konstanty, 0, model->PredpisyList), 0);
    EXPECT_EQ(constantUsedMessage(*model->PredpisyList.Items(0)),
              QStringLiteral("Označená konštanta je použitá [predpis pre ID: 010101-001 platnosť od: 01.01.2016] "
                             "Konštanta nebola vymazaná !!!"));
    EXPECT_EQ(groupExistsMessage(QStringLiteral("Ceny"), false),
              QStringLiteral("Skupina konštánt s názvom \"Ceny\" už existuje. Nie je možné pridať skupinu s rovnakým "
                             "názvom."));
    EXPECT_TRUE(groupNameExists(*model->konstanty, QStringLiteral("Ceny")));
    EXPECT_FALSE(groupNameExists(*model->konstanty, QStringLiteral("ceny")));

    TKonstanty work = *model->konstanty;
    work.skupiny[0].konstanty[0].hodnota = 1.0;
    apply(*model, work);
    EXPECT_DOUBLE_EQ(model->konstanty->skupiny[0].konstanty[0].hodnota, 1.0);
    // Novák's area item (50.5 m2) now holds 50.50 and prescribes it.
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(2)->skupiny[0].polozky[0].suma, 50.5);
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(2)->celkom, 76.0);
    EXPECT_DOUBLE_EQ(model->PlatbyList.Items(0)->mesiace[11].predpis, 76.0);
    EXPECT_DOUBLE_EQ(model->PlatbyList.Items(1)->mesiace[0].predpis, 65.5);
}

} // namespace konstantyedit
