// A bank statement imported into the journal through the entry dialog, key
// by key: each turnover fills the entry, the flat's owner is found from the
// payment symbol and the amount split by his prescription, "Vložiť" records
// it with the owner's payment and shows the next turnover. An expense takes
// the debits; Esc leaves the dialog with the recorded entries kept.
#include "kasor/ui/faddel.h"
#include "kasor/entrysplit.h"
#include "kasor/journalcontext.h"

#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/widgets/laidout.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/settings/progsetup.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace dennikid {
using fixtures::namedChild;
using fixtures::pressKey;

namespace {

fixtures::StatementItem turnover(int64_t centy, int typ, const char* vs, int day, const char* text)
{
    fixtures::StatementItem i;
    i.centy = centy;
    i.typ = typ;
    i.vs = QString::fromLatin1(vs);
    i.ss = QStringLiteral("0000000000");
    i.datum = QDate(2024, 3, day);
    i.text = QString::fromLatin1(text);
    i.doklad = QStringLiteral("00000000000%1").arg(day, 2, 10, QLatin1Char('0'));
    return i;
}

class EntryImport : public ::testing::TestWithParam<QLocale> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(GetParam());
        dp = GetParam().decimalPoint();
        ypxclock::setFixed(QDateTime(QDate(2024, 4, 2), QTime(10, 30)));
        fixtures::addFlatOwner(model, 101, 1, 3, 1, 1, QStringLiteral("Ján"), QStringLiteral("Kováč"),
                               fixtures::day(2020, 1, 1));
        fixtures::addFlatOwner(model, 103, 1, 7, 2, 1, QStringLiteral("Peter"), QStringLiteral("Malý"),
                               fixtures::day(2020, 1, 1));
        for (uint32_t id : {101u, 103u}) {
            Predpis& p = fixtures::addPrescription(
                model.PredpisyList, id, 1, fixtures::day(2024, 1, 1),
                {fixtures::group(QStringLiteral("Zálohy"), {fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 30.0),
                                                            fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 20.0)})});
            p.celkom = 50.0;
        }
        model.ypx.rok = 2024;
        model.ypx.kod = 3;
        model.ypx.hlavnaMena = 1;
        model.ypx.fs = {1};
        model.ypx.masky = std::make_shared<TShortStringList>();
        model.ypx.masky->Add(QStringLiteral("000000vvbb"));
        model.ypx.maska = 0;
        model.ypx.priradenie = 0;

        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.newJournal();
        c.DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
        c.DennikYpx = model.ypx;
        fixtures::bindJournalToAssociation(c, model, &flag);
        fixtures::addJournalColumns(c, {QStringLiteral("Fond opráv"), QStringLiteral("Kúrenie"), QStringLiteral("Teplo")});
        fixtures::addCurrentAccount(c);

        statement = dir.filePath(QStringLiteral("marec.gpc"));
        QFile file(statement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                           {turnover(5000, 2, "0000000103", 4, "Kovac zaloha"),
                                            turnover(1230, 1, "0000000000", 6, "Teplaren"),
                                            turnover(10000, 2, "0000000107", 9, "Maly zaloha")}));
    }
    void TearDown() override
    {
        ypxclock::reset();
        kasor::context().releaseJournal();
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }

    // A new bank entry of the active account, as the journal window opens it.
    void open(TFAddDel& d, int tag)
    {
        d.setWindowTitle(QStringLiteral("Bankový účet"));
        d.setNadpis(QStringLiteral("Bankový účet"), tag == 1 ? QStringLiteral("Príjem") : QStringLiteral("Výdavok"));
        d.setUcet(0, &kasor::context().PocZostatky);
        d.setTag(tag);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    void importStatement(TFAddDel& d)
    {
        filedialogs::Scripted choice;
        choice.choose(statement);
        pressKey(namedChild<QToolButton>(d, "BtAddFromFile"));
        pressKey(namedChild<QLabel>(d, "Label11"), Qt::Key_Return);
        EXPECT_EQ(choice.remaining(), 0);
        // The dialog lays itself out for the turnovers, as it does before a
        // person sees it.
        EXPECT_TRUE(fixtures::waitUntilLaidOut(d)) << "the dialog made no room for the turnovers";
    }

    // No owner search of a typed flat waits to run: the owner box stays as
    // it is.
    void expectNoSearchPending(TFAddDel& d)
    {
        EXPECT_FALSE(namedChild<QTimer>(d, "ChangeNaj")->isActive());
        QCoreApplication::processEvents();
    }

    // Waits until the owner search has split the amount.
    bool ownerFound(TFAddDel& d, const QString& owner)
    {
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        return QTest::qWaitFor([&] { return meno->currentText() == owner; }, 3000);
    }

    QString money(const QString& amount) const { return QString(amount).replace(QLatin1Char(','), dp); }

    // Chooses a statement file for the import (an empty name cancels the
    // choice); the one message said about it, or none.
    mesgo::ShownDialog chooseStatementFile(TFAddDel& d, const QString& file)
    {
        mesgo::ScriptedDialogs answers;
        filedialogs::Scripted choice;
        choice.choose(file);
        pressKey(namedChild<QToolButton>(d, "BtAddFromFile"));
        EXPECT_TRUE(namedChild<QWidget>(d, "bankaSelect")->isVisible());
        pressKey(namedChild<QLabel>(d, "Label11"), Qt::Key_Return);
        EXPECT_EQ(choice.remaining(), 0);
        EXPECT_TRUE(fixtures::waitUntilLaidOut(d));
        // An entry typed by hand is asked about first; unanswered, "Nie"
        // lets the import go on and the entry is not recorded.
        std::vector<mesgo::ShownDialog> told;
        for (const mesgo::ShownDialog& shown : answers.shown())
            if (!isImportQuestion(shown))
                told.push_back(shown);
        EXPECT_LE(told.size(), 1u);
        return told.empty() ? mesgo::ShownDialog{} : told[0];
    }

    static bool isImportQuestion(const mesgo::ShownDialog& shown)
    {
        return shown.text == QStringLiteral("Zmeny položky ešte neboli vložené do denníka (Vložiť). Vložiť ju pred "
                                            "importom obratov?");
    }

    // The dialog as it was before any statement, with "Hotovosť" typed as
    // its description: no bank choice nor turnover panel, the option to stay
    // open cleared, its narrow size, and the keyboard on the button the
    // import began with.
    void expectNoTurnoverShown(TFAddDel& d, const QSize& narrow)
    {
        EXPECT_FALSE(namedChild<QWidget>(d, "UcetObratDataPanel")->isVisible());
        EXPECT_FALSE(namedChild<QWidget>(d, "bankaSelect")->isVisible());
        EXPECT_FALSE(namedChild<QLabel>(d, "Label32")->isVisible());
        EXPECT_FALSE(namedChild<QLabel>(d, "LBanka")->isVisible());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbClose")->isChecked());
        EXPECT_EQ(d.size(), narrow);
        auto* fromFile = namedChild<QToolButton>(d, "BtAddFromFile");
        EXPECT_TRUE(fromFile->isEnabled());
        EXPECT_TRUE(namedChild<QToolButton>(d, "BtAddFromWeb")->isEnabled());
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Hotovosť"));
        EXPECT_TRUE(namedChild<QLineEdit>(d, "Suma")->text().isEmpty());
        EXPECT_TRUE(fromFile->hasFocus());
    }

    // The statement's first turnover still shown, Kováč's 50,00, with the
    // option to stay open cleared and the dialog as wide as it was.
    void expectFirstTurnoverStillShown(TFAddDel& d, const QSize& wide)
    {
        EXPECT_TRUE(namedChild<QWidget>(d, "UcetObratDataPanel")->isVisible());
        EXPECT_FALSE(namedChild<QWidget>(d, "bankaSelect")->isVisible());
        EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));
        EXPECT_EQ(namedChild<QLabel>(d, "LSuma")->text(), money(QStringLiteral("50,00 €")));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("50,00")));
        EXPECT_EQ(namedChild<QComboBox>(d, "CBMeno")->currentText(), QStringLiteral("03-000101-001 Kováč"));
        EXPECT_TRUE(namedChild<QToolButton>(d, "SelNext")->isEnabled());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbClose")->isChecked());
        EXPECT_EQ(d.size(), wide);
    }

    // The journal's bank amounts of one kind (kBankaPrijem, kBankaVydavok).
    static std::vector<double> bankSums(int32_t kind)
    {
        std::vector<double> sums;
        for (const auto& e : *kasor::context().DennikList)
            for (const TDennikStlpec& v : e->penazne)
                if (v.platna && v.id == kind)
                    sums.push_back(v.suma);
        return sums;
    }
    std::vector<double> bankIncomes() const { return bankSums(kBankaPrijem); }
    std::vector<double> paid(int owner) const
    {
        std::vector<double> sums;
        for (const PlatbaLine& l : model.PlatbyList.Items(owner)->platby)
            sums.push_back(l.suma);
        return sums;
    }

    QTemporaryDir dir;
    QString dp;
    QString statement;
    YpxModel model;
    int32_t flag = 0;
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

