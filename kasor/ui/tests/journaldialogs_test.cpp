// The journal's two settings dialogs driven as a person drives them: the
// opening balances (typed amounts in both locales, accounts added and
// deleted, nothing kept without "Použiť") and the column settings (columns
// made from the prescriptions' items, columns that hold values kept,
// groups, every close dropping what was not applied).
#include "kasor/ui/formdennikSetup.h"
#include "kasor/ui/fpociatok.h"
#include "kasor/journalcontext.h"

#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace dennikid;
using namespace dennikskupina;
using fixtures::journalEntry;
using fixtures::journalValue;

namespace {

// The old text goes out and the new one comes in as key events, so the field's own handling of
// typed input runs, which setText would partly skip. The focus stays in the field afterwards: a
// caller that wants the text read must leave the field or press a button. The name must be that of
// a QLineEdit in the dialog, as the pointer is used unchecked.
void type(QWidget* dialog, const char* edit, const QString& text)
{
    auto* e = dialog->findChild<QLineEdit*>(QString::fromLatin1(edit));
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    fixtures::typeText(e, text);
}

// Looks for QAbstractButton because the dialogs mix push buttons and tool buttons. An ASSERT here
// returns from this helper alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
// test as well.
void press(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    // A click on a disabled button has no effect; without this check the test would run on and
    // fail later, far from the cause.
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Both accounts carry the same number and bank code, so the name and the id are what tells them
// apart. The ids 0 and 1 equal the positions in the list, which the tests use when they select an
// account by its index.
TPocZostatky twoAccounts()
{
    TPocZostatky z;
    z.pokladnica = 10.0;
    // The first pair is written out so that the list's element type can be deduced; the second, in
    // bare braces, takes its type from it.
    for (const auto& [id, name] : {std::pair{0, QStringLiteral("Bežný")}, {1, QStringLiteral("Fond opráv")}}) {
        TPocUcet u;
        u.id = id;
        u.nazov = name;
        u.cisloUctu = QStringLiteral("123456");
        u.kodBanky = QStringLiteral("0200");
        z.AddUcet(u);
    }
    return z;
}

// Two entries on account 1.
TDennikList entriesOnAccountOne()
{
    // The number of entries matters: the question asked before account 1 is deleted is expected to
    // name "2 záznamoch".
    TDennikList list;
    for (int i = 0; i < 2; ++i)
        list.Add(journalEntry(45300 + i, {journalValue(kBankaPrijem, kBanka, 5.0, true, 1, 1)}));
    return list;
}

// The dialog over the journal's balances (and the entries naming its
// accounts), shown and active as the journal shows it.
void showOver(TFPociatok& dialog, TPocZostatky& journal, const TDennikList* entries = nullptr)
{
    // The entries are handed over before the balances, so the dialog already has them when it
    // takes the accounts. Without them no account counts as used by an entry.
    if (entries)
        dialog.setZaznamy(entries);
    // The dialog gets a pointer and "Použiť" writes through it, so the balances must outlive the
    // dialog; the tests declare them first for that reason.
    dialog.setPocZostatky(&journal);
    dialog.show();
    dialog.activateWindow();
    // Focus moves and hasFocus() only work in an active window, and both the reading of a field
    // when it is left and the checks on focus depend on them.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

} // namespace

class OpeningBalances : public fixtures::DesktopLocaleTest {};

TEST_P(OpeningBalances, TypedAmountsAreReadByTheirFieldsAndAppliedOnlyWithPouzit)
{
    mesgo::ScriptedDialogs dialogs;
    TPocZostatky journal = twoAccounts();
    TFPociatok dialog(nullptr, QStringLiteral("Sk"));
    showOver(dialog, journal);
    // Nothing has been changed yet, so there is nothing to apply.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("BtUse"))->isEnabled());

    // Each kind of field as a person may fill it: a text that is no amount,
    // a negative one (a cash box never holds less than nothing, an account
    // may be overdrawn), too many digits, a decimal comma or point.
    struct Case {
        const char* field;
        const char* typed;
        std::optional<double> taken;  // nothing: refused
        const char* named;
    };
    // The cases run in order on one dialog and one journal, so each starts from what the last one
    // left. The cash box goes from 10 to 1 in the first case (the text "1" that follows the
    // refusal), is still 1 after the next two, then becomes 2.5 and 3.75. A refused field always
    // ends at 1, which keeps a later case from starting with a bad text.
    const Case cases[] = {
        {"EKorunova", "abc", std::nullopt, "Suma – Korunová pokladnica"},
        {"EKorunova", "-5", std::nullopt, "Suma – Korunová pokladnica"},
        {"EKorunova", "99999999999", std::nullopt, "Suma – Korunová pokladnica"},
        {"EKorunova", "2,50", 2.5, nullptr},
        {"EKorunova", "3.75", 3.75, nullptr},
        {"EPriebezna", "abc", std::nullopt, "Suma – Priebežná položka"},
        {"EPriebezna", "-5", -5.0, nullptr},
        {"Edit1", "abc", std::nullopt, "Suma účtu"},
        {"Edit1", "99999999999", std::nullopt, "Suma účtu"},
        {"Edit1", "-5", -5.0, nullptr},
        {"Edit1", "300.5", 300.5, nullptr},
        // A point before three digits groups thousands to a Slovak reader:
        // never a balance of 1 or 2,50.
        {"EKorunova", "1.000", std::nullopt, "Suma – Korunová pokladnica"},
        {"EPriebezna", "-2.500", std::nullopt, "Suma – Priebežná položka"},
        {"Edit1", "10.000", std::nullopt, "Suma účtu"},
    };
    // Reads the applied value from the journal, not from the dialog. Edit1 shows the selected
    // account's balance, and the first account stays selected throughout the test, hence ucty[0].
    const auto stored = [&](const char* field) {
        const QString name = QString::fromLatin1(field);
        return name == u"EKorunova" ? journal.pokladnica : name == u"EPriebezna" ? journal.priebezna : journal.ucty[0].zostatok;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TPocZostatky before = journal;
        // The record of messages grows over all cases, so each case counts from where it began.
        const std::size_t told = dialogs.shown().size();
        type(&dialog, c.field, QString::fromLatin1(c.typed));
        auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(c.field));
        QTest::keyClick(field, Qt::Key_Tab);
        // What leaving the field posted (its message) has run.
        QCoreApplication::processEvents();
        // press() also asserts that the button is enabled, so a refused text must not grey it out:
        // the refusal has to come as an answer to the click.
        ASSERT_NO_FATAL_FAILURE(press(&dialog, "BtUse"));
        if (!c.taken) {
            // Named when the field is left, and again when "Použiť" is
            // refused for it: the click is not met by silence.
            ASSERT_EQ(dialogs.shown().size(), told + 2);
            // Entry number "told" is the message given on leaving the field and the last one is
            // the message given for the click; the two must read the same.
            EXPECT_EQ(dialogs.shown().back().text, dialogs.shown()[told].text);
            EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(c.named))))
                << dialogs.shown().back().text.toStdString();
            EXPECT_EQ(journal, before) << "nothing applied";
            // The focus is back in the refused field even though Tab and the click both tried to
            // leave it, so the person can correct it at once.
            EXPECT_TRUE(field->hasFocus());
            // Put right, it is taken.
            type(&dialog, c.field, QStringLiteral("1"));
            ASSERT_NO_FATAL_FAILURE(press(&dialog, "BtUse"));
            EXPECT_EQ(stored(c.field), 1.0);
        } else {
            EXPECT_EQ(dialogs.shown().size(), told);
            // Doubles are compared exactly. This holds because 2.5, 3.75, -5 and 300.5 have exact
            // binary values; a new case such as 0.1 would depend on how the text is converted.
            EXPECT_EQ(stored(c.field), *c.taken);
        }
    }
    type(&dialog, "edUcetMeno", QStringLiteral("Prevádzkový"));
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "BtUse"));
    // A renamed account keeps its id, since the entries refer to an account by id and not by name.
    EXPECT_EQ(journal.ucty[0].nazov, QStringLiteral("Prevádzkový"));
    EXPECT_EQ(journal.ucty[0].id, 0);
    // The unit is the association's currency.
    bool currency = false;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        currency = currency || l->text() == QStringLiteral("Sk");
    EXPECT_TRUE(currency);

    // This is 1.0 by now: the last cash box case, "1.000", was refused and followed by "1". Typing
    // 99 and pressing Esc must leave that 1.0 in the journal.
    const double applied = journal.pokladnica;
    type(&dialog, "EKorunova", QStringLiteral("99"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(journal.pokladnica, applied) << "what was not applied is dropped";
}

// Enter in a field reads the field and presses no button: above all not
// "Zmazať účet" (an account two entries use), whatever a question would
// answer, nor "Pridať nový účet", which would empty the fields.
TEST_P(OpeningBalances, EnterInAnyFieldDeletesNothing)
{
    mesgo::ScriptedDialogs dialogs;
    // With "yes" waiting, a question raised by a stray Enter would be agreed to, and the deletion
    // would show in the account count. A "no" would hide the mistake.
    for (int i = 0; i < 20; ++i)
        dialogs.answer(mesgo::kYes);
    TPocZostatky journal = twoAccounts();
    const TDennikList entries = entriesOnAccountOne();
    TFPociatok dialog(nullptr, QStringLiteral("€"));
    showOver(dialog, journal, &entries);
    // The second account is the one the entries name, so its deletion would do the most harm.
    dialog.findChild<QComboBox*>(QStringLiteral("cbUcet"))->setCurrentIndex(1);
    const QStringList fields{QStringLiteral("edPredC"), QStringLiteral("edNumUcet"), QStringLiteral("edKodBanky"),
                             QStringLiteral("edUcetMeno"), QStringLiteral("Edit1"), QStringLiteral("EKorunova"),
                             QStringLiteral("EPriebezna")};
    for (const QString& name : fields) {
        SCOPED_TRACE(name.toStdString());
        auto* field = dialog.findChild<QLineEdit*>(name);
        ASSERT_TRUE(field);
        field->setFocus();
        // Return and the keypad's Enter are different key codes, and a dialog may hand either to a
        // default button. They are tried over the untouched text first and over a changed one
        // below.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        // "12" is acceptable in all seven fields, amounts and texts alike, so no refusal message
        // can get into the record that must be empty at the end.
        type(&dialog, name.toLatin1().constData(), QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // noveZostatky() is the dialog's working copy, where a deletion shows before it is
        // applied; the journal itself is checked after the loop.
        EXPECT_EQ(dialog.noveZostatky().uctyCount(), 2);
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("btAdd"))->isVisible()) << "no new account begun";
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(journal.uctyCount(), 2);
}

// Runs both parameterised tests above once in each locale; without it they would not run at all.
YPX_IN_BOTH_LOCALES(OpeningBalances);

// The suite needs a name other than OpeningBalances, because GoogleTest does not let a plain TEST
// share a suite with a fixture class.
TEST(OpeningBalanceAccounts, DeletingAnAccountInUseAsksAndItsIdIsNeverGivenAgain)
{
    mesgo::ScriptedDialogs dialogs;
    // The answers are used up in order: the first press of "btDel" meets "no", the second "yes".
    dialogs.answer(mesgo::kNo).answer(mesgo::kYes);
    TPocZostatky journal = twoAccounts();
    const TDennikList entries = entriesOnAccountOne();
    TFPociatok dialog(nullptr, QStringLiteral("€"));
    showOver(dialog, journal, &entries);
    auto* accounts = dialog.findChild<QComboBox*>(QStringLiteral("cbUcet"));
    accounts->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "btDel"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("2 záznamoch"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No) << "Enter at the question deletes nothing";
    EXPECT_EQ(dialog.noveZostatky().uctyCount(), 2) << "answered no";
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "btDel"));
    // Only the working copy has lost the account so far; the journal keeps both until "BtUse" is
    // pressed.
    EXPECT_EQ(dialog.noveZostatky().uctyCount(), 1);

    ASSERT_NO_FATAL_FAILURE(press(&dialog, "btNewUcet"));
    // An account cannot be added while its fields are still empty. The press of "btAdd" further
    // down asserts that filling them has enabled the button.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("btAdd"))->isEnabled());
    type(&dialog, "edUcetMeno", QStringLiteral("Nový"));
    type(&dialog, "edNumUcet", QStringLiteral("987654"));
    type(&dialog, "edKodBanky", QStringLiteral("1100"));
    type(&dialog, "Edit1", QStringLiteral("1,5"));
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "btAdd"));
    EXPECT_EQ(accounts->currentIndex(), 0) << "the first account is selected, not the new one";
    EXPECT_EQ(accounts->itemText(1), QStringLiteral("Nový (987654/1100)"));
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "BtUse"));
    ASSERT_EQ(journal.uctyCount(), 2);
    // Ids 0 and 1 were given out and 1 was deleted, so the new account gets 2. If it got the free
    // 1, the two old entries would silently become movements on the new account.
    EXPECT_EQ(journal.ucty[1].id, 2) << "the entries still name account 1";
    EXPECT_EQ(journal.ucty[1].zostatok, 1.5);
    // A deletion of an account no entry uses asks nothing.
    accounts->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "btDel"));
    // Still the two questions from the first deletion, so this one was made without asking.
    EXPECT_EQ(dialogs.shown().size(), 2u);
    dialog.close();
    EXPECT_EQ(journal.uctyCount(), 2) << "the close box drops what was not applied";
}

