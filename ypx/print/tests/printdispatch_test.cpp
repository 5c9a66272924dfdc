// The print dispatch: each print-out the program has, for each scope,
// printed to a PDF file and its first page read back; the option records
// as the dialog's choices fill them; the choices that print nothing.
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/print/printcatalog.h"
#include "ypx/print/printdates.h"
#include "ypx/print/printdispatch.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/openf.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLocale>
#include <gtest/gtest.h>

#include <vector>

namespace printsetup {

namespace {

// Runs the print dispatch against a model and checks what it prints, refuses or hands on. House
// owns a fixture model, and its firstPage() scripts the file dialog, dispatches in print mode and
// reads the PDF back; choiceOf() builds the choice, which a test then alters. Other tests call the
// functions that turn a choice into option records or refusals directly, without printing. The
// tests on the example load a stored file through OpenF and compare whole print-outs with expected
// text or with sums taken from the model. The default locale and the job watcher outlive a single
// call, so the tests that set them put them back.
struct House {
    House() : model(fixtures::billingHouse({.owners = 3}))
    {
        // The dispatch writes the stamp mode into pata->dateMode, even for a choice that prints
        // nothing, so the object has to exist before the first dispatch.
        model->pata = std::make_shared<TFolo>();
    }

    // Prints the choice to a PDF file; the first page's text, empty when
    // nothing was printed. `called` tells whether the print-out ran.
    QString firstPage(const TPrintChoice& choice, bool* called = nullptr, int stampMode = 0)
    {
        // The directory and the PDF in it are deleted when this goes out of scope, so the file has
        // to be read before the method returns.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tlac.pdf"));
        filedialogs::Scripted files;
        files.choose(file);
        mesgo::ScriptedDialogs dialogs;
        int closings = 0;
        const bool ran = dispatch(printframe::kPrint, stampMode, choice, TPrintTarget{*model},
                                  [&] { ++closings; });
        // In print mode the closing callback must run exactly once for a print-out that ran and
        // not at all otherwise; every test that goes through firstPage() checks this too.
        EXPECT_EQ(closings, ran ? 1 : 0);
        if (called)
            *called = ran;
        if (!QFile::exists(file))
            return QString();
        const pdftext::Document pdf = pdftext::read(file);
        // An empty result also stands for a PDF that could not be loaded or has no pages. A caller
        // that must tell these from a print-out that never ran passes `called`.
        return pdf.loaded && !pdf.pages.isEmpty() ? pdf.pages.first() : QString();
    }

    std::unique_ptr<YpxModel> model;
};

TPrintChoice choiceOf(int printout, bool allOwners, const QString& dateText = QString())
{
    TPrintChoice choice;
    choice.printout = printout;
    choice.allOwners = allOwners;
    // An index into NajomniciList counted from 0, so 1 marks the second owner. DispatchToPdf
    // relies on this when it looks for the surname of NajomniciList[1].
    choice.selectedOwner = 1;
    choice.dateText = dateText;
    return choice;
}

QString billingDay() { return tdate::format(fixtures::billingHouseDate()); }

struct Case {
    int printout;
    bool allOwners;
    const char* title;      // the first page holds it
    // Only tested for null: the surname looked for comes from the model, and the word "owner" in
    // the cases below is never compared with the page.
    const char* ownerName;  // the first page's owner; null for house print-outs
};

} // namespace

class DispatchToPdf : public ::testing::TestWithParam<Case> {};

TEST_P(DispatchToPdf, FirstPageCarriesTheTitle)
{
    const Case c = GetParam();
    House house;
    QString date;
    // The prescription print-outs take the first date the dialog's own list would offer for this
    // scope. value(0) gives an empty text for an empty list, and the ASSERT_TRUE on `called` then
    // reports the case.
    if (c.printout == kPredpisZaloh || c.printout == kSumarPredpisov || c.printout == kPrehladPredpisov)
        date = dateEntries(c.printout, c.allOwners, 1, *house.model).value(0);
    else if (hasDateList(c.printout))
        date = billingDay();
    // A print-out without a date list reaches this point with an empty date. The period set below
    // is the whole data year and is given to every case alike.
    TPrintChoice choice = choiceOf(c.printout, c.allOwners, date);
    choice.from = QDate(house.model->ypx.rok, 1, 1);
    choice.to = QDate(house.model->ypx.rok, 12, 31);
    bool called = false;
    const QString page = house.firstPage(choice, &called);
    // Stops here when nothing ran, since the page would be empty and the checks below would only
    // repeat the failure.
    ASSERT_TRUE(called);
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.title))) << page.left(400).toStdString();
    if (c.ownerName) {
        // Printed for all owners, the first page belongs to the first owner in the list; printed
        // for the marked one, to index 1 as set by choiceOf().
        const Najomnik& owner = *house.model->NajomniciList[c.allOwners ? 0 : 1];
        EXPECT_TRUE(page.contains(owner.priezvisko)) << page.left(400).toStdString();
    }
}