TEST_P(EntryImport, AStatementIsRecordedTurnoverByTurnoverWithTheOwnersPayments)
{
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    auto* keepOpen = namedChild<QCheckBox>(d, "cbClose");
    EXPECT_FALSE(keepOpen->isChecked());
    const int narrow = d.width();
    importStatement(d);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(keepOpen->isChecked());
    EXPECT_GT(d.width(), narrow);
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));  // the debit stays out
    EXPECT_TRUE(namedChild<QCheckBox>(d, "cbVklad")->isChecked());
    EXPECT_FALSE(namedChild<QCheckBox>(d, "cbVyber")->isChecked());

    // The first turnover: the date, the amount, the flat's owner and his
    // prescription's split.
    EXPECT_EQ(namedChild<mesgo::TDateField>(d, "Datum")->value(), tdate::encode(2024, 3, 4));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("50,00")));
    EXPECT_EQ(namedChild<QLineEdit>(d, "ENumBytu")->text(), QStringLiteral("3"));
    EXPECT_TRUE(namedChild<QCheckBox>(d, "CBAutoDel")->isChecked());
    EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    pressKey(namedChild<QCheckBox>(d, "cbUseTextToPD"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Kovac zaloha        "));
    pressKey(namedChild<QCheckBox>(d, "cbUseNumToPD"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "CisloDok")->text(), QStringLiteral("0000000000004"));
    EXPECT_EQ(fixtures::clippedTexts(&d).join(QStringLiteral(" | ")).toStdString(), "");

    auto* ok = namedChild<QPushButton>(d, "BtUse");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000));
    pressKey(ok);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("2/2"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("100,00")));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000103-001 Malý")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000));
    pressKey(ok);
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("2/2"));

    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0, 100.0}));
    EXPECT_EQ(paid(0), (std::vector<double>{50.0}));
    EXPECT_EQ(paid(1), (std::vector<double>{100.0}));
    const TDennik& first = *kasor::context().DennikList->Items(0);
    EXPECT_EQ(first.najID, 101u);
    // Split over the prescription's columns, adding up to the payment.
    double split = 0.0;
    for (const TDennikStlpec& v : first.prijmy)
        split += v.suma;
    EXPECT_DOUBLE_EQ(split, 50.0);
    EXPECT_GE(first.prijmyCount(), 2);
    EXPECT_EQ(first.penazne[2].text, QStringLiteral("Kovac zaloha        "));
    EXPECT_EQ(kasor::context().DennikList->Items(1)->penazne[1].text, QStringLiteral("0000000000009"));
    EXPECT_EQ(flag, 1);

    // "Zatvoriť" narrows the dialog again, Esc leaves it; the entries stay.
    QTest::mouseClick(namedChild<QLabel>(d, "Label32"), Qt::LeftButton);
    EXPECT_FALSE(namedChild<QWidget>(d, "UcetObratDataPanel")->isVisible());
    QTest::keyClick(namedChild<QLineEdit>(d, "Popis"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(kasor::context().DennikList->Count(), 2);
}

TEST_P(EntryImport, ATurnoverNeverKeepsTheOwnerOfTheOneBeforeAndOneOfAnotherYearIsTold)
{
    // Kováč of flat 3; a payment symbol naming flat 99, which no owner has;
    // Malý of flat 7 paying in December of the year before.
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fixtures::StatementItem late = turnover(10000, 2, "0000000107", 15, "Maly zaloha");
    late.datum = QDate(2023, 12, 15);
    file.write(fixtures::statementFile(1, QDate(2023, 12, 1), QDate(2024, 3, 31),
                                       {turnover(5000, 2, "0000000103", 4, "Kovac zaloha"),
                                        turnover(7700, 2, "0000000199", 5, "Neznamy"), late}));
    file.close();

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    importStatement(d);
    ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/3"));
    pressKey(namedChild<QCheckBox>(d, "cbUseNumToPD"));
    pressKey(namedChild<QCheckBox>(d, "cbUseTextToPD"));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(namedChild<QLabel>(d, "LMimoRoka")->isVisible());

    // On to flat 99 without recording: nothing of Kováč stays, the owner box
    // asks for a choice, nothing is split and "Vložiť" says why it waits.
    pressKey(namedChild<QToolButton>(d, "SelNext"));
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("2/3"));
    const auto expectNoOwner = [&] {
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        EXPECT_EQ(meno->count(), 0);
        EXPECT_EQ(meno->currentIndex(), -1);
        EXPECT_EQ(meno->placeholderText(), QStringLiteral("Vyberte vlastníka"));
        EXPECT_EQ(namedChild<QComboBox>(d, "CBPredpis")->count(), 0);
        EXPECT_TRUE(namedChild<QLabel>(d, "LPredpis")->text().isEmpty());
        auto* tab = namedChild<QTableWidget>(d, "TabClen");
        for (int r = 0; r < tab->rowCount(); ++r)
            EXPECT_EQ(entrysplit::partValue(tab->item(r, 3)->text()), 0.0) << "row " << r;
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(namedChild<QLabel>(d, "LChyba")->text(),
                  QStringLiteral("Zadajte číslo bytu a vyberte vlastníka, alebo rozúčtujte sumu v tabuľke."));
    };
    EXPECT_EQ(namedChild<QLineEdit>(d, "ENumBytu")->text(), QStringLiteral("99"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("77,00")));
    expectNoOwner();
    // Nothing comes back later either (the owner search of typing is not
    // waiting to run).
    expectNoSearchPending(d);
    expectNoOwner();
    // Recorded to one column, as a payment of no owner.
    pressKey(namedChild<QCheckBox>(d, "CBAutoDel"));
    auto* stlpce = namedChild<QComboBox>(d, "Stlpce");
    stlpce->setFocus();
    fixtures::typeText(stlpce, QStringLiteral("Fond"));
    pressKey(namedChild<QComboBox>(d, "CBfs"), Qt::Key_Down);
    ASSERT_TRUE(ok->isEnabled()) << namedChild<QLabel>(d, "LChyba")->text().toStdString();
    pressKey(ok);
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(kasor::context().DennikList->Items(0)->najID, 0u);
    EXPECT_EQ(paid(0), std::vector<double>{}) << "Kováč's account untouched";

    // December of the year before: told on the panel and asked before it
    // goes into this year's journal; "no" records nothing.
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("3/3"));
    auto* mimoRoka = namedChild<QLabel>(d, "LMimoRoka");
    EXPECT_TRUE(mimoRoka->isVisible());
    EXPECT_EQ(mimoRoka->text(), QStringLiteral("Obrat nie je z roku 2024, za ktorý sa vedie tento denník."));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000103-001 Malý")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000));
    pressKey(ok);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Obrat je z 15.12.2023, teda mimo roka 2024, za ktorý sa vedie tento peňažný denník.\n\n"
                             "Zapísať ho do denníka aj tak?"));
    // Enter keeps the turnover out of this year's journal.
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(paid(1), std::vector<double>{});
    // Taken into the journal, it would still not go into December of this
    // year on Malý's account: that is refused, naming the data year, and
    // nothing is recorded until the posting is left out.
    dialogs.answer(mesgo::kYes);
    pressKey(ok);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[2].text,
              QStringLiteral("Dátum platby 15.12.2023 nie je v roku 2024, za ktorý sú vedené údaje. Na osobný účet "
                             "vlastníka ju zapíšte v údajoch jej roka, alebo zrušte „Zapísať aj na osobný účet "
                             "vlastníka“. Položka nebola zapísaná."));
    EXPECT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(paid(1), std::vector<double>{});
    pressKey(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet"));
    dialogs.answer(mesgo::kYes);
    pressKey(ok);
    ASSERT_EQ(kasor::context().DennikList->Count(), 2);
    EXPECT_EQ(paid(1), std::vector<double>{});
}

