// The prescription list and the owner list: rows, page sums and the house
// total against the stored prescriptions, pages by entrance, the refused
// date, and a list printed to PDF and read back.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/ownerlist.h"
#include "printout/predpislist.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

// Lays the prescription list and the owner list out on recorded pages and compares their texts
// with what the fixture house stores. Each test builds its own ListHouse, which lends its model
// and footer to the drawing functions. Expected amounts are turned into text by money(), and
// printed sums are found again through their label by amountsAfter. The refused date goes through
// PrintPredpZoznam with scripted dialogs, and one list goes through a real PDF. Flat 4 has no row
// in the prescription list, so the loops over flats leave it out there.
const QString kDay = QStringLiteral("1.1.2016");

using printedfigures::money;

// Owns everything a list is drawn from. The model sits in a unique_ptr, so a house cannot be
// copied, and the footer's date mode 1 puts a stamp with the date on the pages.
struct ListHouse {
    explicit ListHouse(int owners) : model(fixtures::prescriptionHouse(owners)) { footer.dateMode = 1; }
    // The result holds the address of this house's footer, so the house must outlive any use of
    // it.
    THouseListData data() const { return THouseListData{model->ypx, model->NajomniciList, model->PredpisyList, &footer}; }
    // The date must be a real one: the result of parse is used unchecked. The test with 31.2.2016
    // therefore goes through PrintPredpZoznam and not through here.
    std::vector<TRecordedPage> list(const TSetPrint& options, const QString& date = kDay) const
    {
        const THouseListData d = data();
        return printframe::layOut([&](TPrintJob& job) {
            drawPredpisList(job, options, *tdate::parse(date), date, QStringLiteral("Podpis"), d);
        });
    }
    std::vector<TRecordedPage> owners(const TSetPrint& options) const
    {
        return printframe::layOut([&](TPrintJob& job) {
            drawOwnerList(job, options, QStringLiteral("Podpis"), model->ypx, model->NajomniciList, &footer);
        });
    }
    // The total of the flat's prescription of 1.1.2016 (the last one of the day).
    double total(int flat) const
    {
        // Stays -1 when the flat has no prescription that day, a value no real total would be
        // taken for.
        double t = -1.0;
        // There is no break, so the last match in the list wins. Flat 8, with id 40008, has two
        // prescriptions that day, and the second, 2 * 18 + 7.5 = 43.5, is returned. sameDay lets
        // one with a time of day count as well.
        for (const auto& p : model->PredpisyList)
            if (p->id == uint32_t(40000 + flat) && tdate::sameDay(p->datum, day(2016, 1, 1)))
                t = p->celkom;
        return t;
    }
    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

// The amounts that follow a label on the pages ("Spolu:"), read from the
// texts on the label's line.
std::vector<QString> amountsAfter(const std::vector<TRecordedPage>& pages, const QString& label)
{
    // The label must match as a whole, so "Spolu:" does not pick up "Spolu za dom:". Every amount
    // at the label's exact y is taken, so a result of size one means both that the label stands
    // there once with an amount and that its line holds a single one.
    std::vector<QString> out;
    for (const TRecordedPage& page : pages)
        for (const TRecordedOp& op : page.ops)
            if (op.kind == TRecordedOp::Text && op.text == label)
                for (const TRecordedOp& other : page.ops)
                    if (other.kind == TRecordedOp::Text && other.y == op.y && other.text.endsWith(QStringLiteral(" €")))
                        out.push_back(other.text);
    return out;
}

} // namespace

