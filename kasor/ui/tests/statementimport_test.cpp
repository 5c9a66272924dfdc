// Bank turnovers brought into journal entries one by one: which turnovers
// the kind of entry takes, what a turnover puts into the entry, stepping
// through a statement file and recording each turnover in the journal with
// the owner's payment, a damaged file refused, and the online bank reached
// through the banking library against the stand-in bank.
#include "kasor/journalcontext.h"
#include "kasor/journalposting.h"
#include "kasor/statementimport.h"
#include "kasor/ui/statementimportpanel.h"

#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/timpplatba.h"
#include "common/settings/progsetup.h"
#include "common/statement/readstatementfile.h"
#include "common/text/numfmt.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "mesgo/datefield.h"
#include "mesgo/scripteddialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

using namespace statementimport;
using namespace journalposting;
using fixtures::StatementItem;

namespace {

// Tests that switch the default locale set it back to this one at their end, because others expect
// amounts with a decimal comma, such as 12,30.
const QLocale kSlovak(QLocale::Slovak, QLocale::Slovakia);

// Gives a turnover its amount twice, in whole cents and as a single-precision sum. typ 1 is a
// debit and 2 a credit. Date, voucher and text are fixed, so turnovers are told apart by amount
// and symbols.
TImpPlatba turnover(int64_t centy, int typ, const QString& vs = QString(), const QString& ss = QString())
{
    TImpPlatba t;
    t.centy = centy;
    t.suma = float(double(centy) / 100.0);
    t.typ = typ;
    t.vs = vs;
    t.ss = ss;
    t.datum = tdate::encode(2024, 3, 5);
    t.doklad = QStringLiteral("0000000000017");
    t.text = QStringLiteral("Novák záloha");
    return t;
}

// Puts the tested mask at index 1, behind a shorter one, so code that ignored maska would read the
// wrong mask. priradenie picks the symbol the mask is laid on: 0 the variable one, 1 the specific
// one.
TYpx association(const QString& mask, int priradenie = 0)
{
    TYpx ypx;
    ypx.masky = std::make_shared<TShortStringList>();
    ypx.masky->Add(QStringLiteral("vvbb"));
    ypx.masky->Add(mask);
    ypx.maska = 1;
    ypx.priradenie = priradenie;
    ypx.hlavnaMena = 1;
    return ypx;
}

// Describes one item of a statement file. The voucher holds the day, which identifies the item
// after the import: day 12 becomes 0000000000012.
StatementItem item(int64_t centy, int typ, const char* vs, int day, const char* text)
{
    StatementItem i;
    i.centy = centy;
    i.typ = typ;
    i.vs = QString::fromLatin1(vs);
    i.ss = QStringLiteral("0000000000");
    i.datum = QDate(2024, 3, day);
    i.text = QString::fromUtf8(text);
    i.doklad = QStringLiteral("00000000000%1").arg(day, 2, 10, QLatin1Char('0'));
    return i;
}

// Four turnovers of March: three payments of flats 3 and 5, and the
// heating paid from the account.
std::vector<StatementItem> marchItems()
{
    // Amounts are positive here and typ carries the direction: the 1230 with typ 1 is later shown
    // as -12,30. Under the mask 000000vvbb the symbol 0000001203 means entrance 12, flat 3.
    return {item(4550, 2, "0000001203", 4, "Novak zaloha"), item(1230, 1, "0000000000", 6, "Teplaren"),
            item(8000, 2, "0000001205", 9, "Kral zaloha"), item(2599, 2, "0000001203", 12, "Novak doplatok")};
}

// A data folder with statement files written from the format.
struct StatementFolder {
    // The folder is deleted together with this object, so it has to outlive the reading of its
    // files.
    QTemporaryDir dir;
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        // The local QFile closes when write returns, so the returned path can be read straight
        // away.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString march(int bankType = statement::kVub)
    {
        // The bank type is part of the name, so files of two banks can lie side by side.
        return write(QStringLiteral("marec%1.gpc").arg(bankType),
                     fixtures::statementFile(bankType, QDate(2024, 3, 1), QDate(2024, 3, 31), marchItems()));
    }
    // The second item record has a record type no statement knows.
    QString damaged()
    {
        QByteArray bytes = fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31), marchItems());
        // The search starts one byte behind the first hit and so finds the next "075". The
        // replacement is just as long, which leaves the following bytes in their place.
        const qsizetype second = bytes.indexOf("075", bytes.indexOf("075") + 1);
        bytes.replace(second, 3, "076");
        return write(QStringLiteral("poskodeny.gpc"), bytes);
    }
    // The second item is dated 31 February.
    QString impossibleDate()
    {
        QByteArray bytes = fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31), marchItems());
        // replace would silently change nothing if the date were absent, so its presence is
        // checked first.
        EXPECT_TRUE(bytes.contains("060324"));
        bytes.replace("060324", "310224");
        return write(QStringLiteral("nemozny.gpc"), bytes);
    }
};

// The association of the journal: owners of flats 3 and 5 with their
// payment accounts, the journal's columns and one bank account.
struct Journal {
    NajomnikList owners;
    PlatbaList accounts;
    int32_t flag = 0;
    // Holds pointers to the three members above, so a Journal must stay where it was made; a copy
    // would still point into the original.
    TDataFile bundle;
    TDefHlavickaDennik def = newDefinitionWithMoneySection();
    TDennikList entries;
    TProgSetup setup;