TEST_P(EntryImport, TakingTheTurnoversTextsKeepsTheOwnerChosenForIt)
{
    // Flat 3 has a second owner; the turnover is hers, the flat's first
    // owner is offered, she is chosen and only then are the bank's voucher
    // number and text taken.
    fixtures::addFlatOwner(model, 102, 1, 3, 1, 1, QStringLiteral("Eva"), QStringLiteral("Horváthová"),
                           fixtures::day(2020, 1, 1));
    Predpis& p = fixtures::addPrescription(
        model.PredpisyList, 102, 1, fixtures::day(2024, 1, 1),
        {fixtures::group(QStringLiteral("Zálohy"), {fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 30.0),
                                                    fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 20.0)})});
    p.celkom = 50.0;
    const int horvathova = model.NajomniciList.Count() - 1;

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    importStatement(d);
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    auto* meno = namedChild<QComboBox>(d, "CBMeno");
    pressKey(meno, Qt::Key_Down);
    ASSERT_EQ(meno->currentText(), QStringLiteral("03-000102-001 Horváthová"));
    pressKey(namedChild<QCheckBox>(d, "cbUseNumToPD"));
    pressKey(namedChild<QCheckBox>(d, "cbUseTextToPD"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "CisloDok")->text(), QStringLiteral("0000000000004"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Kovac zaloha        "));
    // Nor does the owner search of a flat typed earlier bring the first
    // owner back.
    expectNoSearchPending(d);
    EXPECT_EQ(meno->currentText(), QStringLiteral("03-000102-001 Horváthová"));

    auto* ok = namedChild<QPushButton>(d, "BtUse");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000))
        << namedChild<QLabel>(d, "LChyba")->text().toStdString();
    pressKey(ok);
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(kasor::context().DennikList->Items(0)->najID, 102u);
    EXPECT_EQ(paid(horvathova), (std::vector<double>{50.0}));
    EXPECT_EQ(paid(0), std::vector<double>{}) << "Kováč's account untouched";
}

