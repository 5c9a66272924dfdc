// The house's billing list and billing sheet of billings the billing engine
// has computed: every balance and every cell read back against the billing
// records (from a printed PDF and from the laid-out pages), the sums, the
// pages split by entrances, the columns' identity, the year entries and the
// messages before a job.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/billingdate.h"
#include "printout/billinglist.h"
#include "printout/billingsheet.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "printout/sheetcolumns.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The billing sheet's cells hold bare figures with two decimals, while the billing list prints
// amounts in the form that `money` gives.
QString plain(double value) { return numfmt::formatFloat(QStringLiteral("0.00"), value); }
using printedfigures::money;

// A house with computed billings and the footer that the print-outs need. The list and the sheet
// are laid out from the model as it stands at the call, so a test may change billings first and
// lay them out afterwards.
struct ListsHouse {
    explicit ListsHouse(int owners = 6)
    {
        fixtures::BillingHouseOptions options;
        options.owners = owners;
        model = fixtures::billingHouse(options);
        footer.dateMode = 0;
    }
    // Looks the billing up by both parts of the owner's identity, not by its place in the list, so
    // the two lists need not be in the same order. It returns the record itself, which lets a test
    // change it even through a const house.
    Predpis& billing(int owner) const
    {
        const Najomnik& o = *model->NajomniciList.Items(owner);
        for (const auto& b : model->VyuctovaniaList)
            if (b->id == o.id && b->idPor == o.idPor)
                return *b;
        // A house without the expected billing is a fault of the test data; the exception fails
        // the test at once, where a null would have to be checked by every caller.
        throw std::runtime_error("no billing");
    }
    std::vector<TRecordedPage> list(const TSetPrint& options, double date = fixtures::billingHouseDate()) const
    {
        const TBillingListData data{*model, &footer};
        return printframe::layOut(
            [&](TPrintJob& job) { drawBillingList(job, options, date, QStringLiteral("Podpis"), data); });
    }
    // An empty page size leaves the choice to the layout. The resolution is fixed at 600 dpi on
    // both axes, which the check against the A4 area in the last test counts on.
    std::vector<TRecordedPage> sheet(QSize page = QSize()) const
    {
        const TBillingSheetData data{*model, &footer};
        return printframe::layOut(
            [&](TPrintJob& job) { drawBillingSheet(job, fixtures::billingHouseDate(), data); }, 600, 600, page);
    }
    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

// Prints a document, list or sheet alike, to a PDF and reads it back. The directory is removed
// with its content on return, so the file has to be read before the function ends.
pdftext::Document printedList(const printframe::TDocument& document)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zoznam.pdf"));
    EXPECT_TRUE(printframe::printToPdf(file, document));
    return pdftext::read(file);
}

} // namespace

TEST(BillingDate, DaysAndYearEntries)
{
    // A year entry is stored as the negative year, "Rok 2010" as -2010.0, while a day is a
    // positive date value. The sign alone keeps the two apart in one number.
    EXPECT_EQ(billingDateOf(QStringLiteral("Rok 2010")), std::optional<double>(-2010.0));
    EXPECT_EQ(billingDateOf(QStringLiteral("15.3.2011")), std::optional<double>(fixtures::day(2011, 3, 15)));
    // A year entry without its year and a word that is no date both give no value, which callers
    // can tell from a real date.
    EXPECT_FALSE(billingDateOf(QStringLiteral("Rok")));
    EXPECT_FALSE(billingDateOf(QStringLiteral("zajtra")));
    EXPECT_EQ(billingDateText(-2010.0), QStringLiteral("Rok 2010"));
    // The day minus a year stands for, as a date list would pass it.
    EXPECT_EQ(billingDateText(*billingDateOf(tdate::format(-2016.0))), QStringLiteral("Rok 2016"));
    EXPECT_EQ(billingDateText(fixtures::day(2011, 3, 15)), QStringLiteral("15.3.2011"));
}