    Journal()
    {
        // Owners and accounts get the same ids in the same order, so one index serves both lists:
        // 0 is flat 3 and 1 is flat 5. record and paidCents depend on that.
        fixtures::addOwner(owners, 101, 1).cisloBytu = 3;
        fixtures::addOwner(owners, 102, 1).cisloBytu = 5;
        fixtures::addAccount(accounts, 101);
        fixtures::addAccount(accounts, 102);
        bundle.najomnici = &owners;
        bundle.platby = &accounts;
        bundle.zmenaPlatieb = &flag;
        // The same column exists on both sides, under the name record puts into its split.
        def.AddPrijem(0, dennikskupina::kZiadna, QStringLiteral("Fond opráv"), QStringLiteral("Fond opráv"));
        def.AddVydavok(0, dennikskupina::kZiadna, QStringLiteral("Fond opráv"), QStringLiteral("Fond opráv"));
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.DennikYpx = association(QStringLiteral("000000vvbb"));
        c.DennikProgSetup = &setup;
        // Without these two functions the online bank counts as not available.
        // OnlineStatementImport sets them in its own constructor, which runs after this one.
        c.fnGetObratList = nullptr;
        c.fnAktualStavUctu = nullptr;
    }
    ~Journal()
    {
        kasor::TJournalContext& c = kasor::context();
        // setup is a member and dies with this object, so the shared context must let go of it.
        c.DennikProgSetup = nullptr;
        c.fnGetObratList = nullptr;
        c.fnAktualStavUctu = nullptr;
    }

    // Returns the position in owners, not the owner's id, and -1 when nobody has the flat. The -1
    // of a turnover without a readable flat ends up there too.
    int ownerOfFlat(int flat) const
    {
        for (int i = 0; i < owners.Count(); ++i)
            if (owners.Items(i)->cisloBytu == flat)
                return i;
        return -1;
    }

    // Records a bank income as the entry dialog does with what the
    // turnover filled in: one column, the owner of the flat, his payment.
    Outcome record(double datum, const QString& doklad, const QString& popis, double suma, int flat)
    {
        EntryInput in;
        in.kniha = Kniha::Banka;
        in.smer = Smer::Prijem;
        in.datum = datum;
        in.doklad = doklad;
        in.popis = popis;
        in.suma = suma;
        in.ucet = 0;
        // The whole amount goes to the one column, so the split adds up to suma.
        in.stlpce = {{QStringLiteral("Fond opráv"), suma, 1}};
        const int owner = ownerOfFlat(flat);
        // Without an owner the entry keeps its default owner fields, and Posting below gets false
        // together with the index -1.
        if (owner >= 0) {
            in.kodYpx = 3;
            in.najID = owners.Items(owner)->id;
            in.najIDpor = owners.Items(owner)->idPor;
            in.cisloBytu = flat;
        }
        return recordEntry(in, -1, {}, Posting{owner >= 0, owner, QStringLiteral("Záloha")}, def, entries, bundle);
    }

    std::vector<int64_t> paidCents(int owner) const
    {
        std::vector<int64_t> cents;
        // Rounding to whole cents lets the tests compare exactly: 25.99 has no exact binary form,
        // yet llround gives 2599.
        for (const PlatbaLine& l : accounts.Items(owner)->platby)
            cents.push_back(llround(l.suma * 100.0));
        return cents;
    }
    std::vector<int64_t> bankIncomeCents() const
    {
        std::vector<int64_t> cents;
        // Follows the order of the journal and takes the valid cells of the bank income column, so
        // a cash or expense entry adds nothing to the result.
        for (const auto& e : entries)
            for (const TDennikStlpec& v : e->penazne)
                if (v.platna && v.id == dennikid::kBankaPrijem)
                    cents.push_back(llround(v.suma * 100.0));
        return cents;
    }
};

// The entry dialog's fields as the panel fills them, and its OK, which
// records the entry and tells the panel.
struct EntryHost {
    QDialog dialog;
    // This widget and the ones below are children of dialog, which deletes them; the pointers are
    // there for the tests.
    kasor::TStatementImportPanel* panel = nullptr;
    QLineEdit* Datum = nullptr;
    QLineEdit* CisloDok = nullptr;
    QLineEdit* Popis = nullptr;
    QLineEdit* Suma = nullptr;
    QLineEdit* ENumBytu = nullptr;
    QPushButton* BtUse = nullptr;
    bool prijem = false;
    // Counts the signals of the panel, so a test can also prove that none was sent.
    int opened = 0;
    int closed = 0;

    // The OK handler keeps the journal by reference, so the journal has to outlive the host; the
    // tests declare it first.
    explicit EntryHost(Journal& journal)
    {
        auto* layout = new QVBoxLayout(&dialog);
        // The loop runs over the addresses of the five members, so it can create each field and
        // store it in its member.
        for (QLineEdit** edit : {&Datum, &CisloDok, &Popis, &Suma, &ENumBytu}) {
            *edit = new QLineEdit(&dialog);
            layout->addWidget(*edit);
        }
        BtUse = new QPushButton(QStringLiteral("Vložiť"), &dialog);
        // Buttons in a QDialog are auto-default, so a Return that no bank label used up could
        // otherwise click OK and record an entry.
        BtUse->setAutoDefault(false);
        layout->addWidget(BtUse);
        panel = new kasor::TStatementImportPanel(&dialog);
        layout->addWidget(panel);
        // Date, amount and flat are overwritten by each turnover shown. Voucher and text are
        // optional: when they are unset, the fields keep what they hold, which may come from an
        // earlier turnover.
        QObject::connect(panel, &kasor::TStatementImportPanel::turnoverShown, &dialog, [this](const TurnoverFill& f) {
            Datum->setText(tdate::format(f.datum));
            Suma->setText(f.suma);
            if (f.doklad)
                CisloDok->setText(*f.doklad);
            if (f.popis)
                Popis->setText(*f.popis);
            // A turnover whose symbol gives no flat writes -1 here, and record then finds no owner
            // for it.
            ENumBytu->setText(QString::number(f.cisloBytu));
            prijem = f.prijem;
        });
        // This signal touches the two text fields alone; date, amount and flat stay as they are.
        QObject::connect(panel, &kasor::TStatementImportPanel::turnoverTextsChosen, &dialog,
                         [this](const TurnoverFill& f) {
                             if (f.doklad)
                                 CisloDok->setText(*f.doklad);
                             if (f.popis)
                                 Popis->setText(*f.popis);
                         });
        QObject::connect(panel, &kasor::TStatementImportPanel::importOpened, &dialog, [this] { ++opened; });
        QObject::connect(panel, &kasor::TStatementImportPanel::importClosed, &dialog, [this] { ++closed; });
        // Reads the values back from the fields as text, so the entry gets what the dialog shows.
        // Amounts are therefore formatted and parsed again, which the locale loops below put to
        // the test.
        QObject::connect(BtUse, &QPushButton::clicked, &dialog, [this, &journal] {
            const Outcome outcome = journal.record(tdate::parse(Datum->text()).value_or(0.0), CisloDok->text(),
                                                   Popis->text(), numfmt::toDouble(Suma->text()),
                                                   ENumBytu->text().toInt());
            EXPECT_TRUE(outcome.stored());
            // Has to follow the recording: it makes the panel show the next turnover, which
            // overwrites the fields just read.
            panel->entryRecorded();
        });
        // The tests ask for visibility and keyboard focus, and both need a shown dialog.
        dialog.show();
    }