namespace {

// The dialog works on the journal in the global context rather than on one passed to it, so the
// fixture builds that journal before each test and releases it afterwards.
class ColumnSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.newJournal();
        c.DennikYpx.rok = 2024;
        // The context only borrows the list, which is a member of this fixture. TearDown therefore
        // sets the pointer back to null before the fixture and its list are destroyed.
        c.DennikDataFile.predpisy = &prescriptions;
        addPrescription(2024, {{QStringLiteral("Zálohy"), {QStringLiteral("Kúrenie"), QStringLiteral("Teplá voda")}},
                               {QStringLiteral("Fond"), {QStringLiteral("Fond opráv")}}});
        // Dated a year after the journal's 2024, so that an item appearing from it would show that
        // the dialog had ignored the year.
        addPrescription(2025, {{QStringLiteral("Zálohy"), {QStringLiteral("Výťah")}}});
    }
    void TearDown() override
    {
        kasor::context().DennikDataFile.predpisy = nullptr;
        kasor::context().releaseJournal();
    }

    // Builds one prescription valid from 1 January of the year, with its groups and items in the
    // order given; the offer is expected to list the items in that same order.
    void addPrescription(int year, const std::vector<std::pair<QString, QStringList>>& groups)
    {
        auto p = std::make_unique<Predpis>();
        p->datum = tdate::encode(year, 1, 1);
        for (const auto& [name, items] : groups) {
            Group g;
            g.nazov = name;
            for (const QString& item : items) {
                PolozkaPredpisu i;
                i.nazov = item;
                g.AddPolozka(i);
            }
            p->skupiny.push_back(g);
        }
        prescriptions.Add(std::move(p));
    }

    // Gives one text per row, with an empty one for a row that has no cell, so the result also
    // checks the row count. Trimming keeps padding around a name out of the comparison.
    static QStringList texts(const QTableWidget* grid, int column)
    {
        QStringList result;
        for (int r = 0; r < grid->rowCount(); ++r)
            result << (grid->item(r, column) ? grid->item(r, column)->text().trimmed() : QString());
        return result;
    }

    // Fetched anew on each call: a reference kept across a dialog's close would dangle if the
    // definition object were replaced.
    TDefHlavickaDennik& def() { return *kasor::context().DefDennik; }

    PredpisList prescriptions;
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ColumnSettings, ColumnsComeFromTheOfferAndCloseDropsWhatWasNotApplied)
{
    TFormDennikSetup dialog;
    dialog.show();
    auto* offer = dialog.findChild<QTableWidget*>(QStringLiteral("TabPonuka"));
    auto* columns = dialog.findChild<QTableWidget*>(QStringLiteral("TabStlpec"));
    EXPECT_EQ(texts(offer, 0), (QStringList{"1.", "2.", "3."}));
    EXPECT_EQ(texts(offer, 1), (QStringList{"Kúrenie", "Teplá voda", "Fond opráv"})) << "next year's items are not offered";
    offer->selectRow(2);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton1"));
    // The column is in the journal's definition at once, before "BtUse". The dialog edits the live
    // definition, so dropping changes means putting an earlier state back.
    ASSERT_EQ(def().prijmyCount(), 1);
    EXPECT_EQ(def().prijmy[0].nazov, QStringLiteral("Fond opráv"));
    // A column exists on both sides, as income and as expenditure, at the same index; code that
    // adds or removes one must keep the two lists in step.
    EXPECT_EQ(def().vydavky[0], def().prijmy[0]);
    EXPECT_EQ(def().prijmy[0].id, 0);
    EXPECT_EQ(offer->rowCount(), 2);
    // Takes all that is left in the offer and appends it behind the existing column, in the order
    // of the offer.
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton4"));
    EXPECT_EQ(texts(columns, 1), (QStringList{"Fond opráv", "Kúrenie", "Teplá voda"}));
    EXPECT_EQ(offer->rowCount(), 0);
    EXPECT_FALSE(dialog.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->isEnabled());

    ASSERT_NO_FATAL_FAILURE(press(&dialog, "ButtonStorno"));
    EXPECT_EQ(def().prijmyCount(), 0) << "\"Zatvoriť\" puts back the definition as it was shown";

    TFormDennikSetup again;
    again.show();
    again.findChild<QTableWidget*>(QStringLiteral("TabPonuka"))->selectRow(0);
    ASSERT_NO_FATAL_FAILURE(press(&again, "SpeedButton1"));
    ASSERT_NO_FATAL_FAILURE(press(&again, "BtUse"));
    // These columns come after "BtUse", so closing must return to the state last applied, with one
    // column, and not to the empty one the dialog opened with.
    ASSERT_NO_FATAL_FAILURE(press(&again, "SpeedButton4"));
    again.close();
    ASSERT_EQ(def().prijmyCount(), 1) << "the close box acts as \"Zatvoriť\"";
    EXPECT_EQ(def().prijmy[0].nazov, QStringLiteral("Kúrenie"));
}