TEST(BillingList, EveryBalanceAndTheHouseTotalsReadBackFromThePdf)
{
    const ListsHouse house;
    const TBillingListData data{*house.model, &house.footer};
    const pdftext::Document pdf = printedList([&](TPrintJob& job) {
        drawBillingList(job, TSetPrint{}, fixtures::billingHouseDate(), QStringLiteral("Podpis"), data);
    });
    ASSERT_TRUE(pdf.loaded);
    // The six owners of the default house fit on one page, so all the texts below are looked for
    // on it.
    ASSERT_EQ(pdf.pages.size(), 1);
    const QString text = pdf.pages[0];
    double over = 0.0;
    double arrears = 0.0;
    for (int i = 0; i < house.model->NajomniciList.Count(); ++i) {
        const Najomnik& owner = *house.model->NajomniciList.Items(i);
        // The expected sums are built from the billing records themselves. A negative balance is
        // an arrear, the rest are overpayments, and the two are never set off against each other.
        const double balance = house.billing(i).zostatok;
        (balance < 0 ? arrears : over) += balance;
        EXPECT_TRUE(text.contains(owner.meno + QLatin1Char(' ') + owner.priezvisko)) << i;
        // The owner's id is padded with zeros to six digits, so id 1 prints as "000001-001".
        EXPECT_TRUE(text.contains(QStringLiteral("%1-001").arg(owner.id, 6, 10, QLatin1Char('0')))) << i;
        EXPECT_TRUE(text.contains(money(balance))) << i << " " << balance;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Sumár vyúčtovaní domu - Rok 2010")));
    EXPECT_TRUE(text.contains(QStringLiteral("Platnosť od:15.3.2011")));
    EXPECT_TRUE(text.contains(QStringLiteral("Preplatky spolu za dom:")));
    // The arrears are added up with their sign, so this sum is expected on the page as a negative
    // amount.
    EXPECT_TRUE(text.contains(money(over)));
    EXPECT_TRUE(text.contains(money(arrears)));
    // The page number "- 1 -" (the reader drops the blanks around the digit).
    EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QStringLiteral("-1-")));
}

TEST(BillingList, EntrancesOnPagesOfTheirOwnWithTheirSubtotals)
{
    const ListsHouse house;
    TSetPrint options;
    options.byEntrance = true;
    const std::vector<TRecordedPage> pages = house.list(options);
    // The house has two entrances, and each gets a page although all its owners would fit on one.
    ASSERT_EQ(pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        const QStringList texts = recordedpages::texts(pages[size_t(p)]);
        EXPECT_TRUE(texts.contains(QStringLiteral("Preplatky spolu:"))) << p;
        // Index 0 is entrance 1 on page 1, so one number serves for both the heading and the page
        // number.
        EXPECT_TRUE(texts.contains(QStringLiteral("Hájová - vyúčtovanie %1").arg(p + 1))) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral("- %1 -").arg(p + 1))) << p;
    }
    // The totals for the whole house come after the last entrance, with "za dom" in the label to
    // set them apart from the entrance's own.
    EXPECT_TRUE(recordedpages::texts(pages[1]).contains(QStringLiteral("Nedoplatky spolu za dom:")));
}

// With 70 owners the list needs several pages. The sums printed at the foot of the pages are read
// back and added up; a row lost or counted twice at a page break would make them differ from the
// sum of the billings.
TEST(BillingList, LongListRunsOverPagesAndTheirSumsMakeTheHouseTotal)
{
    const ListsHouse house(70);
    const std::vector<TRecordedPage> pages = house.list(TSetPrint{});
    ASSERT_GE(pages.size(), 2u);
    double over = 0.0;
    for (int i = 0; i < house.model->NajomniciList.Count(); ++i)
        over += std::max(0.0, house.billing(i).zostatok);
    double pageSums = 0.0;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Every page of rows ends with its sums.
        const TRecordedOp* label = pages[p].find(QStringLiteral("Preplatky spolu:"));
        // Only the last page may lack the line of sums, as it may hold nothing but the house
        // totals.
        ASSERT_TRUE(label || p + 1 == pages.size()) << p;
        // The amount is the text at the same height as its label. Its last two characters, the
        // unit, are cut off so that the number can be read.
        if (label)
            for (const TRecordedOp* op : pages[p].texts())
                if (op->y == label->y && op != label)
                    pageSums += numfmt::toDouble(op->text.chopped(2));
        EXPECT_TRUE(pages[p].find(QStringLiteral("- %1 -").arg(p + 1))) << p;
        // No text, page number included, may reach below 6650 units.
        for (const TRecordedOp* op : pages[p].texts())
            EXPECT_LE(op->y + op->height(), 6450 + 200) << op->text.toStdString();
    }
    // The comparison allows half a hundredth, because sums of doubles added in a different order
    // need not agree to the last bit.
    EXPECT_NEAR(pageSums, over, 0.005);
    EXPECT_TRUE(recordedpages::texts(pages.back()).contains(money(over)));
}