    template <typename T>
    T* find(const char* name) const
    {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value;
        // the message names the widget that was not found.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Space works the buttons and boxes, and also the labels that act as links; a test passes
    // Return where it wants that key.
    void press(QWidget* control, Qt::Key key = Qt::Key_Space) { fixtures::pressKey(control, key); }
    // A day typed over what the date field shows, as a person types it.
    void typeDate(const char* field, const QString& text)
    {
        auto* date = find<mesgo::TDateField>(field);
        date->setFocus();
        // Everything is selected first, so the typed day replaces the shown one instead of being
        // added to it.
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(date, text);
    }
    QString counter() const { return find<QLabel>("Label34")->text(); }
};

} // namespace

TEST(StatementImport, TheKindOfEntryDecidesWhichTurnoversCome)
{
    struct Case {
        bool vklady, vybery;
        int filter;
        std::vector<int> kinds;  // of the March statement, in file order
        std::array<uint8_t, 3> switches;  // credits, debits, fees of the download
    };
    // With neither kind chosen the file filter falls back to credits, while the download asks for
    // credits, debits and fees. In the other cases fees go along with debits.
    const Case cases[] = {
        {true, true, 12, {2, 1, 2, 2}, {1, 1, 1}},
        {true, false, 2, {2, 2, 2}, {1, 0, 0}},
        {false, true, 1, {1}, {0, 1, 1}},
        {false, false, 2, {2, 2, 2}, {1, 1, 1}},
    };
    StatementFolder folder;
    const QString file = folder.march();
    const TYpx ypx = association(QStringLiteral("000000vvbb"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vklady << c.vybery);
        EXPECT_EQ(directionFilter(c.vklady, c.vybery), c.filter);
        filedialogs::Scripted choice;
        choice.choose(file);
        statement::TurnoverList read;
        // The reader asks for the file itself, which is why the choice is scripted first. Filter 1
        // leaves the single debit, filter 2 the three credits, and 12 all four items.
        ASSERT_EQ(statement::ReadStatementFile(read, statement::kVub, c.filter, {}, TProgSetup{}, {}), statement::kRead);
        std::vector<int> kinds;
        for (const auto& t : read)
            kinds.push_back(t->typ);
        EXPECT_EQ(kinds, c.kinds);

        const TGetObratySetup download = downloadFilter(QDate(2024, 3, 1), QDate(2024, 3, 31), c.vklady, c.vybery, ypx);
        EXPECT_EQ(download.volby[TGetObratySetup::Credits], c.switches[0]);
        EXPECT_EQ(download.volby[TGetObratySetup::Debits], c.switches[1]);
        EXPECT_EQ(download.volby[TGetObratySetup::Fees], c.switches[2]);
        // Card payments stay switched on in all four cases.
        EXPECT_EQ(download.volby[TGetObratySetup::Cards], 1);
        EXPECT_EQ(download.mena, QStringLiteral("EUR"));
        EXPECT_EQ(download.datumOd, tdate::encode(2024, 3, 1));
        EXPECT_EQ(download.datumDo, tdate::encode(2024, 3, 31));
    }
    TYpx crowns = ypx;
    // The copy differs in the main currency alone, so the change from EUR to SKK must come from
    // it.
    crowns.hlavnaMena = 0;
    EXPECT_EQ(downloadFilter(QDate(2024, 3, 1), QDate(2024, 3, 31), true, false, crowns).mena, QStringLiteral("SKK"));
}

TEST(StatementImport, ATurnoverFillsTheEntry)
{
    // The C locale writes a point where the Slovak one writes a comma, so 1230 cents must come out
    // as 12.30 and as 12,30.
    for (const QLocale& locale : {kSlovak, QLocale::c()}) {
        QLocale::setDefault(locale);
        const QString comma = locale.decimalPoint();
        const TYpx ypx = association(QStringLiteral("000000vvbb"));

        // A debit comes negative: the entry's amount is positive, the panel
        // shows the bank's sign.
        const TImpPlatba debit = turnover(-1230, 1, QStringLiteral("0000001203"));
        // The two false arguments leave out voucher and text. They stay unset rather than empty,
        // so a receiver can tell that it should not clear its fields.
        TurnoverFill fill = turnoverFill(debit, ypx, false, false);
        EXPECT_EQ(fill.centy, 1230);
        EXPECT_EQ(fill.suma, QStringLiteral("12") + comma + QStringLiteral("30"));
        EXPECT_FALSE(fill.prijem);
        EXPECT_FALSE(fill.doklad);
        EXPECT_FALSE(fill.popis);
        EXPECT_EQ(fill.datum, tdate::encode(2024, 3, 5));
        EXPECT_EQ(turnoverLabels(debit, ypx).suma, QStringLiteral("-12") + comma + QStringLiteral("30 €"));
        EXPECT_EQ(turnoverLabels(debit, ypx).datum, QStringLiteral("05.03.2024"));

        // Amounts the single-precision field cannot hold come whole from the cents.
        TImpPlatba large = turnover(13107201, 2, QStringLiteral("0000001205"));
        // In single precision 131072.01 becomes 131072.015625, which would print as 131072,02; the
        // cents give 131072,01.
        fill = turnoverFill(large, ypx, true, true);
        EXPECT_EQ(fill.centy, 13107201);
        EXPECT_EQ(fill.suma, QStringLiteral("131072") + comma + QStringLiteral("01"));
        EXPECT_TRUE(fill.prijem);
        EXPECT_EQ(fill.doklad, QStringLiteral("0000000000017"));
        EXPECT_EQ(fill.popis, QStringLiteral("Novák záloha"));
        EXPECT_EQ(fill.cisloBytu, 5);
    }
    // Set back for the tests that follow, which compare amounts written with a comma.
    QLocale::setDefault(kSlovak);

    // Outside texts are cut to 255 and stay as they are.
    TImpPlatba longText = turnover(100, 2);
    // Three characters and 300 more make 303, so the cut has to act. The tag at the start shows
    // that the text is passed on unescaped.
    longText.text = QStringLiteral("<b>") + QString(300, u'x');
    longText.protiucet = QString(300, u'1');
    const TYpx ypx = association(QStringLiteral("000000vvbb"));
    EXPECT_EQ(turnoverFill(longText, ypx, true, true).popis->size(), 255);
    EXPECT_TRUE(turnoverFill(longText, ypx, true, true).popis->startsWith(QStringLiteral("<b>")));
    EXPECT_EQ(turnoverLabels(longText, ypx).text.size(), 255);
    EXPECT_EQ(turnoverLabels(longText, ypx).cisloUctu.size(), 255);
}