TEST_P(EntryImport, AnExpenseTakesTheDebitWithoutAnOwnersPayment)
{
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 2));
    importStatement(d);
    EXPECT_FALSE(namedChild<QCheckBox>(d, "cbVklad")->isChecked());
    EXPECT_TRUE(namedChild<QCheckBox>(d, "cbVyber")->isChecked());
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/1"));
    EXPECT_EQ(namedChild<QLabel>(d, "LSuma")->text(), money(QStringLiteral("-12,30 €")));
    EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("12,30")));
    EXPECT_FALSE(namedChild<QCheckBox>(d, "CBAutoDel")->isChecked());
    EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isEnabled());
    pressKey(namedChild<QCheckBox>(d, "cbUseNumToPD"));
    EXPECT_EQ(namedChild<QLineEdit>(d, "CisloDok")->text(), QStringLiteral("0000000000006"));
}

TEST_P(EntryImport, ADamagedStatementIsRefusedAndTheEntryStaysAsTyped)
{
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace(bytes.lastIndexOf("075"), 3, "079");
    file.seek(0);
    file.write(bytes);
    file.close();

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    popis->setFocus();
    fixtures::typeText(popis, QStringLiteral("Hotovosť"));
    importStatement(d);
    // The description typed is asked about first; "Nie" lets the import go on.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(isImportQuestion(dialogs.shown()[0]));
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Chyba formátu súboru"));
    EXPECT_EQ(popis->text(), QStringLiteral("Hotovosť"));
    EXPECT_TRUE(namedChild<QLineEdit>(d, "Suma")->text().isEmpty());
    EXPECT_FALSE(namedChild<QToolButton>(d, "SelNext")->isEnabled());
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);
}