// Owner print-outs appear in both scopes, house print-outs once with allOwners false. The leading
// "- " and the closing " (" in the title of kPrehladPredpisov keep it apart from the plain title
// of kPredpisZaloh, which is contained in it.
INSTANTIATE_TEST_SUITE_P(
    Printouts, DispatchToPdf,
    ::testing::Values(Case{kPredpisZaloh, false, "Predpis záloh a poplatkov", "owner"},
                      Case{kPredpisZaloh, true, "Predpis záloh a poplatkov", "owner"},
                      Case{kSumarPredpisov, false, "Sumár predpisov záloh a poplatkov", nullptr},
                      Case{kPrehladPredpisov, false, "- Predpis záloh a poplatkov (", nullptr},
                      Case{kZoznamVlastnikov, false, "Zoznam vlastníkov", nullptr},
                      Case{kVyuctovanie, false, "VYÚČTOVANIE", "owner"},
                      Case{kVyuctovanie, true, "VYÚČTOVANIE", "owner"},
                      Case{kVyuctovanieVody, false, "Odpis vodomerov", "owner"},
                      Case{kVyuctovanieVody, true, "Odpis vodomerov", "owner"},
                      Case{kSumarVyuctovani, false, "Sumár vyúčtovaní domu", nullptr},
                      Case{kSumarVyuctovaniVody, false, "VYÚČTOVANIE VODY", nullptr},
                      Case{kPrehladVyuctovani, false, "Náklady zálohové", nullptr},
                      Case{kPlatby, false, "VÝPIS", "owner"},
                      Case{kPlatby, true, "VÝPIS", "owner"},
                      Case{kSumarPlatieb, false, "PREHĽAD PLATIEB", nullptr},
                      Case{kPrehladPlatieb, false, "- Prehľad platieb", nullptr}));

TEST(Dispatch, ChoicesThatPrintNothing)
{
    House house;
    TPrintChoice none = choiceOf(kNone, false);
    TPrintChoice noOwner = choiceOf(kVyuctovanie, false, billingDay());
    // The date is valid here, so the missing owner is the only reason left for printing nothing.
    noOwner.selectedOwner = -1;
    // All owners are asked for, so no marked owner is needed and only the missing date stops the
    // print-out.
    TPrintChoice noDate = choiceOf(kVyuctovanie, true);
    // "Rok" without a year is a text that billingListDateText() turns into no date.
    TPrintChoice badDate = choiceOf(kSumarVyuctovani, false, QStringLiteral("Rok"));
    TPrintChoice sheetNoDate = choiceOf(kPrehladVyuctovani, false);
    for (const TPrintChoice& choice : {none, noOwner, noDate, badDate, sheetNoDate}) {
        // Starts as true so that the check below passes only if firstPage() has really written
        // false into it.
        bool called = true;
        EXPECT_TRUE(house.firstPage(choice, &called).isEmpty());
        EXPECT_FALSE(called) << choice.printout;
    }
}