TEST(StatementImport, TheEntranceAndFlatComeFromTheAssociationsSymbol)
{
    struct Case {
        const char* mask;
        int priradenie;
        const char* vs;
        const char* ss;
        int entrance;
        int flat;
    };
    // Mask and symbol are laid over each other digit by digit: in 0000001205 under 000000vvbb the
    // places of vv hold 12 and those of bb hold 05, giving entrance 12 and flat 5.
    const Case cases[] = {
        {"vvbb", 0, "1203", "", 12, 3},
        {"vvbb", 0, "120", "", -1, -1},        // shorter than the mask
        {"000000vvbb", 0, "0000001205", "9999", 12, 5},
        {"000000vvbb", 0, "0000000301", "", 3, 1},
        {"000000vvbb", 1, "0000001205", "0000001207", 12, 7},  // by the specific symbol
        {"000000vvbb", 2, "0000001205", "0000001207", -1, -1}, // neither symbol
        {"vvbb", 0, "12ab", "", 12, -1},       // no number
        {"0000000bbb", 0, "0000000412", "", -1, 412},  // no entrance in the mask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const TImpPlatba t = turnover(100, 2, QString::fromLatin1(c.vs), QString::fromLatin1(c.ss));
        const TurnoverFill fill = turnoverFill(t, association(QString::fromLatin1(c.mask), c.priradenie), false, false);
        // -1 stands for a number that could not be read. The halves fail separately: 12ab still
        // gives entrance 12.
        EXPECT_EQ(fill.vchod, c.entrance);
        EXPECT_EQ(fill.cisloBytu, c.flat);
    }
    TYpx noMask = association(QStringLiteral("vvbb"));
    // association adds two masks, so index 4 lies outside the list. The result is -1, just as for
    // the missing list below, and not a failure.
    noMask.maska = 4;
    EXPECT_EQ(turnoverFill(turnover(100, 2, QStringLiteral("1203")), noMask, false, false).cisloBytu, -1);
    noMask.masky.reset();
    EXPECT_EQ(turnoverFill(turnover(100, 2, QStringLiteral("1203")), noMask, false, false).vchod, -1);
}

TEST(StatementImport, StepsThroughTheTurnoversWithoutRecording)
{
    TTurnoverList list;
    // An empty list answers with null and false, so callers need no check of their own before
    // stepping.
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_FALSE(list.hasNext());
    EXPECT_FALSE(list.hasPrevious());
    EXPECT_FALSE(list.next());

    statement::TurnoverList three;
    // The turnovers differ in their amounts, which show the position: 300 is the third.
    for (int64_t cents : {100, 200, 300})
        three.push_back(std::make_unique<TImpPlatba>(turnover(cents, 2)));
    list.replace(std::move(three));
    EXPECT_EQ(list.counterText(), QStringLiteral("1/3"));
    EXPECT_TRUE(list.hasNext());
    EXPECT_FALSE(list.hasPrevious());
    // At either end a step returns false and leaves the position as it was, so the result can
    // serve as a loop condition.
    EXPECT_FALSE(list.previous());
    EXPECT_TRUE(list.next());
    EXPECT_TRUE(list.next());
    EXPECT_EQ(list.current()->centy, 300);
    EXPECT_EQ(list.counterText(), QStringLiteral("3/3"));
    EXPECT_FALSE(list.next());
    // index counts from zero and the counter text from one, so index 2 goes with "3/3".
    EXPECT_EQ(list.index(), 2);
    EXPECT_TRUE(list.previous());
    EXPECT_EQ(list.current()->centy, 200);

    // A new import starts at its first turnover.
    statement::TurnoverList one;
    one.push_back(std::make_unique<TImpPlatba>(turnover(900, 2)));
    list.replace(std::move(one));
    EXPECT_EQ(list.counterText(), QStringLiteral("1/1"));
    EXPECT_FALSE(list.hasNext());
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.current(), nullptr);
}