TEST_F(ColumnSettings, AColumnHoldingAValueStaysAndARemovedOnesValuesLeave)
{
    int32_t mark = 0;
    for (const QString& name : {QStringLiteral("Kúrenie"), QStringLiteral("Teplá voda")}) {
        def().AddPrijem(mark, kZiadna, name, name);
        def().AddVydavok(mark, kZiadna, name, name);
        ++mark;
    }
    auto entry = journalEntry(45300, {journalValue(kPokladnicaVydavok, kHotovost, 4.0)});
    // Column 0 holds its value on the expenditure side only, and a negative one: a test for
    // "greater than zero", or one of the income side alone, would take the column for empty.
    // Column 1 has a value object that is marked as not filled, which does not protect it.
    entry->AddVydavok(journalValue(0, kZiadna, -4.0));
    entry->AddPrijem(journalValue(1, kZiadna, 0.0, false));
    kasor::context().DennikList->Add(std::move(entry));

    TFormDennikSetup dialog;
    dialog.show();
    auto* columns = dialog.findChild<QTableWidget*>(QStringLiteral("TabStlpec"));
    columns->selectRow(0);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton2"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba !!!"));
    EXPECT_EQ(def().prijmyCount(), 2) << "a negative amount is a value too";
    // This button removes all columns it can and passes over those with values: "Teplá voda" goes
    // and "Kúrenie" stays.
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton3"));
    EXPECT_EQ(texts(columns, 1), (QStringList{"Kúrenie"}));
    EXPECT_EQ(dialogs.shown().size(), 1u) << "one column could be removed: no notice";
    // "Teplá voda" is back in the offer and its empty value is still there until applied.
    EXPECT_TRUE(texts(dialog.findChild<QTableWidget*>(QStringLiteral("TabPonuka")), 1).contains(QStringLiteral("Teplá voda")));
    // The entries are left untouched until the change is applied; otherwise closing the dialog
    // could bring the column back but not its values.
    EXPECT_EQ(kasor::context().DennikList->Items(0)->prijmyCount(), 1);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "BtUse"));
    EXPECT_EQ(kasor::context().DennikList->Items(0)->prijmyCount(), 0);
    // A new column never takes the removed column's id.
    dialog.findChild<QTableWidget*>(QStringLiteral("TabPonuka"))->selectRow(0);
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton1"));
    // Ids 0 and 1 have been used, so the next is 2 although 1 is free again.
    EXPECT_EQ(def().prijmy.back().id, 2);
    // The first press removes the column just added. The second finds only "Kúrenie", which holds
    // a value, and so gives the notice that nothing could be removed.
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton3"));
    ASSERT_NO_FATAL_FAILURE(press(&dialog, "SpeedButton3"));
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Informácia !!!"));
}