TEST(Dispatch, StampModeIsSetEvenWithNothingChosen)
{
    House house;
    // One house serves all the modes, so each dispatch has to overwrite the value left by the one
    // before.
    for (int mode : {0, 1, 2, 3}) {
        house.firstPage(choiceOf(kNone, false), nullptr, mode);
        EXPECT_EQ(house.model->pata->dateMode, mode);
    }
}

TEST(Dispatch, PreviewKeepsTheDialogOpen)
{
    House house;
    int closings = 0;
    // No print-out chosen: nothing opens, and nothing closes either.
    EXPECT_FALSE(dispatch(printframe::kPreview, 0, choiceOf(kNone, false), TPrintTarget{*house.model},
                          [&] { ++closings; }));
    EXPECT_EQ(closings, 0);
}

TEST(Dispatch, OptionRecordsFromTheChoice)
{
    TPrintChoice choice = choiceOf(kSumarPlatieb, false);
    choice.byEntrance = true;
    choice.rowLines = true;
    choice.rowHeightText = QString();
    // delitOf() quietly reads an unreadable threshold as 0.0, as checked below. Telling the person
    // about it is the task of thresholdRefusal(), which the dispatch consults before printing.
    choice.thresholdText = QStringLiteral("abc");
    choice.onlyArrears = true;
    choice.billingArrears = true;
    choice.listLateFees = false;
    const TSetPrint set = setPrintOf(choice);
    EXPECT_TRUE(set.byEntrance);
    EXPECT_TRUE(set.rowLines);
    EXPECT_EQ(set.rowHeight, -1.0);
    const TDelit delit = delitOf(choice);
    EXPECT_TRUE(delit.byEntrance);
    EXPECT_FALSE(delit.flatConsumption);
    EXPECT_FALSE(delit.houseConsumption);
    EXPECT_TRUE(delit.onlyArrears);
    EXPECT_TRUE(delit.billingArrears);
    EXPECT_FALSE(delit.lateFees);
    EXPECT_EQ(delit.threshold, 0.0);

    choice.printout = kSumarVyuctovaniVody;
    choice.flatConsumption = false;
    choice.houseConsumption = true;
    const TDelit water = delitOf(choice);
    EXPECT_FALSE(water.flatConsumption);
    EXPECT_TRUE(water.houseConsumption);
    // choice.onlyArrears is still true from the payments summary above; the water summary must not
    // take it over.
    EXPECT_FALSE(water.onlyArrears);

    // Only the total of the late fees goes only with the late fees.
    choice.lateFees = false;
    choice.lateFeesTotalOnly = true;
    EXPECT_FALSE(setPoplOf(choice).lenSuma);
    choice.lateFees = true;
    EXPECT_TRUE(setPoplOf(choice).lenSuma);
}

TEST(Dispatch, NumbersInEitherForm)
{
    // The second argument is what comes back for an empty or unreadable text. Blanks around a
    // number are ignored, but the whole text has to be a number: "x1" gives the fallback, not 1.
    EXPECT_EQ(readNumber(QStringLiteral("7.5"), -1.0), 7.5);
    EXPECT_EQ(readNumber(QStringLiteral(" 8 "), -1.0), 8.0);
    EXPECT_EQ(readNumber(QStringLiteral(""), -1.0), -1.0);
    EXPECT_EQ(readNumber(QStringLiteral("x1"), 0.0), 0.0);
    // Qt's own conversion accepts "nan" as a number, so it needs refusing on purpose; let through,
    // it would make every comparison with the threshold false.
    EXPECT_EQ(readNumber(QStringLiteral("nan"), 0.0), 0.0);
}