TEST(StatementImport, AStatementFileIsRecordedEntryByEntryWithTheOwnersPayments)
{
    Journal journal;
    StatementFolder folder;
    filedialogs::Scripted choice;
    choice.choose(folder.march());
    statement::TurnoverList read;
    // Credits alone are asked for, so the heating debit stays out and three of the four items
    // arrive.
    ASSERT_EQ(statement::ReadStatementFile(read, statement::kVub, directionFilter(true, false), {}, journal.setup, {}),
              statement::kRead);
    TTurnoverList list;
    list.replace(std::move(read));
    ASSERT_EQ(list.count(), 3);
    const TYpx& ypx = kasor::context().DennikYpx;
    // The first turnover is current before any step, so the body runs before next is called. The
    // count checked above guarantees that there is one.
    do {
        const TurnoverFill fill = turnoverFill(*list.current(), ypx, true, true);
        // Voucher and text can be dereferenced because both flags are true. The amount is taken
        // from the cents, not from the single-precision sum.
        ASSERT_TRUE(journal.record(fill.datum, *fill.doklad, *fill.popis, double(fill.centy) / 100.0, fill.cisloBytu).stored());
    } while (list.next());

    EXPECT_EQ(journal.bankIncomeCents(), (std::vector<int64_t>{4550, 8000, 2599}));
    // Index 0 is the owner of flat 3, who paid on 4 and 12 March; the payment of 9 March belongs
    // to flat 5.
    EXPECT_EQ(journal.paidCents(0), (std::vector<int64_t>{4550, 2599}));
    EXPECT_EQ(journal.paidCents(1), (std::vector<int64_t>{8000}));
    ASSERT_EQ(journal.entries.Count(), 3);
    const TDennik& last = *journal.entries.Items(2);
    EXPECT_EQ(last.najID, 101u);
    EXPECT_EQ(last.cisloBytu, 3);
    // The first cell keeps the entry's date as a number in suma, so it is compared by day.
    EXPECT_TRUE(tdate::sameDay(last.penazne[0].suma, tdate::encode(2024, 3, 12)));
    EXPECT_EQ(last.penazne[1].text, QStringLiteral("0000000000012"));
    // The text comes from the statement padded to 20 characters, here 14 and six spaces, and the
    // entry keeps the padding.
    EXPECT_EQ(last.penazne[2].text, QStringLiteral("Novak doplatok      "));
    // The flag started at 0; recording the payments has set it.
    EXPECT_EQ(journal.flag, 1);
}

TEST(StatementImport, MessagesOfTheReadersResults)
{
    // A successful read has no message at all, so the optional is empty.
    EXPECT_FALSE(readResultMessage(statement::kRead));
    EXPECT_EQ(readResultMessage(statement::kBadFormat)->caption, QStringLiteral("Chyba formátu súboru"));
    EXPECT_TRUE(readResultMessage(statement::kBadFormat)->text.startsWith(
        QStringLiteral("Súbor má nesprávny formát alebo je poškodený. Skúste vybrať formát inej banky.")));
    EXPECT_EQ(readResultMessage(statement::kNotSupported)->text, QStringLiteral("Vybratá banka nie je podporovaná."));
    EXPECT_EQ(readResultMessage(statement::kCannotOpen)->caption, QStringLiteral("Chyba"));
    // A missing download function has a status of its own, apart from a download that brings
    // nothing.
    EXPECT_EQ(downloadTurnovers(nullptr, nullptr, {}, 0, 2, nullptr).status, Download::Status::NotAvailable);
    // This answer and the refusal below both have the form name#...@, so the separators alone do
    // not tell a list of accounts from an error.
    EXPECT_TRUE(listsAccounts({QStringLiteral("Bežný účet#0000012345@1 200,00 EUR")}));
    EXPECT_FALSE(listsAccounts({QStringLiteral("Databanking#Nepodarilo sa prihlásiť@")}));
    EXPECT_FALSE(listsAccounts({}));
}