TEST(PredpisList, RowsPageSumsAndHouseTotalAgreeWithTheStoredPrescriptions)
{
    // Enough owners to need a second page, without which adding up page sums would prove little.
    const ListHouse house(60);
    const std::vector<TRecordedPage> pages = house.list(TSetPrint{});
    ASSERT_GE(pages.size(), 2u);
    const QStringList texts = recordedpages::texts(pages);
    double house_total = 0.0;
    for (int flat = 1; flat <= 60; ++flat) {
        const double t = house.total(flat);
        if (flat == 4) {
            // The list compares whole texts, so the owners 40 to 49 are not mistaken for owner 4.
            EXPECT_FALSE(texts.contains(QStringLiteral("Meno Vlastník 4")));
            continue;
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("Meno Vlastník %1").arg(flat))) << flat;
        EXPECT_TRUE(texts.contains(money(t))) << flat;
        house_total += t;
    }
    // Flat 8's second prescription of the day is the one listed; flat 6's
    // of 14:00 counts for the day.
    EXPECT_TRUE(texts.contains(money(2 * 18.0 + 7.5)));
    EXPECT_EQ(texts.count(QStringLiteral("Meno Vlastník 8")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Sumár predpisov záloh a poplatkov")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Platnosť od:1.1.2016")));

    // The page sums add up to the house total, which closes the list.
    double sums = 0.0;
    // The last two characters, the space and the euro sign, are cut off before the number is read.
    // The sums must be each page's own: running totals would add up to more than the house total.
    for (const QString& s : amountsAfter(pages, QStringLiteral("Spolu:")))
        sums += numfmt::toDouble(s.chopped(2));
    EXPECT_NEAR(sums, house_total, 1e-6);
    const std::vector<QString> total = amountsAfter(pages, QStringLiteral("Spolu za dom:"));
    // The house total may stand in the list only once, not at the foot of each page.
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0], money(house_total));
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].find(QStringLiteral("- %1 -").arg(i + 1))) << i;
}

TEST(PredpisList, SplitByEntrancesEachEntranceOnItsOwnPages)
{
    // Owners 1 to 6 belong to entrance 1 and 7 to 9 to entrance 2. All nine would not fill a page,
    // so the second page comes from the split alone.
    const ListHouse house(9);
    TSetPrint options;
    options.byEntrance = true;
    const std::vector<TRecordedPage> pages = house.list(options);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].find(QStringLiteral(" 1")));
    EXPECT_TRUE(pages[1].find(QStringLiteral(" 2")));
    EXPECT_TRUE(pages[0].find(QStringLiteral("Meno Vlastník 6")));
    EXPECT_FALSE(pages[0].find(QStringLiteral("Meno Vlastník 7")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("Meno Vlastník 9")));
    // Each entrance ends with its own sum; the house total on the last page.
    EXPECT_EQ(amountsAfter({pages[0]}, QStringLiteral("Spolu:")).size(), 1u);
    EXPECT_EQ(amountsAfter({pages[1]}, QStringLiteral("Spolu:")).size(), 1u);
    EXPECT_EQ(amountsAfter({pages[1]}, QStringLiteral("Spolu za dom:")).size(), 1u);
}

TEST(PredpisList, DayWithoutPrescriptionsAndADateThatIsNone)
{
    const ListHouse house(5);
    // The day after the prescriptions: the list is still one numbered page with both sums at zero,
    // but without its title.
    const std::vector<TRecordedPage> pages = house.list(TSetPrint{}, QStringLiteral("2.1.2016"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(pages[0].find(QStringLiteral("Sumár predpisov záloh a poplatkov")));
    EXPECT_EQ(amountsAfter(pages, QStringLiteral("Spolu:")), std::vector<QString>{money(0.0)});
    EXPECT_EQ(amountsAfter(pages, QStringLiteral("Spolu za dom:")), std::vector<QString>{money(0.0)});
    EXPECT_TRUE(pages[0].find(QStringLiteral("- 1 -")));

    // Both objects take the place of the real windows while they are in scope, so they must exist
    // before the call.
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    // 31.2.2016 has the form of a date but names no day. It has to end in a single message that
    // quotes it.
    PrintPredpZoznam(nullptr, printframe::kPrint, TSetPrint{}, QStringLiteral("31.2.2016"), QString(), house.data());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("31.2.2016")));
    EXPECT_TRUE(files.requests().empty()) << "refused before anything is asked";
}