TEST(Dispatch, TheArrearsThresholdIsASumOfMoney)
{
    // "1.000" is a thousand to a Slovak reader: the list of owners in
    // arrears from 1 € is never printed for it, nor one from 0 € for
    // letters; the person is told how to write the sum.
    House house;
    // A default-constructed QLocale is a copy of the current default, kept here because
    // setDefault() changes it for the whole process.
    const QLocale before;
    // With a decimal point "1.000" would read as 1, so the refusal must come out the same
    // whichever locale the desktop has.
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        // The last text has the letter O between its digits. The first two have a point before
        // exactly three digits, which may mean thousands or decimals; "12.5" further down has no
        // such double reading and is accepted.
        for (const char* typed : {"1.000", "2.500", "1O0"}) {
            TPrintChoice choice = choiceOf(kSumarPlatieb, false);
            choice.onlyArrears = true;
            choice.thresholdText = QString::fromUtf8(typed);
            mesgo::ScriptedDialogs dialogs;
            int closings = 0;
            EXPECT_FALSE(dispatch(printframe::kPreview, 0, choice, TPrintTarget{*house.model}, [&] { ++closings; }))
                << typed;
            EXPECT_EQ(closings, 0);
            // Has to be an ASSERT, since the next check reads the first message and there may be
            // none.
            ASSERT_EQ(dialogs.shown().size(), 1u) << typed;
            EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„%1“ v poli „Nedoplatok od“").arg(typed)))
                << dialogs.shown()[0].text.toStdString();
        }
        TPrintChoice choice = choiceOf(kSumarPlatieb, false);
        choice.onlyArrears = true;
        // The comma operator in the call stores the text in the choice first and then passes that
        // same choice on. An empty field counts as no threshold typed and is not refused.
        for (const char* typed : {"1 000,50", "12.5", ""})
            EXPECT_TRUE(thresholdRefusal((choice.thresholdText = QString::fromUtf8(typed), choice)).isEmpty()) << typed;
        choice.thresholdText = QStringLiteral("1 000,50");
        // The blank groups the thousands and the comma starts the decimals, so "1 000,50" becomes
        // 1000.5 under both locales.
        EXPECT_EQ(delitOf(choice).threshold, 1000.5);
        // Not limited to owners in arrears: the field is not used.
        choice.onlyArrears = false;
        // The very text refused above, now let through because onlyArrears is off.
        choice.thresholdText = QStringLiteral("1.000");
        EXPECT_TRUE(thresholdRefusal(choice).isEmpty());
    }
    QLocale::setDefault(before);
}

// The row height reaches the lists as the field took it, decimals and all;
// a text the field refuses stops the dispatch with the field's message,
// whoever made the choice; the sheets take no row height.
TEST(Dispatch, RowHeightReachesTheListsAsTyped)
{
    TPrintChoice choice = choiceOf(kZoznamVlastnikov, false);
    choice.rowHeightText = QStringLiteral("12,9");
    EXPECT_EQ(setPrintOf(choice).rowHeight, 12.9);
    EXPECT_TRUE(rowHeightRefusal(choice).isEmpty());
    // A field holding only a blank counts as empty, and -1.0 is the value that stands for no
    // height given.
    choice.rowHeightText = QStringLiteral(" ");
    EXPECT_EQ(setPrintOf(choice).rowHeight, -1.0);
    // For a sheet neither a good text nor a bad one matters: "12,9" still gives -1.0, and "abc" is
    // not refused.
    for (int sheet : {kPrehladPredpisov, kPrehladVyuctovani, kPrehladPlatieb}) {
        choice.printout = sheet;
        choice.rowHeightText = QStringLiteral("12,9");
        EXPECT_EQ(setPrintOf(choice).rowHeight, -1.0) << sheet;
        choice.rowHeightText = QStringLiteral("abc");
        EXPECT_TRUE(rowHeightRefusal(choice).isEmpty()) << sheet;
    }
    House house;
    // "-5" and "3" are readable numbers, so the refusal covers the range of the height as well as
    // its spelling.
    for (const char* typed : {"abc", "12,9x", "-5", "3"}) {
        // Built anew because the loop above left the choice on a sheet, for which no row height is
        // ever refused.
        choice = choiceOf(kSumarPlatieb, false);
        choice.rowHeightText = QString::fromUtf8(typed);
        mesgo::ScriptedDialogs dialogs;
        int closings = 0;
        EXPECT_FALSE(dispatch(printframe::kPreview, 0, choice, TPrintTarget{*house.model}, [&] { ++closings; }))
            << typed;
        EXPECT_EQ(closings, 0);
        ASSERT_EQ(dialogs.shown().size(), 1u) << typed;
        EXPECT_TRUE(
            dialogs.shown()[0].text.startsWith(QStringLiteral("„%1“ v poli „Výška riadku [mm]“").arg(typed)))
            << dialogs.shown()[0].text.toStdString();
    }
}