TEST(StatementImportPanel, AStatementFileIsImportedAndRecordedTurnoverByTurnover)
{
    for (const QLocale& locale : {kSlovak, QLocale::c()}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // Journal, folder and host are made anew for each locale, so the counts start from zero
        // again.
        Journal journal;
        StatementFolder folder;
        // Collects the messages the panel would show, so an empty list later means that nothing
        // was reported.
        mesgo::ScriptedDialogs answers;
        EntryHost host(journal);
        host.panel->setDirection(true, false);
        // The kind of entry decides the direction, so the user must not be able to change it here.
        EXPECT_FALSE(host.find<QCheckBox>("cbVklad")->isEnabled());

        // This button opens the bank choice. The file dialog comes after a bank is picked, so the
        // file need not be scripted before that.
        host.press(host.find<QToolButton>("BtAddFromFile"));
        EXPECT_TRUE(host.find<QWidget>("bankaSelect")->isVisible());
        EXPECT_EQ(host.find<QLabel>("Label25")->text(), QStringLiteral("Vyberte svoju banku"));
        EXPECT_FALSE(host.find<QToolButton>("BtAddFromFile")->isEnabled());
        EXPECT_FALSE(host.find<QToolButton>("BtAddFromWeb")->isEnabled());

        filedialogs::Scripted choice;
        choice.choose(folder.march());
        host.press(host.find<QLabel>("Label11"), Qt::Key_Return);
        ASSERT_EQ(choice.requests().size(), 1u);
        // The filters are counted from one, so 2 preselects *.gpc.
        EXPECT_EQ(choice.requests()[0].filterIndex, 2);
        EXPECT_EQ(choice.requests()[0].filter, QStringLiteral("Všetky súbory (*.*)|*.*|Výpis účtu z banky (*.gpc)|*.gpc"));
        EXPECT_TRUE(answers.shown().empty());
        EXPECT_EQ(host.opened, 1);
        EXPECT_FALSE(host.find<QWidget>("bankaSelect")->isVisible());
        EXPECT_TRUE(host.find<QWidget>("UcetObratDataPanel")->isVisible());
        EXPECT_EQ(host.find<QLabel>("LBanka")->text(), QStringLiteral("VUB a.s."));
        EXPECT_TRUE(host.find<QToolButton>("BtAddFromFile")->isEnabled());

        // Three credits of four turnovers; the first is shown.
        EXPECT_EQ(host.counter(), QStringLiteral("1/3"));
        EXPECT_TRUE(host.find<QToolButton>("SelNext")->isEnabled());
        EXPECT_FALSE(host.find<QToolButton>("SelPrew")->isEnabled());
        const QString comma = locale.decimalPoint();
        EXPECT_EQ(host.Suma->text(), QStringLiteral("45") + comma + QStringLiteral("50"));
        EXPECT_EQ(host.find<QLabel>("LSuma")->text(), QStringLiteral("45") + comma + QStringLiteral("50 €"));
        EXPECT_EQ(host.find<QLabel>("LVSymbol")->text(), QStringLiteral("0000001203"));
        EXPECT_EQ(host.find<QLabel>("LDate")->text(), QStringLiteral("04.03.2024"));
        EXPECT_EQ(host.ENumBytu->text(), QStringLiteral("3"));
        EXPECT_TRUE(host.prijem);
        // The turnover has a voucher number, but its box is not ticked, so the field stays empty.
        EXPECT_TRUE(host.CisloDok->text().isEmpty());

        // Ticking the box copies the voucher number at once; unticking leaves it.
        host.press(host.find<QCheckBox>("cbUseNumToPD"));
        EXPECT_EQ(host.CisloDok->text(), QStringLiteral("0000000000004"));
        host.press(host.find<QCheckBox>("cbUseTextToPD"));
        EXPECT_EQ(host.Popis->text(), QStringLiteral("Novak zaloha        "));
        host.press(host.find<QCheckBox>("cbUseNumToPD"));
        EXPECT_EQ(host.CisloDok->text(), QStringLiteral("0000000000004"));

        // Stepping on and back records nothing.
        host.press(host.find<QToolButton>("SelNext"));
        EXPECT_EQ(host.counter(), QStringLiteral("2/3"));
        EXPECT_EQ(host.ENumBytu->text(), QStringLiteral("5"));
        host.press(host.find<QToolButton>("SelPrew"));
        EXPECT_EQ(host.counter(), QStringLiteral("1/3"));
        EXPECT_FALSE(host.find<QToolButton>("SelPrew")->isEnabled());
        // The steps changed the fields and the counter; an entry appears only through OK.
        EXPECT_EQ(journal.entries.Count(), 0);

        // Each OK records the shown turnover and shows the next one.
        host.press(host.BtUse);
        EXPECT_EQ(host.counter(), QStringLiteral("2/3"));
        host.press(host.BtUse);
        EXPECT_EQ(host.counter(), QStringLiteral("3/3"));
        EXPECT_FALSE(host.find<QToolButton>("SelNext")->isEnabled());
        EXPECT_TRUE(host.find<QToolButton>("SelPrew")->isEnabled());
        host.press(host.BtUse);
        // After the last turnover there is nothing to step to, so the panel stays on it.
        EXPECT_EQ(host.counter(), QStringLiteral("3/3"));

        EXPECT_EQ(journal.bankIncomeCents(), (std::vector<int64_t>{4550, 8000, 2599}));
        EXPECT_EQ(journal.paidCents(0), (std::vector<int64_t>{4550, 2599}));
        EXPECT_EQ(journal.paidCents(1), (std::vector<int64_t>{8000}));
        // The voucher number was copied only while its box was ticked.
        EXPECT_EQ(journal.entries.Items(1)->penazne[1].text, QStringLiteral("0000000000004"));
        // The text box stayed ticked, so the second entry has its own text, although its voucher
        // number is still that of the first turnover.
        EXPECT_EQ(journal.entries.Items(1)->penazne[2].text, QStringLiteral("Kral zaloha         "));

        // "Zatvoriť" narrows the dialog back; the typed entry stays.
        host.Popis->setText(QStringLiteral("Rozpísané"));
        QTest::mouseClick(host.find<QLabel>("Label32"), Qt::LeftButton);
        EXPECT_EQ(host.closed, 1);
        EXPECT_FALSE(host.find<QWidget>("UcetObratDataPanel")->isVisible());
        EXPECT_EQ(host.Popis->text(), QStringLiteral("Rozpísané"));
        // Closing hides the turnovers but does not discard them.
        EXPECT_EQ(host.panel->turnovers().count(), 3);

        // Esc leaves the dialog; the recorded entries stay in the journal.
        QTest::keyClick(host.Popis, Qt::Key_Escape);
        EXPECT_FALSE(host.dialog.isVisible());
        EXPECT_EQ(journal.entries.Count(), 3);
    }
    QLocale::setDefault(kSlovak);
}

TEST(StatementImportPanel, AnExpenseTakesTheDebitsWithAPositiveAmount)
{
    Journal journal;
    StatementFolder folder;
    mesgo::ScriptedDialogs answers;
    EntryHost host(journal);
    host.panel->setDirection(false, true);
    host.press(host.find<QToolButton>("BtAddFromFile"));
    filedialogs::Scripted choice;
    // Written in the format of another bank; the label pressed next has to be the one of the same
    // bank.
    choice.choose(folder.march(statement::kCsob));
    host.press(host.find<QLabel>("Label29"));
    EXPECT_TRUE(answers.shown().empty());
    EXPECT_EQ(host.find<QLabel>("LBanka")->text(), QStringLiteral("ČSOB a.s."));
    EXPECT_EQ(host.counter(), QStringLiteral("1/1"));
    // The panel's label keeps the sign of the bank, while the entry takes the amount without it.
    EXPECT_EQ(host.find<QLabel>("LSuma")->text(), QStringLiteral("-12,30 €"));
    EXPECT_EQ(host.Suma->text(), QStringLiteral("12,30"));
    EXPECT_FALSE(host.prijem);
    EXPECT_FALSE(host.find<QToolButton>("SelNext")->isEnabled());
    EXPECT_FALSE(host.find<QToolButton>("SelPrew")->isEnabled());
}

