// Every footer prints within the page: the longest the footer editor takes
// at the footer's own size, and one longer than the page holds below its
// text (three lines of two hundred characters side by side and the page
// number below them, as a data file may bring) smaller as a whole. Printed
// to PDF and read back, for the prescription and the billing statement:
// every word of every line on the paper within the footer's width and
// above the printable bottom, the page number and the print stamp with them.
#include "common/model/model.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "oplex/oplex.h"
#include "printout/billingstatement.h"
#include "printout/furniture.h"
#include "printout/predpisprint.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

// A text of words of the footer's kind, `length` characters long.
QString wordsOf(int length, const QString& first)
{
    const QStringList words = {QStringLiteral("Spoločenstvo"), QStringLiteral("vlastníkov"), QStringLiteral("bytov"),
                               QStringLiteral("Hájová"),       QStringLiteral("12,"),        QStringLiteral("Žilina,"),
                               QStringLiteral("IČO"),          QStringLiteral("42123456,"),  QStringLiteral("účet"),
                               QStringLiteral("SK31"),         QStringLiteral("1100"),       QStringLiteral("0026")};
    QString text = first;
    for (int i = 0; text.size() < length; ++i)
        text += QLatin1Char(' ') + words[i % words.size()];
    return text.left(length).trimmed();
}

// The footer's lines: a row of three lines and the row below them.
struct FooterLines {
    std::array<QString, 3> first;
    std::array<QString, 3> second;
};

void setFooter(TFolo& footer, int kind, const FooterLines& lines)
{
    using Add = void (TFolo::*)(const QString&);
    const Add add[2][3] = {{&TFolo::AddLeftPLine, &TFolo::AddStredPLine, &TFolo::AddRightPLine},
                           {&TFolo::AddLeftVLine, &TFolo::AddStredVLine, &TFolo::AddRightVLine}};
    for (int c = 0; c < 3; ++c) {
        (footer.*add[kind - 1][c])(lines.first[size_t(c)]);
        (footer.*add[kind - 1][c])(lines.second[size_t(c)]);
    }
    footer.dateMode = 3;
}

// The first page of the kind's document printed with the footer.
pdftext::Document printedFooterPage(int kind, const TFolo& footer)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dokument.pdf"));
    bool written = false;
    if (kind == 1) {
        std::unique_ptr<YpxModel> model = fixtures::prescriptionAssociation();
        const double date = fixtures::day(2016, 6, 1);
        fixtures::addEveryBasisPredpis(*model, 0, date, 0);
        SumaCelk2Vsetci(*model);
        const TPredpisPrintData data{model->ypx, model->NajomniciList, model->PredpisyList, model->konstanty.get(),
                                     &footer, 0.0};
        written = printframe::printToPdf(file, [&](TPrintJob& job) { drawPredpis(job, 0, 1, date, data); });
    } else {
        std::unique_ptr<YpxModel> model = fixtures::billingHouse();
        const TStatementData data{*model, &footer, NPrintSetup{false}};
        written = printframe::printToPdf(
            file, [&](TPrintJob& job) { drawBillingStatements(job, 0, 1, fixtures::billingHouseDate(), data); });
    }
    EXPECT_TRUE(written);
    return written ? pdftext::read(file) : pdftext::Document{};
}

// Units of 1/600 inch from the printable area's corner, in points from the
// sheet's corner (the printable area begins 100 units in).
double points(int units) { return (units + 100) * 72.0 / 600.0; }

void expectWithinThePage(int kind, const FooterLines& lines)
{
    TFolo footer;
    setFooter(footer, kind, lines);
    const pdftext::Document pdf = printedFooterPage(kind, footer);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_FALSE(pdf.words.empty());
    const int pages = int(pdf.pages.size());
    const TFooterPlace place = footerPlace(kind);
    const double bottom = points(printframe::a4PrintableSize(600, 600).height());
    QStringList expected;
    for (const std::array<QString, 3>* row : {&lines.first, &lines.second})
        for (const QString& line : *row)
            expected += QString(line)
                            .replace(QStringLiteral("##PG"), QStringLiteral("1"))
                            .replace(QStringLiteral("##CPG"), QString::number(pages))
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    expected += QStringLiteral("Vytlačené:");
    const pdftext::Word* stamp = nullptr;
    for (const pdftext::Word& w : pdf.words[0])
        if (w.text == QStringLiteral("Vytlačené:"))
            stamp = &w;
    ASSERT_TRUE(stamp);
    QStringList found;
    for (const pdftext::Word& w : pdf.words[0]) {
        if (w.box.center().y() <= points(place.top))
            continue;
        EXPECT_GE(w.box.left(), points(300) - 0.5) << w.text.toStdString();
        EXPECT_LE(w.box.right(), points(300 + place.width) + 0.5) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), bottom) << w.text.toStdString();
        // The stamp's date and time after "Vytlačené:"; the rest is the lines.
        if (&w != stamp && std::abs(w.box.top() - stamp->box.top()) < 1.0 && w.box.left() > stamp->box.left())
            continue;
        found += w.text;
    }
    found.sort();
    expected.sort();
    EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Strana 1 z %1").arg(pages)));
}

class FooterOnThePage : public ::testing::TestWithParam<int> {
protected:
    FooterOnThePage() { ypxclock::setFixed(QDateTime(QDate(2016, 7, 7), QTime(10, 30))); }
    ~FooterOnThePage() override { ypxclock::reset(); }
};

} // namespace

TEST_P(FooterOnThePage, TheLongestFooterTheEditorTakesPrintsWithinThePage)
{
    const int kind = GetParam();
    // One line of 255 characters, the most a line holds, and the row with
    // the page number below it.
    const FooterLines lines{{wordsOf(255, QStringLiteral("Prvý")), QString(), QString()},
                            {QStringLiteral("Vypracoval: správca"), QStringLiteral("Tel. 041 123 45 67"),
                             QStringLiteral("Strana ##PG z ##CPG")}};
    TFolo footer;
    setFooter(footer, kind, lines);
    const TFooterRoom room = footerRoom(kind, footer, QStringLiteral("7.7.2016"));
    EXPECT_TRUE(room.fits()) << room.lines << " of " << room.room;
    EXPECT_EQ(room.lines, room.room);
    expectWithinThePage(kind, lines);
}

TEST_P(FooterOnThePage, AFooterLongerThanThePageHoldsPrintsSmallerWithinIt)
{
    const int kind = GetParam();
    const FooterLines lines{{wordsOf(200, QStringLiteral("Ľavý")), wordsOf(200, QStringLiteral("Stredný")),
                             wordsOf(200, QStringLiteral("Pravý"))},
                            {QString(), QString(), QStringLiteral("Strana ##PG z ##CPG")}};
    TFolo footer;
    setFooter(footer, kind, lines);
    // The editor would not take it.
    EXPECT_FALSE(footerRoom(kind, footer, QStringLiteral("7.7.2016")).fits());
    expectWithinThePage(kind, lines);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FooterOnThePage, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Prescription")
                                                                       : std::string("Billing"); });