TEST(PredpisList, PrintedToPdfReadsBack)
{
    const ListHouse house(12);
    // The directory and the file in it go when this object does, so the file has to be read within
    // the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sumar.pdf"));
    const THouseListData d = house.data();
    ASSERT_TRUE(printframe::printToPdf(file, [&](TPrintJob& job) {
        drawPredpisList(job, TSetPrint{}, day(2016, 1, 1), kDay, QStringLiteral("Podpis"), d);
    }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    // The checks below read the first page only, so all twelve owners have to fit on it.
    ASSERT_EQ(pdf.pages.size(), 1);
    const QString text = pdf.pages[0];
    double total = 0.0;
    for (int flat = 1; flat <= 12; ++flat)
        if (flat != 4) {
            EXPECT_TRUE(text.contains(money(house.total(flat)))) << flat;
            total += house.total(flat);
        }
    EXPECT_TRUE(text.contains(QStringLiteral("Spolu za dom:")));
    EXPECT_TRUE(text.contains(money(total)));
    EXPECT_TRUE(text.contains(QStringLiteral("040001-001")));
}

TEST(OwnerList, EveryOwnerOnceUnderItsOwnTitleWithoutEmptyDateLine)
{
    const ListHouse house(60);
    const std::vector<TRecordedPage> pages = house.owners(TSetPrint{});
    ASSERT_GE(pages.size(), 2u);
    const QStringList texts = recordedpages::texts(pages);
    // Flat 4 is not left out here: this list shows owners, whether or not they have a
    // prescription.
    for (int flat = 1; flat <= 60; ++flat)
        EXPECT_EQ(texts.count(QStringLiteral("Meno Vlastník %1").arg(flat)), 1) << flat;
    EXPECT_TRUE(texts.contains(QStringLiteral("Zoznam vlastníkov")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Sumár predpisov záloh a poplatkov")));
    // The date would follow the label in the same text, as in "Platnosť od:1.1.2016", so the
    // search is for a partial match; a whole-text search would miss the line and pass wrongly.
    EXPECT_FALSE(recordedpages::find(pages, QStringLiteral("Platnosť od:"), true).op);
    EXPECT_TRUE(texts.contains(QStringLiteral("Dátum")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Podpis")));
    // Every page ends with its number and the stamp.
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].find(QStringLiteral("- %1 -").arg(i + 1))) << i;
        EXPECT_TRUE(pages[i].find(QStringLiteral("Vytlačené: "), true)) << i;
    }
}

TEST(OwnerList, SplitByEntrancesNoPageHoldsAHeaderAlone)
{
    // Row heights chosen so that entrance 1 fills its first page exactly.
    for (double millimetres : {-1.0, 7.9, 12.0, 25.0}) {
        const ListHouse house(30);
        TSetPrint options;
        options.byEntrance = true;
        options.rowHeight = millimetres;
        const std::vector<TRecordedPage> pages = house.owners(options);
        // A page without any owner's name would be a heading left alone, which can happen when an
        // entrance's last row ends exactly at the foot of a page.
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(recordedpages::find({pages[i]}, QStringLiteral("Meno Vlastník"), true).op)
                << millimetres << " page " << i;
        // The last owner has to be on the last page, so no page may follow the end of the list.
        EXPECT_TRUE(pages.back().find(QStringLiteral("Meno Vlastník 30")));
    }
    // An empty list: one page with only the stamp.
    const ListHouse empty(0);
    const std::vector<TRecordedPage> pages = empty.owners(TSetPrint{});
    ASSERT_EQ(pages.size(), 1u);
    // One text in all: neither column titles nor a page number are printed.
    EXPECT_EQ(recordedpages::texts(pages).size(), 1);
}