TEST(StatementImportPanel, ADamagedOrCancelledFileLeavesNoTurnover)
{
    Journal journal;
    StatementFolder folder;
    EntryHost host(journal);

    // A record of no known kind, or an impossible date: the message names
    // the record and what is wrong with it, as the payment import's does,
    // and nothing of the file is offered.
    const struct {
        QString file;
        const char* bank;
        // A part of the expected message. For the impossible date it includes the record number,
        // where the second item counts as record 3.
        QString named;
    } refused[] = {{folder.damaged(), "Label27", QStringLiteral("\n\nZáznam č. ")},
                   {folder.impossibleDate(), "Label11", QStringLiteral("\n\nZáznam č. 3: Neplatný dátum: 31.2.2024")}};
    for (const auto& r : refused) {
        // Made anew in each round, so the single message counted below belongs to this file.
        mesgo::ScriptedDialogs answers;
        filedialogs::Scripted choice;
        choice.choose(r.file);
        host.press(host.find<QToolButton>("BtAddFromFile"));
        host.press(host.find<QLabel>(r.bank));
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba formátu súboru"));
        EXPECT_EQ(answers.shown()[0].kind, 5);
        EXPECT_TRUE(answers.shown()[0].text.contains(r.named)) << answers.shown()[0].text.toStdString();
        // The first item of the refused file is sound, yet it is not offered either: a file comes
        // in whole or not at all.
        EXPECT_TRUE(host.panel->turnovers().empty());
        EXPECT_TRUE(host.Suma->text().isEmpty());
        EXPECT_FALSE(host.find<QToolButton>("SelNext")->isEnabled());
        EXPECT_FALSE(host.find<QToolButton>("SelPrew")->isEnabled());
        EXPECT_TRUE(host.find<QToolButton>("BtAddFromFile")->isEnabled());
    }
    {
        // A file that cannot be opened is told apart from a damaged one.
        mesgo::ScriptedDialogs answers;
        filedialogs::Scripted choice;
        // No file of this name was written, so opening it must fail.
        choice.choose(folder.dir.filePath(QStringLiteral("chyba.gpc")));
        host.press(host.find<QToolButton>("BtAddFromFile"));
        host.press(host.find<QLabel>("Label28"));
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Súbor výpisu sa nedá otvoriť na čítanie."));
    }
    {
        // A good file, then a cancelled choice: the turnovers shown stay as
        // they were, the shown one with them, and nothing is said.
        mesgo::ScriptedDialogs answers;
        filedialogs::Scripted choice;
        // The answers are used up in order: the first request gets the file, the second is
        // cancelled.
        choice.choose(folder.march()).cancel();
        host.press(host.find<QToolButton>("BtAddFromFile"));
        host.press(host.find<QLabel>("Label45"));
        EXPECT_EQ(host.counter(), QStringLiteral("1/3"));
        const QString shown = host.find<QLabel>("LSuma")->text();
        EXPECT_FALSE(shown.isEmpty());
        // Remembered because a cancelled choice must not announce an opened import again.
        const int opened = host.opened;
        host.press(host.find<QToolButton>("BtAddFromFile"));
        host.press(host.find<QLabel>("Label45"));
        EXPECT_TRUE(answers.shown().empty());
        EXPECT_EQ(host.opened, opened);
        EXPECT_TRUE(host.find<QWidget>("UcetObratDataPanel")->isVisible());
        EXPECT_FALSE(host.find<QWidget>("bankaSelect")->isVisible());
        EXPECT_EQ(host.panel->turnovers().count(), 3);
        EXPECT_EQ(host.counter(), QStringLiteral("1/3"));
        EXPECT_EQ(host.find<QLabel>("LSuma")->text(), shown);
        EXPECT_TRUE(host.find<QToolButton>("SelNext")->isEnabled());
        EXPECT_FALSE(host.find<QToolButton>("SelPrew")->isEnabled());
        EXPECT_TRUE(host.find<QToolButton>("BtAddFromFile")->isEnabled());
    }
    // "Zatvoriť" of the bank choice gives both import buttons back.
    host.press(host.find<QToolButton>("BtAddFromFile"));
    host.press(host.find<QLabel>("Label26"));
    EXPECT_FALSE(host.find<QWidget>("bankaSelect")->isVisible());
    EXPECT_TRUE(host.find<QToolButton>("BtAddFromFile")->isEnabled());
    EXPECT_TRUE(host.find<QToolButton>("BtAddFromWeb")->isEnabled());
    EXPECT_EQ(journal.entries.Count(), 0);
}

TEST(StatementImportPanel, WithoutTheBankingLibraryTheBankIsNotAvailable)
{
    Journal journal;
    mesgo::ScriptedDialogs answers;
    EntryHost host(journal);
    // The constructor of Journal has set both library functions to null, and the button must
    // report that instead of calling them.
    host.press(host.find<QToolButton>("BtAddFromWeb"));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Modul Databanking nie je k dispozícii."));
    EXPECT_FALSE(host.find<QWidget>("bankaSelect")->isVisible());
    // The button stays usable, so the user can try again.
    EXPECT_TRUE(host.find<QToolButton>("BtAddFromWeb")->isEnabled());
    EXPECT_TRUE(host.panel->turnovers().empty());
}