// The seam tests watch print jobs by: each print-out called is seen with
// the options it is handed (the row height of a list as typed, a sheet's
// none), and a choice refused or printing nothing is seen nowhere.
TEST(Dispatch, TheWatcherSeesTheOptionsEachPrintOutIsHanded)
{
    House house;
    std::vector<TDispatchedJob> seen;
    // The watcher stays set after this call and holds a reference to `seen`, so it has to be taken
    // off before the vector goes out of scope.
    watchDispatchedJobs([&](const TDispatchedJob& job) { seen.push_back(job); });
    TPrintChoice list = choiceOf(kZoznamVlastnikov, false);
    list.rowHeightText = QStringLiteral("12,9");
    TPrintChoice refused = list;
    refused.rowHeightText = QStringLiteral("12,9x");
    TPrintChoice sheet = choiceOf(kPrehladPlatieb, false);
    sheet.rowHeightText = QStringLiteral("12,9");
    // Of these four only the list and the sheet print. The refused choice differs from the list by
    // a single letter in its height, so that letter alone keeps it from being seen.
    for (const TPrintChoice& choice : {list, refused, sheet, choiceOf(kNone, false)}) {
        mesgo::ScriptedDialogs dialogs;
        house.firstPage(choice);
    }
    // An empty function takes the watcher off. The list printed once more on the next line would
    // make a third entry if it were still called.
    watchDispatchedJobs({});
    house.firstPage(list);
    // Two jobs in the order dispatched; an ASSERT, because the checks below index both.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, printframe::kPrint);
    EXPECT_EQ(seen[0].printout, kZoznamVlastnikov);
    EXPECT_EQ(seen[0].setPrint.rowHeight, 12.9);
    EXPECT_EQ(seen[1].printout, kPrehladPlatieb);
    EXPECT_EQ(seen[1].setPrint.rowHeight, -1.0);
}

TEST(Dispatch, BillingListDateTexts)
{
    EXPECT_EQ(billingListDateText(QStringLiteral("1.3.2008")), QStringLiteral("01.03.2008"));
    // A whole year is passed as a date value equal to the negative year, here -2008.0, and
    // tdate::format() makes the text from it.
    EXPECT_EQ(billingListDateText(QStringLiteral("Rok 2008")), tdate::format(-2008.0, QStringLiteral("dd.MM.yyyy")));
    // The function returns an optional text; no value is the sign that makes the dispatch print
    // nothing, as with the date "Rok" in ChoicesThatPrintNothing.
    EXPECT_FALSE(billingListDateText(QStringLiteral("Rok")));
    EXPECT_FALSE(billingListDateText(QString()));
}

TEST(Dispatch, AccountStatementsLeaveTheSharedPenaltyCasesAlone)
{
    House house;
    house.model->omesk = std::make_shared<TPoplatkyOmesk>();
    house.model->omeskList = std::make_shared<TOmeskList>();
    // One record put in beforehand lets the final count show both kinds of change: statements
    // adding cases of their own would raise it, and clearing the list would bring it to 0.
    house.model->omeskList->Add(TEvPoplOmesk{});
    TPrintChoice choice = choiceOf(kPlatby, true);
    choice.from = QDate(house.model->ypx.rok, 1, 1);
    choice.to = QDate(house.model->ypx.rok, 12, 31);
    bool called = false;
    EXPECT_FALSE(house.firstPage(choice, &called).isEmpty());
    EXPECT_TRUE(called);
    EXPECT_EQ(house.model->omeskList->Count(), 1);
}

namespace {

// Answers OpenF's question for a file with a fixed path, so the example loads without a file
// dialog.
class ExampleFileHost : public DataFileHost {
public:
    // YPX_EXAMPLE_FILE has to be defined for the build as a string literal, since QStringLiteral
    // builds the string at compile time.
    QString fileToOpen() override { return QStringLiteral(YPX_EXAMPLE_FILE); }
};

} // namespace