// A statement file that cannot be taken (a day 31.2.) is told, and the
// dialog is left as it was: no bank choice nor turnover panel, the option to
// stay open as the person had it, the same size; turnovers shown before stay
// shown. "Zatvoriť" of the import gives the dialog its narrow size back.
TEST_P(EntryImport, ARefusedStatementLeavesTheDialogAsItWas)
{
    const QString impossible = dir.filePath(QStringLiteral("februar.gpc"));
    {
        QByteArray bytes = fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                                   {turnover(5000, 2, "0000000103", 4, "Kovac zaloha"),
                                                    turnover(10000, 2, "0000000107", 9, "Maly zaloha")});
        ASSERT_TRUE(bytes.contains("090324"));
        bytes.replace("090324", "310224");
        QFile file(impossible);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    popis->setFocus();
    fixtures::typeText(popis, QStringLiteral("Hotovosť"));
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    const QSize narrow = d.size();
    auto* keepOpen = namedChild<QCheckBox>(d, "cbClose");

    // The refused file, told with the record and the day.
    const auto importRefused = [&] {
        const mesgo::ShownDialog told = chooseStatementFile(d, impossible);
        EXPECT_EQ(told.caption, QStringLiteral("Chyba formátu súboru"));
        return told.text;
    };
    const QString told = importRefused();
    EXPECT_TRUE(told.contains(QStringLiteral("Záznam č. 3: Neplatný dátum: 31.2.2024"))) << told.toStdString();
    expectNoTurnoverShown(d, narrow);

    // After a good statement, with the option cleared again by hand: the
    // refused one changes neither its turnover nor the option.
    importStatement(d);
    ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    pressKey(keepOpen);
    ASSERT_FALSE(keepOpen->isChecked());
    const QSize wide = d.size();
    EXPECT_GT(wide.width(), narrow.width());
    EXPECT_FALSE(importRefused().isEmpty());
    expectFirstTurnoverStillShown(d, wide);

    // "Zatvoriť" of the import: the narrow dialog again.
    pressKey(namedChild<QLabel>(d, "Label32"), Qt::Key_Return);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    EXPECT_FALSE(namedChild<QWidget>(d, "UcetObratDataPanel")->isVisible());
    EXPECT_EQ(d.size(), narrow);
    // Only the description typed by hand was asked about, as the good
    // statement's import began ("Nie": the turnover filled it).
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(isImportQuestion(dialogs.shown()[0]));
}

// The same statement brought in again: each turnover already in the journal
// or on the owner's account is asked about as the owners' import asks, Enter
// answering "Nie", and "Nie" posts nothing; a new turnover goes in unasked.
TEST_P(EntryImport, TheSameStatementAgainIsAskedAboutAndNoPostsNothing)
{
    // Malý's payment of the 9th came in through the owners' import before.
    model.PlatbyList.Items(1)->setPlatby(
        {fixtures::paymentRow(3, tdate::encode(2024, 3, 9), 100.0, QStringLiteral("Platba podľa predpisu"))});
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    auto* counter = namedChild<QLabel>(d, "Label34");
    const auto record = [&](const QString& owner) {
        ASSERT_TRUE(ownerFound(d, owner));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000));
        pressKey(ok);
    };
    const QString question = QStringLiteral("Platba s dátumom a sumou, ktorú sa chystáte pridať existuje. Naozaj "
                                            "platbu pridať?");
    // The turnovers' voucher numbers and texts make the entries' own.
    const auto importWithTexts = [&] {
        importStatement(d);
        pressKey(namedChild<QCheckBox>(d, "cbUseNumToPD"));
        pressKey(namedChild<QCheckBox>(d, "cbUseTextToPD"));
    };
    const auto expectAsked = [&](std::size_t shown) {
        ASSERT_EQ(dialogs.shown().size(), shown);
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Platba existuje"));
        EXPECT_EQ(dialogs.shown().back().text, question);
        EXPECT_EQ(dialogs.shown().back().kind, mesgo::kExistsQuestion);
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::No);
    };

    // Kováč's turnover goes in; Malý's is on his account already: asked, "Nie".
    importWithTexts();
    ASSERT_NO_FATAL_FAILURE(record(QStringLiteral("03-000101-001 Kováč")));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(counter->text(), QStringLiteral("2/2"));
    dialogs.answer(mesgo::kNo);
    ASSERT_NO_FATAL_FAILURE(record(QStringLiteral("03-000103-001 Malý")));
    ASSERT_NO_FATAL_FAILURE(expectAsked(1));
    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0}));
    EXPECT_EQ(paid(1), (std::vector<double>{100.0}));

    // The same statement again: Kováč's turnover is in the journal and on
    // his account; "Nie" posts nothing and the turnover stays shown.
    importWithTexts();
    ASSERT_EQ(counter->text(), QStringLiteral("1/2"));
    dialogs.answer(mesgo::kNo);
    ASSERT_NO_FATAL_FAILURE(record(QStringLiteral("03-000101-001 Kováč")));
    ASSERT_NO_FATAL_FAILURE(expectAsked(2));
    EXPECT_EQ(counter->text(), QStringLiteral("1/2"));
    EXPECT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0}));
    EXPECT_EQ(paid(0), (std::vector<double>{50.0}));

    // "Áno" posts it as the person wants.
    dialogs.answer(mesgo::kYes);
    ASSERT_NO_FATAL_FAILURE(record(QStringLiteral("03-000101-001 Kováč")));
    ASSERT_NO_FATAL_FAILURE(expectAsked(3));
    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0, 50.0}));
    EXPECT_EQ(paid(0), (std::vector<double>{50.0, 50.0}));
}

// A second and a third statement imported while the turnovers are shown
// leave the dialog the size the first one gave it: the bank choice that
// opened in between gives its room back.
TEST_P(EntryImport, AnotherStatementKeepsTheDialogsSize)
{
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    const QSize narrow = d.size();
    importStatement(d);
    const QSize wide = d.size();
    EXPECT_GT(wide.width(), narrow.width());
    for (int again = 0; again < 2; ++again) {
        importStatement(d);
        EXPECT_EQ(d.size(), wide) << again;
        EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));
        EXPECT_FALSE(namedChild<QWidget>(d, "bankaSelect")->isVisible());
    }
    // "Zatvoriť" of the import: the narrow dialog again.
    pressKey(namedChild<QLabel>(d, "Label32"), Qt::Key_Return);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    EXPECT_EQ(d.size(), narrow);
}