TEST_F(ColumnSettings, GroupsAreMadeJoinedLeftAndDeleted)
{
    int32_t mark = 0;
    for (const QString& name : {QStringLiteral("Kúrenie"), QStringLiteral("Teplá voda"), QStringLiteral("Výťah")}) {
        def().AddPrijem(mark, kZiadna, name, name);
        def().AddVydavok(mark, kZiadna, name, name);
        ++mark;
    }
    // One text for each of the three newGroup() calls below, used in this order.
    dialogs.text(QString()).text(QStringLiteral("Energie")).text(QStringLiteral("Iné"));
    TFormDennikSetup dialog;
    dialog.show();
    auto* columns = dialog.findChild<QTableWidget*>(QStringLiteral("TabStlpec"));
    dialog.newGroup();
    EXPECT_EQ(def().skupinyCount(), 3) << "an empty name makes no group";
    dialog.newGroup();
    ASSERT_EQ(def().skupinyCount(), 4);
    const int32_t energie = def().skupiny.back().id;
    // The id is not the position: the new group stands fourth in the list but has id 0.
    EXPECT_EQ(energie, 0);
    // The empty group already has a row of its own at the top, so rows 1 and 2 are "Kúrenie" and
    // "Teplá voda"; "Výťah" in row 3 stays outside.
    columns->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    dialog.ZlucDoSkupiny(energie);
    EXPECT_EQ(texts(columns, 1), (QStringList{"Energie", "Kúrenie", "Teplá voda", "Výťah"}));
    EXPECT_EQ(texts(columns, 0), (QStringList{"", "", "", ""})) << "the row's kind is not shown";
    EXPECT_EQ(def().vydavky[1].skupina, energie);
    EXPECT_EQ(def().prijmy[2].skupina, kZiadna);
    columns->clearSelection();
    columns->selectRow(1);
    dialog.Odeli1Click();
    EXPECT_EQ(def().prijmy[0].skupina, kZiadna);
    // "Teplá voda" is still a member here. Deleting the group must release it on both sides and
    // keep the column itself.
    dialog.ZrusSkupinu(energie);
    EXPECT_EQ(def().skupinyCount(), 3);
    EXPECT_EQ(def().prijmy[1].skupina, kZiadna);
    EXPECT_EQ(def().vydavky[1].skupina, kZiadna);
    EXPECT_EQ(texts(columns, 1), (QStringList{"Kúrenie", "Teplá voda", "Výťah"}));
    dialog.newGroup();
    EXPECT_EQ(def().skupinyCount(), 4);
    // The group made last was not applied, so closing returns to the three groups that were there
    // when the dialog opened.
    dialog.close();
    EXPECT_EQ(def().skupinyCount(), 3);
    EXPECT_EQ(def().prijmy[0].skupina, kZiadna);
}

TEST_F(ColumnSettings, NoTextIsCut)
{
    TFormDennikSetup columns;
    columns.show();
    // Lets the pending layout and resize events run, so that the texts are measured in their final
    // widths.
    QApplication::processEvents();
    EXPECT_EQ(fixtures::clippedTexts(&columns), QStringList());
    TPocZostatky journal = twoAccounts();
    TFPociatok balances(nullptr, QStringLiteral("Sk"));
    balances.setPocZostatky(&journal);
    balances.show();
    QApplication::processEvents();
    EXPECT_EQ(fixtures::clippedTexts(&balances), QStringList());
}