TEST(BillingList, YearBillingsPrintAsRokAndAnUnreadableDateIsToldFirst)
{
    const ListsHouse house(2);
    // All billings become billings of the year 2010, so the list has to find them by -2010.0. It
    // also leaves the house with no billing for an ordinary day, which the sheet's first message
    // below depends on.
    for (const auto& billing : house.model->VyuctovaniaList)
        billing->datum = -2010.0;
    const QStringList texts = recordedpages::texts(house.list(TSetPrint{}, -2010.0));
    EXPECT_TRUE(texts.contains(QStringLiteral("Platnosť od:Rok 2010")));
    EXPECT_TRUE(texts.contains(money(house.billing(0).zostatok)));

    // Has to exist before the first print call: it takes the messages in place of real windows and
    // keeps them in order, so shown() grows by one with each call.
    mesgo::ScriptedDialogs dialogs;
    PrintVyuctZoznam(nullptr, 1, TSetPrint{}, QStringLiteral("32.13.2010"), QString(),
                     TBillingListData{*house.model, &house.footer});
    // Exactly one message: the unreadable date is reported and the call ends, with no further
    // question.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("nie je platný dátum")));
    PrintVyuctPlachta(nullptr, 1, TSetPrint{}, QStringLiteral("1.1.2000"), TBillingSheetData{*house.model, &house.footer});
    // 1.1.2000 is a proper date, so the message is about missing billings and not about the date.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("nie je uložené žiadne vyúčtovanie")));
    // The sheet tells a date it cannot read as such, not as a printer fault.
    PrintVyuctPlachta(nullptr, 1, TSetPrint{}, QStringLiteral("Rok 20x6"), TBillingSheetData{*house.model, &house.footer});
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].text, QStringLiteral("Dátum vyúčtovania \"Rok 20x6\" nie je platný dátum."));
    EXPECT_FALSE(dialogs.shown()[2].text.contains(QStringLiteral("tlačiareň")));
}