// A cancelled choice of the statement file, or a statement with nothing the
// entry takes (no credit for an income, no record at all), leaves the dialog
// exactly as it was: no turnover panel opened or emptied, the option to stay
// open as the person had it, the same size; an empty statement is told.
TEST_P(EntryImport, ACancelledOrEmptyStatementChoiceLeavesTheDialogAsItWas)
{
    const auto write = [&](const QString& name, const std::vector<fixtures::StatementItem>& items) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31), items));
        return path;
    };
    const QString debitsOnly = write(QStringLiteral("vydavky.gpc"), {turnover(1230, 1, "0000000000", 6, "Teplaren")});
    const QString noRecords = write(QStringLiteral("prazdny.gpc"), {});
    const QString noCredit = QStringLiteral("Vybraný výpis neobsahuje žiadny vklad.");

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    popis->setFocus();
    fixtures::typeText(popis, QStringLiteral("Hotovosť"));
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    const QSize narrow = d.size();
    auto* keepOpen = namedChild<QCheckBox>(d, "cbClose");

    // The choice made (an empty name: cancelled); what was said, if anything.
    const auto choose = [&](const QString& file) {
        const mesgo::ShownDialog told = chooseStatementFile(d, file);
        if (!told.caption.isEmpty()) {
            EXPECT_EQ(told.caption, QStringLiteral("Informácia"));
        }
        return told.text;
    };
    const struct {
        QString file;
        QString told;
    } choices[] = {{QString(), QString()}, {debitsOnly, noCredit}, {noRecords, noCredit}};

    for (const auto& c : choices) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(choose(c.file), c.told);
        expectNoTurnoverShown(d, narrow);
    }

    // After a good statement, with the option cleared by hand: neither
    // choice drops the shown turnover, its counter or the option.
    importStatement(d);
    ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    pressKey(keepOpen);
    ASSERT_FALSE(keepOpen->isChecked());
    const QSize wide = d.size();
    for (const auto& c : choices) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(choose(c.file), c.told);
        expectFirstTurnoverStillShown(d, wide);
    }
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);
    // Only the description typed by hand was asked about, as the good
    // statement's import began ("Nie": the turnover filled it).
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(isImportQuestion(dialogs.shown()[0]));
}

// The entry changed for the shown turnover and "next" or "previous"
// clicked: asked first, as a window asks before it drops typed work, Enter
// recording it. "Zrušiť" keeps the entry as typed on the same turnover,
// "Nie" lets it go, "Áno" records it and shows the turnover asked for,
// once. An entry left as its turnover filled it steps on unasked.
TEST_P(EntryImport, SteppingToAnotherTurnoverAsksAboutTheEntrysChanges)
{
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                       {turnover(5000, 2, "0000000103", 4, "Kovac zaloha"),
                                        turnover(10000, 2, "0000000107", 9, "Maly zaloha"),
                                        turnover(6000, 2, "0000000103", 12, "Kovac doplatok")}));
    file.close();

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    importStatement(d);
    auto* counter = namedChild<QLabel>(d, "Label34");
    auto* next = namedChild<QToolButton>(d, "SelNext");
    auto* previous = namedChild<QToolButton>(d, "SelPrew");
    auto* suma = namedChild<QLineEdit>(d, "Suma");
    ASSERT_EQ(counter->text(), QStringLiteral("1/3"));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));

    // Untouched, or with the turnover's own texts taken: on and back unasked.
    pressKey(namedChild<QCheckBox>(d, "cbUseTextToPD"));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(counter->text(), QStringLiteral("2/3"));
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(counter->text(), QStringLiteral("1/3"));
    EXPECT_TRUE(dialogs.shown().empty());

    const QString question = QStringLiteral("Zmeny položky ešte neboli vložené do denníka (Vložiť). Vložiť ju pred "
                                            "zobrazením iného obratu?");
    const auto expectAsked = [&](std::size_t shown) {
        ASSERT_EQ(dialogs.shown().size(), shown);
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Bankový účet"));
        EXPECT_EQ(dialogs.shown().back().text, question);
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    };

    // Another amount typed: "Zrušiť" keeps it on the same turnover.
    fixtures::clickAndTypeOver(suma, money(QStringLiteral("45,00")));
    dialogs.answer(mesgo::kCancel);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectAsked(1));
    EXPECT_EQ(counter->text(), QStringLiteral("1/3"));
    EXPECT_EQ(suma->text(), money(QStringLiteral("45,00")));
    // "Nie": the next turnover over it.
    dialogs.answer(mesgo::kNo);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectAsked(2));
    EXPECT_EQ(counter->text(), QStringLiteral("2/3"));
    EXPECT_EQ(suma->text(), money(QStringLiteral("100,00")));
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);

    // Back to Kováč, a voucher number typed: "Áno" records it and shows the
    // next turnover, not the one after it.
    QTest::mouseClick(previous, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectAsked(2));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000101-001 Kováč")));
    fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-12"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return namedChild<QPushButton>(d, "BtUse")->isEnabled(); }, 3000))
        << namedChild<QLabel>(d, "LChyba")->text().toStdString();
    dialogs.answer(mesgo::kYes);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectAsked(3));
    EXPECT_EQ(counter->text(), QStringLiteral("2/3"));
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(kasor::context().DennikList->Items(0)->penazne[1].text, QStringLiteral("V-12"));
    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0}));
    EXPECT_EQ(paid(0), (std::vector<double>{50.0}));

    // Malý's turnover recorded with its typed voucher number through
    // "previous": recorded once, and Kováč's shown again.
    fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-13"));
    ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000103-001 Malý")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return namedChild<QPushButton>(d, "BtUse")->isEnabled(); }, 3000));
    dialogs.answer(mesgo::kYes);
    QTest::mouseClick(previous, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expectAsked(4));
    EXPECT_EQ(counter->text(), QStringLiteral("1/3"));
    EXPECT_EQ(bankIncomes(), (std::vector<double>{50.0, 100.0}));
    EXPECT_EQ(paid(1), (std::vector<double>{100.0}));

    // Esc leaves the dialog; what was recorded stays.
    QTest::keyClick(suma, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(kasor::context().DennikList->Count(), 2);
}