// The water summary of the example association as the print dialog asks
// for it: every page carries the print-out's title and rows, none holds
// only the letterhead (a house without billing rows starts no page).
TEST(Dispatch, EveryPageOfTheExamplesWaterSummaryHoldsThePrintout)
{
    auto model = std::make_unique<YpxModel>();
    ExampleFileHost host;
    RepairLog log;
    ValueChecker checker;
    OpenF(*model, datafile::kOpenStored, -1.0, host, log, checker);
    // Shows that the file really loaded; the result of OpenF is not looked at otherwise.
    ASSERT_GT(model->NajomniciList.Count(), 0);
    // Added only when loading has left none, so that a TFolo the load provided is kept.
    if (!model->pata)
        model->pata = std::make_shared<TFolo>();
    for (const bool byEntrance : {false, true}) {
        TPrintChoice choice = choiceOf(kSumarVyuctovaniVody, false);
        choice.byEntrance = byEntrance;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("voda.pdf"));
        filedialogs::Scripted files;
        files.choose(file);
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(dispatch(printframe::kPrint, 0, choice, TPrintTarget{*model}, [] {}));
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded);
        ASSERT_FALSE(pdf.pages.isEmpty());
        for (int p = 0; p < pdf.pages.size(); ++p)
            EXPECT_TRUE(pdf.pages[p].contains(QStringLiteral("VYÚČTOVANIE VODY")))
                << "page " << p + 1 << " of " << pdf.pages.size() << " (by entrance " << byEntrance
                << "): " << pdf.pages[p].left(300).toStdString();
    }
}