TEST(BillingSheet, AdvancesThenActualCostsOfEveryItemReadBackFromThePdf)
{
    const ListsHouse house(3);
    const TBillingSheetData data{*house.model, &house.footer};
    const pdftext::Document pdf =
        printedList([&](TPrintJob& job) { drawBillingSheet(job, fixtures::billingHouseDate(), data); });
    ASSERT_TRUE(pdf.loaded);
    // The advances and the actual costs are two passes over the house, each starting on a page of
    // its own.
    ASSERT_GE(pdf.pages.size(), 2);
    const QString advances = pdf.pages[0];
    // With three owners the advances take up just the first page, so everything after it belongs
    // to the costs.
    const QString costs = pdf.pages.mid(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(advances.contains(QStringLiteral("Náklady zálohové")));
    EXPECT_TRUE(costs.contains(QStringLiteral("Náklady skutočné")));
    EXPECT_FALSE(advances.contains(QStringLiteral("Náklady skutočné")));
    for (int i = 0; i < 3; ++i) {
        const Predpis& billing = house.billing(i);
        EXPECT_TRUE(advances.contains(QStringLiteral("%1 - ").arg(i + 1))) << i;
        EXPECT_TRUE(advances.contains(plain(billing.zostatok))) << i;
        for (const Group& group : billing.skupiny)
            for (const PolozkaPredpisu& item : group.polozky) {
                // Each item is looked up twice: its advance, `suma`, on the first page and its
                // actual cost, `naklady`, on the pages after it.
                EXPECT_TRUE(advances.contains(plain(item.suma))) << item.nazov.toStdString();
                EXPECT_TRUE(costs.contains(plain(item.naklady))) << item.nazov.toStdString();
            }
    }
}

TEST(BillingSheet, CellsKeepTheColumnsIdentity)
{
    const ListsHouse house(2);
    // One more item of a name that exists, but of another type: a column
    // of its own, with its own value.
    Predpis& billing = *house.model->VyuctovaniaList.Items(0);
    // Shares its name with an existing item but has type 100. The value 77.77 is chosen to be easy
    // to count on the page.
    PolozkaPredpisu twin = fixtures::item(QStringLiteral("Poistenie"), 100, 5, -1, 77.77);
    billing.skupiny[2].polozky.push_back(twin);
    // A reduced unit code (101) matches its own column in every billing.
    for (const auto& b : house.model->VyuctovaniaList)
        for (Group& g : b->skupiny)
            for (PolozkaPredpisu& p : g.polozky)
                if (p.nazov == QStringLiteral("Anténa"))
                    p.mj = 105;
    // Unit codes 105 and 5 count as the same unit, so changing only `mj` keeps the column, while a
    // different type makes a new one even with the same name.
    PolozkaPredpisu a = fixtures::item(QStringLiteral("Anténa"), 1, 105, -1, 0);
    PolozkaPredpisu b = a;
    EXPECT_TRUE(sameSheetColumn(a, b));
    b.mj = 5;
    EXPECT_TRUE(sameSheetColumn(a, b));
    b.typ = 2;
    EXPECT_FALSE(sameSheetColumn(a, b));

    const std::vector<TRecordedPage> pages = house.sheet();
    // The advances of the two entrances: each column once per entrance.
    const QStringList first = recordedpages::texts(pages[0]);
    EXPECT_EQ(first.count(QStringLiteral("Anténa")), 2);
    // Two columns of the name, one for each type, in each of the two entrances' blocks.
    EXPECT_EQ(first.count(QStringLiteral("Poistenie")), 4);
    EXPECT_EQ(first.count(plain(77.77)), 1);
    // The other flat has no such item: 0,00 there, not the first one's value.
    const double insurance = house.billing(1).skupiny[2].polozky[1].suma;
    // Once in the row of each flat. A third time would mean that the second flat's figure had also
    // been put into the twin's column.
    EXPECT_EQ(first.count(plain(insurance)), 2);
}

// One flat's "Anténa" filed under a group of another name: the sheet gets a
// column for each, and each flat's figure stands in its own column only,
// 0,00 in the other, never twice in one row.
TEST(BillingSheet, AnItemUnderAnotherGroupShowsInItsOwnColumnOnly)
{
    const ListsHouse house(2);
    const QString antenna = QStringLiteral("Anténa");
    // Takes the item out of its group and hands it back. It is copied before erase invalidates the
    // iterator, and the return right after keeps the loops from going on with it.
    const auto take = [&](Predpis& billing) {
        for (Group& g : billing.skupiny)
            for (auto it = g.polozky.begin(); it != g.polozky.end(); ++it)
                if (it->nazov == antenna) {
                    PolozkaPredpisu item = *it;
                    g.polozky.erase(it);
                    return item;
                }
        throw std::runtime_error("no item");
    };
    Predpis& first = house.billing(0);
    Predpis& second = house.billing(1);
    PolozkaPredpisu moved = take(first);
    // The four figures are all different, so a count of each shows exactly where it was printed,
    // and a doubled one cannot hide behind an equal value.
    moved.suma = 12.34;
    moved.naklady = 43.21;
    first.skupiny.push_back(fixtures::group(QStringLiteral("Iné"), {moved}));
    for (Group& g : second.skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            if (p.nazov == antenna) {
                p.suma = 56.78;
                p.naklady = 87.65;
            }

    const QStringList texts = recordedpages::texts(house.sheet());
    // Two columns of the name in each entrance's block of each pass.
    EXPECT_EQ(texts.count(antenna), 8);
    // One pass and one column for each figure. A cell matched by the item's name alone would
    // repeat it in the same row, under the other group.
    for (double figure : {12.34, 43.21, 56.78, 87.65})
        EXPECT_EQ(texts.count(plain(figure)), 1) << figure;
    // The lookup goes by the group's name as well as the item: the first flat has the antenna
    // under "Iné", and the second, which has it under another group, gets null and so no figure.
    const PolozkaPredpisu* own = sheetCellItem(first, QStringLiteral("Iné"), moved);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->suma, 12.34);
    EXPECT_FALSE(sheetCellItem(second, QStringLiteral("Iné"), moved));
}

TEST(BillingSheet, ColumnsThatDoNotFitContinueBelowWithTheRowsRepeated)
{
    fixtures::BillingHouseOptions options;
    options.owners = 4;
    options.longOwner = 0;
    options.extraItems = 30;
    // The default house is built first and its model then replaced; the footer set up by the
    // constructor is kept, and sheet() reads the new model.
    ListsHouse house;
    house.model = fixtures::billingHouse(options);
    const std::vector<TRecordedPage> pages = house.sheet();
    ASSERT_GE(pages.size(), 2u);
    const QStringList texts = recordedpages::texts(pages);
    // Every flat's row is repeated for each block of columns; each pass has
    // the result column once per row range.
    const int blocks = texts.count(QStringLiteral("Meno"));
    // Two passes over two entrances give four blocks even when all the columns fit side by side;
    // columns continued below add more.
    EXPECT_GE(blocks, 4);
    // The flat belongs to one entrance and so stands in half of the blocks: with 8 blocks, for
    // example, its row is printed 4 times.
    EXPECT_EQ(texts.count(QStringLiteral("1 - Kováč")), blocks / 2); // one entrance of two
    // The result column does not come back with each continued block, so the count stays at four
    // however many blocks the columns need.
    EXPECT_EQ(texts.count(QStringLiteral("Vyúčtovanie")), 4); // two entrances, two passes
    const Predpis& billing = house.billing(0);
    // However the columns are split, each advance of the first flat must still be printed
    // somewhere.
    for (const Group& group : billing.skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            EXPECT_TRUE(texts.contains(plain(item.suma))) << item.nazov.toStdString();
    // Nothing runs past the printable area.
    const QSize page = printframe::a4PrintableSize(600, 600);
    for (const TRecordedPage& p : pages)
        for (const TRecordedOp* op : p.texts()) {
            // Both the right and the lower edge are checked, since columns may run off the side
            // and continued blocks off the bottom.
            EXPECT_LE(op->right(), page.width()) << op->text.toStdString();
            EXPECT_LE(op->y + op->height(), page.height()) << op->text.toStdString();
        }
}