// An import started over an entry typed by hand: asked first, as closing
// asks, Enter recording it. "Zrušiť" starts nothing, from the file or from
// the online bank, and keeps the entry; "Áno" records it as "Vložiť" does,
// the dialog stays open and the statement's turnover fills the entry; "Nie"
// lets changes made over a turnover go under the next import's. An entry
// left as its turnover filled it is imported over unasked.
TEST_P(EntryImport, AnImportOverAnEntryTypedByHandAsksFirst)
{
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 2));
    auto* fromFile = namedChild<QToolButton>(d, "BtAddFromFile");
    auto* fromWeb = namedChild<QToolButton>(d, "BtAddFromWeb");
    auto* choice = namedChild<QWidget>(d, "bankaSelect");
    auto* suma = namedChild<QLineEdit>(d, "Suma");
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-7"));
    fixtures::clickAndTypeOver(popis, QStringLiteral("Hotovosť"));
    fixtures::clickAndTypeOver(suma, money(QStringLiteral("20,50")));
    auto* column = namedChild<QComboBox>(d, "Stlpce");
    column->setFocus();
    fixtures::typeText(column, QStringLiteral("Výd"));
    auto* group = namedChild<QComboBox>(d, "CBfs");
    group->setFocus();
    fixtures::typeText(group, QStringLiteral("1"));
    ASSERT_TRUE(namedChild<QPushButton>(d, "BtUse")->isEnabled()) << d.missingInput().toStdString();

    const auto expectAsked = [&](std::size_t shown) {
        ASSERT_EQ(dialogs.shown().size(), shown);
        EXPECT_TRUE(isImportQuestion(dialogs.shown().back())) << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Bankový účet"));
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    };
    std::size_t asked = 0;
    for (QToolButton* start : {fromFile, fromWeb}) {
        dialogs.answer(mesgo::kCancel);
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(expectAsked(++asked));
        EXPECT_FALSE(choice->isVisible());
        EXPECT_EQ(popis->text(), QStringLiteral("Hotovosť"));
        EXPECT_EQ(suma->text(), money(QStringLiteral("20,50")));
    }
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);

    const auto bankExpenses = [] { return bankSums(kBankaVydavok); };
    const auto importAnswered = [&](int answer) {
        filedialogs::Scripted file;
        file.choose(statement);
        dialogs.answer(answer);
        QTest::mouseClick(fromFile, Qt::LeftButton);
        ASSERT_TRUE(choice->isVisible());
        pressKey(namedChild<QLabel>(d, "Label11"), Qt::Key_Return);
        EXPECT_EQ(file.remaining(), 0);
    };
    ASSERT_NO_FATAL_FAILURE(importAnswered(mesgo::kYes));
    ASSERT_NO_FATAL_FAILURE(expectAsked(++asked));
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    EXPECT_EQ(kasor::context().DennikList->Items(0)->penazne[1].text, QStringLiteral("V-7"));
    EXPECT_EQ(bankExpenses(), (std::vector<double>{20.5}));
    EXPECT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/1"));
    EXPECT_EQ(suma->text(), money(QStringLiteral("12,30")));

    // The turnover's amount changed by hand, and the statement again: "Nie".
    fixtures::clickAndTypeOver(suma, money(QStringLiteral("13,00")));
    ASSERT_NO_FATAL_FAILURE(importAnswered(mesgo::kNo));
    ASSERT_NO_FATAL_FAILURE(expectAsked(++asked));
    EXPECT_EQ(suma->text(), money(QStringLiteral("12,30")));
    EXPECT_EQ(kasor::context().DennikList->Count(), 1);

    // Left as the turnover filled it: imported over unasked.
    importStatement(d);
    EXPECT_EQ(dialogs.shown().size(), asked);
    EXPECT_EQ(bankExpenses(), (std::vector<double>{20.5}));
}