namespace {

// The banking library as the program binds it, against the stand-in bank.
class OnlineStatementImport : public ::testing::Test {
protected:
    OnlineStatementImport()
    {
        // Fixed before a panel is built, because the period offered at first depends on today: it
        // runs from 1 to 20 April 2024.
        ypxclock::setFixed(QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
        EXPECT_TRUE(bank.start());
        TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
        using fixtures::counterTurnover;
        // Three turnovers lie in March and one in April, and one of the March ones is a debit. An
        // import of the March credits must therefore bring exactly two.
        account.turnovers = {counterTurnover("45.50", "0000001203", "4.3.2024"),
                             counterTurnover("-12.30", "", "6.3.2024"),
                             counterTurnover("80.00", "0000001205", "9.3.2024"),
                             counterTurnover("9.00", "0000001203", "2.4.2024")};
        bank.setAccounts({account, TBankStandIn::sampleAccounts().value(1)});
        // Built here and not as a plain member, because the bank has to be running and hold its
        // accounts first; the destructor drops the settings while the bank still exists.
        settings.emplace(bank);
        journal.setup.dbMeno = QStringLiteral("12345678");
        journal.setup.dbHeslo = QStringLiteral("heslo");
        vortel.setFileName(QStringLiteral(VORTEL_LIBRARY));
        EXPECT_TRUE(vortel.load()) << vortel.errorString().toStdString();
        kasor::TJournalContext& c = kasor::context();
        // resolve returns a function pointer without its real type and the cast is not checked, so
        // the types in the context must match the functions of the library exactly. A missing name
        // gives null, which the check below catches.
        c.fnGetObratList = reinterpret_cast<kasor::GetObratListFn>(vortel.resolve("GetObratList"));
        c.fnAktualStavUctu = reinterpret_cast<kasor::AktualStavUctuFn>(vortel.resolve("AktualStavUctu"));
        EXPECT_TRUE(c.fnGetObratList && c.fnAktualStavUctu);
    }
    ~OnlineStatementImport() override
    {
        settings.reset();
        ypxclock::reset();
    }
    TBankStandIn bank;
    std::optional<fixtures::StandInBankSettings> settings;
    Journal journal;
    QLibrary vortel;
};

} // namespace

TEST_F(OnlineStatementImport, TheChosenAccountsCreditsOfThePeriodAreImported)
{
    mesgo::ScriptedDialogs answers;
    EntryHost host(journal);
    host.panel->setDirection(true, false);
    // This click already asks the bank for its accounts, which fill the list read below.
    host.press(host.find<QToolButton>("BtAddFromWeb"));
    EXPECT_TRUE(answers.shown().empty());
    auto* accounts = host.find<QListWidget>("CBAccount");
    auto* next = host.find<QPushButton>("btNext");
    ASSERT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->currentRow(), 0);
    EXPECT_EQ(accounts->visualItemRect(accounts->item(0)).height(), 30);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(host.find<QLabel>("Label25")->text(), QStringLiteral("Databanking Slsp a.s."));
    // This month until today, typed over as a person types; a period the
    // bank cannot have, or a day that does not exist, is refused before
    // anything is asked of the bank.
    EXPECT_EQ(host.find<mesgo::TDateField>("DateFrom")->value(), tdate::encode(2024, 4, 1));
    EXPECT_EQ(host.find<mesgo::TDateField>("DateTo")->value(), tdate::encode(2024, 4, 20));
    // Counted after the accounts were fetched, so a refused period can be shown to add no request.
    const qsizetype asked = bank.server().requests().size();
    struct Refused {
        const char* from;
        const char* to;
        const char* message;
    };
    // Today is 20 April, so 21 April lies in the future; 31 March comes after 1 March; and
    // February has no day 31.
    for (const Refused& r : {Refused{"1.3.2024", "21.4.2024", "Dátum „do“ nesmie byť neskôr ako dnes."},
                             Refused{"31.3.2024", "1.3.2024", "Dátum „Výpis od“ nesmie byť neskôr ako dátum „do“."},
                             Refused{"31.2.2024", "31.3.2024", "„31.2.2024“ nie je platný dátum"}}) {
        host.typeDate("DateFrom", QString::fromUtf8(r.from));
        host.typeDate("DateTo", QString::fromUtf8(r.to));
        host.press(next);
        ASSERT_FALSE(answers.shown().empty()) << r.from;
        // Messages add up over the rounds, so the last one belongs to this period.
        EXPECT_TRUE(answers.shown().back().text.startsWith(QString::fromUtf8(r.message)))
            << answers.shown().back().text.toStdString();
        EXPECT_EQ(host.opened, 0);
        EXPECT_EQ(bank.server().requests().size(), asked) << "nothing asked of the bank";
    }
    const std::size_t told = answers.shown().size();
    host.typeDate("DateFrom", QStringLiteral("1.3.2024"));
    // Typed without a year. The two turnovers found below show that it was completed to March
    // 2024.
    host.typeDate("DateTo", QStringLiteral("31.3"));
    host.press(next);
    EXPECT_EQ(answers.shown().size(), told);
    EXPECT_EQ(host.opened, 1);
    EXPECT_EQ(host.find<QLabel>("LBanka")->text(), QStringLiteral("Slsp a.s."));
    EXPECT_FALSE(accounts->isVisible());
    // Of the account's four turnovers the debit is filtered out and the one of 2 April lies
    // outside the period.
    EXPECT_EQ(host.counter(), QStringLiteral("1/2"));
    EXPECT_EQ(host.Suma->text(), QStringLiteral("45,50"));
    EXPECT_EQ(host.ENumBytu->text(), QStringLiteral("3"));

    // The query with the filter is the last request but one, so it is counted from the end.
    const TRecordedRequest query = bank.server().requests().value(bank.server().requests().size() - 2);
    // An entry for income asks for credits and switches debits and fees off, the same 1, 0, 0 that
    // downloadFilter gives in its own test.
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_kreditne")), QStringLiteral("1"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_debetne")), QStringLiteral("0"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_poplatky")), QStringLiteral("0"));

    host.press(host.BtUse);
    host.press(host.BtUse);
    EXPECT_EQ(journal.bankIncomeCents(), (std::vector<int64_t>{4550, 8000}));
    EXPECT_EQ(journal.paidCents(1), (std::vector<int64_t>{8000}));
    // No secret of the settings ends up in what the panel shows.
    for (QLabel* label : host.dialog.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("heslo")));
}

TEST_F(OnlineStatementImport, APeriodWithoutTurnoversIsToldAndAnotherCanBeChosen)
{
    mesgo::ScriptedDialogs answers;
    EntryHost host(journal);
    host.press(host.find<QToolButton>("BtAddFromWeb"));
    auto* from = host.find<mesgo::TDateField>("DateFrom");
    // The account has no turnovers in January, so the period is valid but the download comes back
    // empty.
    host.typeDate("DateFrom", QStringLiteral("1.1.2024"));
    host.typeDate("DateTo", QStringLiteral("31.1.2024"));
    host.press(host.find<QPushButton>("btNext"));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text,
              QStringLiteral("Nepodarilo sa prevziať žiadne obraty. Skontrolujte či je správne nastavené obdobie."));
    EXPECT_EQ(host.opened, 0);
    // After the message the accounts stay on view but the dates are hidden, which is why the test
    // closes the panel and starts over to change the period.
    EXPECT_TRUE(host.find<QListWidget>("CBAccount")->isVisible());
    EXPECT_FALSE(from->isVisible());

    // Started again, the period can be chosen anew.
    host.press(host.find<QLabel>("Label26"));
    host.press(host.find<QToolButton>("BtAddFromWeb"));
    EXPECT_TRUE(from->isVisible());
    host.typeDate("DateFrom", QStringLiteral("1.3.2024"));
    host.typeDate("DateTo", QStringLiteral("31.3.2024"));
    host.press(host.find<QPushButton>("btNext"));
    // Still the one message from January, so the second import reported nothing.
    EXPECT_EQ(answers.shown().size(), 1u);
    // No direction was set on this panel, and the count of two shows that the March debit is left
    // out all the same.
    EXPECT_EQ(host.counter(), QStringLiteral("1/2"));
}