namespace {

double printedFigure(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

// The example printed through the dispatch for the whole data year: every
// line of the PDF file.
std::vector<pdftext::Line> examplePrintout(YpxModel& model, TPrintChoice choice)
{
    // The choice is passed by value, so setting the period here leaves the caller's untouched.
    choice.from = QDate(model.ypx.rok, 1, 1);
    choice.to = QDate(model.ypx.rok, 12, 31);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("platby.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    mesgo::ScriptedDialogs dialogs;
    EXPECT_TRUE(dispatch(printframe::kPrint, 0, choice, TPrintTarget{model}, [] {}));
    // A message would mean that the dispatch refused or complained about something, even if a file
    // was written.
    EXPECT_TRUE(dialogs.shown().empty());
    const pdftext::Document pdf = pdftext::read(file);
    EXPECT_TRUE(pdf.loaded);
    return pdftext::lines(pdf);
}

} // namespace

// The example's account statements of every owner and its payments summary,
// as the print dialog prints them for the year: the statements' payment
// rows are every payment on the accounts and add up to what their
// summaries received; the summary's house "Zaplatené" is its flats' rows
// and every payment on the accounts but the billing settlements.
TEST(Dispatch, TheExamplesPaymentPrintoutsHoldEveryPaymentOnTheAccounts)
{
    auto model = std::make_unique<YpxModel>();
    ExampleFileHost host;
    RepairLog log;
    ValueChecker checker;
    OpenF(*model, datafile::kOpenStored, -1.0, host, log, checker);
    ASSERT_GT(model->NajomniciList.Count(), 0);
    if (!model->pata)
        model->pata = std::make_shared<TFolo>();
    // everyRow gathers both payment lists of each account for comparison with the statements.
    // ordinary gathers only the rows of `platby` whose text is not that of a billing settlement,
    // for comparison with the summary.
    double everyRow = 0.0;
    double ordinary = 0.0;
    for (int i = 0; i < model->PlatbyList.Count(); ++i) {
        const Platba& account = *model->PlatbyList.Items(i);
        for (const PlatbaLine& row : account.platby) {
            everyRow += row.suma;
            if (!IsVyuctText(row.popis, model->plText))
                ordinary += row.suma;
        }
        for (const PlatbaLine& row : account.platby13)
            everyRow += row.suma;
    }
    // Without any payments the comparisons below would hold as 0 = 0 and prove nothing.
    ASSERT_GT(ordinary, 0.0);
    // One capture group of its own, so each use of it shifts the group numbers in the patterns
    // below. It expects a decimal comma, two decimals and no grouping of thousands.
    const QString amount = QStringLiteral("(-?\\d+,\\d\\d)");

    TPrintChoice statements = choiceOf(kPlatby, true);
    statements.lateFees = false;
    double rows = 0.0;
    double received = 0.0;
    // Matches an ordinal, a date and an amount, such as "3. 15.02.2010 120,00", where group 1 is
    // "120,00". globalMatch() is used below because one line of text may hold more than one row.
    const QRegularExpression row(QStringLiteral("\\d+\\. \\d\\d\\.\\d\\d\\.\\d{4} ") + amount);
    // The part after the slash is the 13th payment and may be absent. "100,00 €/20,00" gives the
    // groups "100,00" and "20,00", together 120; without the slash group 2 is empty and counts as
    // 0.
    const QRegularExpression paid(QStringLiteral("Prijaté platby(?:/13-ta platba)? : ") + amount
                                  + QStringLiteral(" [^ /]+(?:/") + amount + QStringLiteral(")?"));
    // The wording takes group 1, so the amount is group 2 here.
    const QRegularExpression settled(QStringLiteral("(Úhrada nedoplatku|Vrátený preplatok) : ") + amount);
    int blocks = 0;
    for (const pdftext::Line& line : examplePrintout(*model, statements)) {
        for (auto it = row.globalMatch(line.text); it.hasNext();)
            rows += printedFigure(it.next().captured(1));
        if (const QRegularExpressionMatch m = paid.match(line.text); m.hasMatch()) {
            ++blocks;
            received += printedFigure(m.captured(1)) + (m.captured(2).isEmpty() ? 0.0 : printedFigure(m.captured(2)));
        }
        // Settlements stand on lines of their own, outside the received payments, but are rows
        // among the payments. An arrears payment of 30,00 therefore adds 30, and a returned
        // overpayment, recognised by its initial V, takes 30 away.
        if (const QRegularExpressionMatch m = settled.match(line.text); m.hasMatch())
            received += printedFigure(m.captured(2)) * (m.captured(1).startsWith(u'V') ? -1 : 1);
    }
    // One summary line for each owner, including an owner who has paid nothing.
    EXPECT_EQ(blocks, model->NajomniciList.Count());
    // Half a cent of tolerance absorbs the rounding of summed doubles and still catches a
    // difference of a single cent.
    EXPECT_NEAR(rows, everyRow, 0.005);
    EXPECT_NEAR(received, rows, 0.005);

    TPrintChoice summary = choiceOf(kSumarPlatieb, false);
    // Limited to owners in arrears, the list would leave flats out and their rows could not add up
    // to the house's total.
    summary.onlyArrears = false;
    summary.byEntrance = false;
    summary.billingArrears = true;
    summary.listLateFees = false;
    // The lazy middle part stops at the first pair of amounts after the name, with one word
    // between them. Group 2, the second amount of the pair, is the sum paid; the house pattern
    // below has the same layout.
    const QRegularExpression flat(QStringLiteral("^\\d+ \\d+-\\d+ .*? ") + amount + QStringLiteral(" \\S+ ") + amount);
    const QRegularExpression house(QStringLiteral("^Spolu: ") + amount + QStringLiteral(" \\S+ ") + amount);
    double flats = 0.0;
    double housePaid = 0.0;
    for (const pdftext::Line& line : examplePrintout(*model, summary)) {
        if (const QRegularExpressionMatch m = flat.match(line.text); m.hasMatch())
            flats += printedFigure(m.captured(2));
        if (const QRegularExpressionMatch m = house.match(line.text); m.hasMatch())
            housePaid = printedFigure(m.captured(2)); // the house's line comes last
    }
    EXPECT_NEAR(flats, housePaid, 0.005);
    EXPECT_NEAR(housePaid, ordinary, 0.005);
}

} // namespace printsetup