namespace {

// Novák owns flat 1 of entrance 1 and Szabó flat 1 of entrance 3, each with
// a prescription of 128,12 €; Szabó pays 128,12 € with the variable symbol
// 0000000301, and someone 50,00 € with 0000000201, naming flat 1 of
// entrance 2, which has no owner.
class EntryImportByWholeSymbol : public EntryImport {
protected:
    void SetUp() override
    {
        EntryImport::SetUp();
        novak = fixtures::addFlatOwner(model, 201, 1, 1, 1, 1, QStringLiteral("Anna"), QStringLiteral("Novák"),
                                       fixtures::day(2020, 1, 1)).pozicia;
        szabo = fixtures::addFlatOwner(model, 203, 1, 1, 1, 3, QStringLiteral("Tibor"), QStringLiteral("Szabó"),
                                       fixtures::day(2020, 1, 1)).pozicia;
        for (uint32_t id : {201u, 203u}) {
            Predpis& p = fixtures::addPrescription(
                model.PredpisyList, id, 1, fixtures::day(2024, 1, 1),
                {fixtures::group(QStringLiteral("Zálohy"),
                                 {fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 100.0),
                                  fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 28.12)})});
            p.celkom = 128.12;
        }
    }

    // The first turnover is Szabó's: he is proposed, split by his
    // prescription, and "Vložiť" posts it to his account alone. The second
    // names no owner: none is proposed, none of flat 1's owners' accounts
    // changes.
    void expectProposedByWholeSymbol(TFAddDel& d)
    {
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/2"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "ENumBytu")->text(), QStringLiteral("1"));
        EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
        ASSERT_TRUE(ownerFound(d, QStringLiteral("03-000203-001 Szabó"))) << meno->currentText().toStdString();
        expectNoSearchPending(d);
        EXPECT_EQ(meno->currentText(), QStringLiteral("03-000203-001 Szabó"));
        fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-1"));
        fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 3000)) << d.missingInput().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(paid(szabo), (std::vector<double>{128.12}));
        EXPECT_TRUE(paid(novak).empty());
        ASSERT_EQ(kasor::context().DennikList->Count(), 1);
        EXPECT_EQ(kasor::context().DennikList->Items(0)->najID, 203u);

        ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("2/2"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "ENumBytu")->text(), QStringLiteral("1"));
        expectNoSearchPending(d);
        EXPECT_EQ(meno->currentIndex(), -1) << meno->currentText().toStdString();
        EXPECT_TRUE(meno->currentText().isEmpty());
        fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-2"));
        fixtures::clickAndTypeOver(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(paid(szabo), (std::vector<double>{128.12}));
        EXPECT_TRUE(paid(novak).empty());
    }

    int novak = -1;
    int szabo = -1;
};

} // namespace

TEST_P(EntryImportByWholeSymbol, AStatementFilesPaymentIsProposedToTheOwnerItsWholeSymbolNames)
{
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                       {turnover(12812, 2, "0000000301", 4, "Szabo zaloha"),
                                        turnover(5000, 2, "0000000201", 5, "Neznamy")}));
    file.close();
    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    importStatement(d);
    ASSERT_NO_FATAL_FAILURE(expectProposedByWholeSymbol(d));
}

TEST_P(EntryImportByWholeSymbol, AnOnlineTurnoverIsProposedToTheOwnerItsWholeSymbolNames)
{
    TBankStandIn bank;
    ASSERT_TRUE(bank.start());
    TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
    account.turnovers = {fixtures::counterTurnover("128.12", "0000000301", "4.3.2024"),
                         fixtures::counterTurnover("50.00", "0000000201", "5.3.2024")};
    bank.setAccounts({account});
    fixtures::StandInBankSettings settings(bank);
    TProgSetup setup;
    setup.dbMeno = QStringLiteral("12345678");
    setup.dbHeslo = QStringLiteral("heslo");
    QLibrary vortel(QStringLiteral(VORTEL_LIBRARY));
    ASSERT_TRUE(vortel.load()) << vortel.errorString().toStdString();
    kasor::TJournalContext& c = kasor::context();
    c.DennikProgSetup = &setup;
    c.fnGetObratList = reinterpret_cast<kasor::GetObratListFn>(vortel.resolve("GetObratList"));
    c.fnAktualStavUctu = reinterpret_cast<kasor::AktualStavUctuFn>(vortel.resolve("AktualStavUctu"));
    const auto unbind = qScopeGuard([&c] {
        c.DennikProgSetup = nullptr;
        c.fnGetObratList = nullptr;
        c.fnAktualStavUctu = nullptr;
    });
    ASSERT_TRUE(c.fnGetObratList && c.fnAktualStavUctu);

    TFAddDel d;
    ASSERT_NO_FATAL_FAILURE(open(d, 1));
    QTest::mouseClick(namedChild<QToolButton>(d, "BtAddFromWeb"), Qt::LeftButton);
    ASSERT_EQ(namedChild<QListWidget>(d, "CBAccount")->currentRow(), 0);
    fixtures::clickAndTypeOver(namedChild<mesgo::TDateField>(d, "DateFrom"), QStringLiteral("1.3.2024"));
    fixtures::clickAndTypeOver(namedChild<mesgo::TDateField>(d, "DateTo"), QStringLiteral("31.3.2024"));
    QTest::mouseClick(namedChild<QPushButton>(d, "btNext"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
    EXPECT_TRUE(fixtures::waitUntilLaidOut(d));
    ASSERT_NO_FATAL_FAILURE(expectProposedByWholeSymbol(d));
}

INSTANTIATE_TEST_SUITE_P(Locales, EntryImportByWholeSymbol,
                         ::testing::Values(QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()),
                         [](const auto& info) { return info.index == 0 ? std::string("Slovak") : std::string("C"); });

INSTANTIATE_TEST_SUITE_P(Locales, EntryImport,
                         ::testing::Values(QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()),
                         [](const auto& info) { return info.index == 0 ? std::string("Slovak") : std::string("C"); });

} // namespace dennikid
