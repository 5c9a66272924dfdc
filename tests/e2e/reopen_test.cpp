// What a window shows is what the file shows when opened again. The example
// association's year is walked through every window that writes payments,
// prescriptions, owners, meters, billings or the association's settings;
// after each action every figure the program derives from the data (the
// months' prescriptions, the card month by month with its red differences,
// the fees, the account overview, the side bar, the water rows, the house's
// sums) is compared with the same data written by the data-file writer and
// opened again. A difference names the action and the figure.
#include "exampleyear.h"
#include "reopencheck.h"
#include "roadchecks.h"
#include "roadscenario.h"
#include "roaddriver.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/settings/progsetup.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/fixtures/statementfile.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

using road::act;

using road::sk;

class ReopenCheck : public ExampleYear {
protected:
    // Every figure derived from the data as the program holds them after
    // the action, and the selected owner's card as the main window shows it
    // (read first: the differences blink), against the same data written
    // and opened again.
    void expectAsReopened(const QString& action)
    {
        const road::Figures card = cardShown();
        const road::Figures figures = road::derivedFigures(model());
        QTemporaryDir written;
        std::unique_ptr<YpxModel> reopened;
        {
            mesgo::ScriptedDialogs dialogs;
            ASSERT_TRUE(act([&]() {
                reopened = road::savedAndReopened(model(), written.path());
                road::requireNoMessages(dialogs, QStringLiteral("opening the written data"));
            }));
        }
        const road::Figures again = road::derivedFigures(*reopened);
        QStringList differ = road::differences(figures, again);
        for (const auto& [name, shown] : card) {
            const auto other = again.find(name);
            const QString expected = other == again.end() ? QStringLiteral("(nič)") : other->second;
            if (shown != expected)
                differ << QStringLiteral("%1, on the card: shown \"%2\", after reopening \"%3\"").arg(name, shown, expected);
        }
        EXPECT_TRUE(differ.isEmpty()) << "after " << action.toStdString() << ":\n"
                                      << differ.join(QLatin1Char('\n')).toStdString();
    }

    // The card of the selected owner as the main window shows it, under the
    // names of the figures (a difference drawn red marked so).
    road::Figures cardShown() const
    {
        road::Figures card;
        const int owner = main().selectedOwner();
        const int m = road::find<QListWidget>(main(), QStringLiteral("Mesiac")).currentRow() + 1;
        if (owner < 0 || m < 1)
            return card;
        const QString who = road::ownerTitle(model(), owner);
        const QString month = who + QStringLiteral(": karta, ") + tdate::monthName(m) + QStringLiteral(": ");
        const QString year = who + QStringLiteral(": karta, rok: ");
        const struct {
            const char* label;
            QString figure;
        } shown[] = {{"Spolu", month + QStringLiteral("Príjaté platby")},
                     {"LPredpis", month + QStringLiteral("Predpísané platby")},
                     {"Rozdiel", month + QStringLiteral("Rozdiel")},
                     {"RSpolu", year + QStringLiteral("Príjaté platby")},
                     {"RPredpis", year + QStringLiteral("Predpísané platby")},
                     {"RRozdiel", year + QStringLiteral("Rozdiel")},
                     {"PoplOmesk", who + QStringLiteral(": karta, Poplatky z omeškania")}};
        for (const auto& s : shown) {
            const QLabel& l = road::find<QLabel>(main(), QString::fromLatin1(s.label));
            card[s.figure] = road::drawnRed(l.text(), l.palette().color(QPalette::WindowText) == kRed);
        }
        return card;
    }

    // A statement file of one credit to the owner's symbol.
    QString statementOf(int owner, const QString& name, int64_t centy, const QDate& day) const
    {
        const Najomnik& n = *model().NajomniciList.Items(owner);
        fixtures::StatementItem item;
        item.vs = QStringLiteral("0000000%1%2").arg(n.vchod).arg(n.cisloBytu, 2, 10, QLatin1Char('0'));
        item.ss = QStringLiteral("0000000000");
        item.centy = centy;
        item.datum = day;
        item.text = n.priezvisko.toUpper() + QStringLiteral(" ZALOHA");
        const QString file = folder.filePath(name);
        QFile out(file);
        road::require(out.open(QIODevice::WriteOnly), QStringLiteral("%1 cannot be written").arg(file));
        out.write(fixtures::statementFile(1, QDate(2026, 12, 1), QDate(2026, 12, 31), {item}));
        return file;
    }

    // The owner as the journal's entry dialog lists him.
    QString journalOwner(int owner) const
    {
        const Najomnik& n = *model().NajomniciList.Items(owner);
        return QStringLiteral("%1-%2-%3 %4")
            .arg(model().ypx.kod, 2, 10, QLatin1Char('0'))
            .arg(n.id, 6, 10, QLatin1Char('0'))
            .arg(n.idPor, 3, 10, QLatin1Char('0'))
            .arg(n.priezvisko);
    }

    // "Peňažný denník" opened, `work` done in it, the journal closed; the
    // question to save the data file after payments written is answered
    // "Nie" (the check writes the data itself).
    void inJournal(const std::function<void(QWidget&)>& work, int asked = 1)
    {
        mesgo::ScriptedDialogs dialogs;
        for (int k = 0; k < asked; ++k)
            dialogs.answer(mesgo::kYes);
        dialogs.answer(mesgo::kNo);
        road::withModal(
            QStringLiteral("FDennik"), [this]() { road::command(main(), QStringLiteral("Peandennk1")); },
            [&](QWidget& journal) {
                work(journal);
                road::click(journal, QStringLiteral("ButtonStorno"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the journal"), asked + 1);
        road::requireText(dialogs.shown().back().caption, QStringLiteral("Výstraha !"),
                          QStringLiteral("the question after the journal"));
    }

    // A bank income of the journal filled from a statement of one credit,
    // given to the owner and split by his prescription.
    void journalIncomeFromStatement(QWidget& journal, int owner, const QString& statement)
    {
        road::withModal(
            QStringLiteral("FAddDel"),
            [&journal]() {
                auto& bank = road::find<TButtonGroup>(journal, QStringLiteral("BtSet1"));
                QTest::mouseClick(&bank, Qt::LeftButton, Qt::NoModifier, bank.itemRect(0).center());
            },
            [&](QWidget& dialog) {
                filedialogs::Scripted files;
                files.choose(statement);
                road::click(dialog, QStringLiteral("BtAddFromFile"));
                auto& bank = road::find<QLabel>(dialog, QStringLiteral("Label11"));
                bank.setFocus();
                QTest::keyClick(&bank, Qt::Key_Return);
                road::require(files.requests().size() == 1, QStringLiteral("the statement file was not asked for"));
                auto& owners = road::find<QComboBox>(dialog, QStringLiteral("CBMeno"));
                const QString wanted = journalOwner(owner);
                road::require(QTest::qWaitFor([&]() { return owners.findText(wanted) >= 0; }, 3000),
                              QStringLiteral("the turnover does not offer \"%1\"").arg(wanted));
                road::choose(owners, wanted);
                road::settle();
                // The bank's document number is the voucher's.
                road::check(dialog, QStringLiteral("cbUseNumToPD"), true);
                road::check(dialog, QStringLiteral("cbAutoText"), true);
                road::choose(dialog, QStringLiteral("cbType"), model().plText[0]);
                auto& ok = road::find<QAbstractButton>(dialog, QStringLiteral("BtUse"));
                road::require(QTest::qWaitFor([&ok]() { return ok.isEnabled(); }, 3000),
                              QStringLiteral("the turnover cannot be recorded"));
                road::click(ok);
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
    }

    // The payment row of the shown month in the payments grid, clicked.
    void clickPaymentRow(int row)
    {
        auto& grid = road::find<QTableWidget>(main(), QStringLiteral("TabPlatby"));
        road::require(row < grid.rowCount() && grid.item(row, 1) && !grid.item(row, 1)->text().isEmpty(),
                      QStringLiteral("the month shows no payment in row %1").arg(row));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualItemRect(grid.item(row, 1)).center());
        road::require(grid.currentRow() == row, QStringLiteral("a click did not select payment row %1").arg(row));
    }

    // The selected owner's payment of the shown month in the grid's row,
    // corrected to the amount in the payment dialog.
    void correctPayment(int row, const QString& amount)
    {
        clickPaymentRow(row);
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("Platby"), [this]() { road::command(main(), QStringLiteral("Opraviplatbu1")); },
            [&](QWidget& dialog) {
                road::typeCombo(dialog, QStringLiteral("Suma"), amount);
                road::click(dialog, QStringLiteral("BtOk"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the payment's correction"));
    }

    // The statement's one credit given to the owner the import proposes,
    // through the payment import of the bank type's command.
    void importPayments(const QString& command, const std::function<bool(const QWidget&)>& atRest = {})
    {
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("ImportPenvo"), [&]() { road::command(main(), command); },
            [&](QWidget& import) {
                // The online bank lists the association's accounts first:
                // the first chosen, "Pokračovať".
                if (auto* accounts = import.findChild<QListWidget*>(QStringLiteral("CBAccount"));
                    accounts && accounts->isVisible()) {
                    accounts->setFocus();
                    QTest::keyClick(accounts, Qt::Key_Home);
                    road::click(import, QStringLiteral("SpeedButton1"));
                }
                // The statement holds one credit.
                auto& add = road::find<QAbstractButton>(import, QStringLiteral("BtAdd"));
                road::require(add.isEnabled(), QStringLiteral("the import offers no payment"));
                road::click(add);
                QTest::keyClick(&import, Qt::Key_Escape);
            },
            atRest);
        road::requireNoMessages(dialogs, QStringLiteral("the payment import"));
    }

    // The journal's row whose description is the text.
    static QModelIndex journalRow(QWidget& journal, const QString& description)
    {
        auto& grid = road::find<QTableView>(journal, QStringLiteral("TabPrehlad"));
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            if (grid.model()->index(r, 2).data().toString() == description)
                return grid.model()->index(r, 1);
        throw road::StepFailed(QStringLiteral("the journal lists no \"%1\"").arg(description));
    }
    static void clickJournalRow(QWidget& journal, const QModelIndex& cell, bool twice = false)
    {
        auto& grid = road::find<QTableView>(journal, QStringLiteral("TabPrehlad"));
        grid.setFocus();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(cell).center());
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(cell).center());
    }

    // "Prihlásenie/Odhlásenie vlastníka": the selected owner leaves the flat
    // the day before the new owner, who takes his prescription over.
    void changeOfOwner(const QDate& newOwnerFrom, const QString& meno, const QString& priezvisko)
    {
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("AddDelUser"),
            [this]() { road::command(main(), QStringLiteral("PrihlsenieOdhlsenievlastnka1")); },
            [&](QWidget& change) {
                road::pickDate(change, QStringLiteral("DateChange"), newOwnerFrom.addDays(-1));
                road::type(change, QStringLiteral("EditMeno"), meno);
                road::type(change, QStringLiteral("EditPriezvisko"), priezvisko);
                road::type(change, QStringLiteral("EditPocetOsob"), QStringLiteral("2"));
                road::check(change, QStringLiteral("CopyPredpis"), true);
                road::click(change, QStringLiteral("ButtonOK"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the change of owner"));
    }

    // "Hromadný odpis stavu": a reading day of cold water added (its note
    // asked as it is added) and the owners' readings typed into its grid.
    void coldWaterReadings(const QDate& day, const std::vector<std::pair<int, QString>>& readings)
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.dateMemo(tdate::fromQDate(day), QStringLiteral("Odpis december"));
        road::withModal(
            QStringLiteral("FVoda"), [this]() { road::command(main(), QStringLiteral("Hromadnodpisstavu1")); },
            [&](QWidget& bulk) {
                road::choosePage(bulk, 0);
                road::click(bulk, QStringLiteral("BtMoznosti"));
                road::menuEntry(program->window(QStringLiteral("FEMeracov")), QStringLiteral("Odpis stavu vody"));
                auto& days = road::find<QListWidget>(bulk, QStringLiteral("DatumOdpisu"));
                road::require(days.currentItem() && days.currentItem()->text() == day.toString(QStringLiteral("dd.MM.yyyy")),
                              QStringLiteral("the reading day was not added"));
                auto& grid = road::find<QTableWidget>(road::find<QWidget>(bulk, QStringLiteral("FrHrOdpisSV1")),
                                                      QStringLiteral("TabSV"));
                for (const auto& [owner, state] : readings)
                    road::typeInCell(grid, owner, 3, state);
                // The example's water prices end in June: the window lists
                // the periods no price covers, and the readings stay.
                road::withModal(
                    QStringLiteral("LogForm"), [&bulk]() { road::click(bulk, QStringLiteral("ButtonOK")); },
                    [](QWidget& log) { log.close(); });
                road::click(bulk, QStringLiteral("ButtonStorno"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the bulk readings"), 1);
    }

    // The billing options of "Sprievodca vyúčtovaním": the operation (in
    // the order listed) on the billing day, the wizard walked with what it
    // proposes ("Ďalej" to "Dokončiť", `onHouseTotals` on step 5), and its
    // result window closed.
    void billingWizard(int operation, const QString& day,
                       const std::function<void(QWidget&)>& onHouseTotals = {})
    {
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("MoznostVyuct"), [this]() { road::command(main(), QStringLiteral("Sprievodcavytovanm1")); },
            [&](QWidget& options) {
                if (!day.isEmpty()) {
                    auto& days = road::find<QListWidget>(options, QStringLiteral("DateSelect"));
                    const auto found = days.findItems(day, Qt::MatchExactly);
                    road::require(!found.isEmpty(), QStringLiteral("the options list no billing of %1").arg(day));
                    QTest::mouseClick(days.viewport(), Qt::LeftButton, Qt::NoModifier,
                                      days.visualItemRect(found.front()).center());
                }
                auto& operations = road::find<TButtonGroup>(options, QStringLiteral("MoznSelect"));
                QTest::mouseClick(&operations, Qt::LeftButton, Qt::NoModifier, operations.itemRect(operation).center());
                road::withModal(
                    QStringLiteral("FormSprievodca"), [&options]() { road::click(options, QStringLiteral("ButtonOK")); },
                    [&](QWidget& wizard) {
                        auto& ok = road::find<QAbstractButton>(wizard, QStringLiteral("ButtonOK"));
                        for (int step = 0; step < 12 && ok.text() != QStringLiteral("Dokončiť"); ++step) {
                            road::click(ok);
                            if (onHouseTotals && road::find<QWidget>(wizard, QStringLiteral("FrSpotrebaCelkom1")).isVisible())
                                onHouseTotals(wizard);
                        }
                        road::requireText(ok.text(), QStringLiteral("Dokončiť"), QStringLiteral("the last step's button"));
                        road::withModal(
                            QStringLiteral("FormVyuctovanie"),
                            [&]() {
                                road::click(ok);
                                // A run that logged lines shows them first.
                                if (wizard.isVisible() && ok.text() == QStringLiteral("Zobraziť"))
                                    road::click(ok);
                            },
                            [](QWidget& result) { road::click(result, QStringLiteral("ButtonStorno")); });
                    },
                    wizardAtRest);
                if (options.isVisible())
                    road::click(options, QStringLiteral("ButtonStorno"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the billing wizard"));
    }

    // The wizard checks the prescriptions by itself once it shows, letting
    // events through while it runs.
    static bool wizardAtRest(const QWidget& wizard)
    {
        const auto* page = wizard.findChild<QWidget*>(QStringLiteral("FrTestPr1"));
        const auto* check = page ? page->findChild<QWidget*>(QStringLiteral("VyuctPos")) : nullptr;
        return !check || !check->isVisible();
    }

    // "Parametre spoločenstva", the main currency turned to the crown at the
    // settings' rate; the conversion's log closed.
    void toCrowns()
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        road::withModal(
            QStringLiteral("YpxSetup"), [this]() { road::command(main(), QStringLiteral("Parametrespoloenstva1")); },
            [&](QWidget& setup) {
                road::choosePage(setup, 7);
                road::choose(setup, QStringLiteral("mainM"), QStringLiteral("SKK"));
                road::withModal(
                    QStringLiteral("LogForm"), [&setup]() { road::click(setup, QStringLiteral("ButtonOK")); },
                    [](QWidget& log) { log.close(); });
                road::click(setup, QStringLiteral("ButtonStorno"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the conversion"), 1);
    }

    // The prescription editor on the selected owner: "Správa domu" at the
    // price from the day, stored as a new prescription of his alone.
    void newManagementPrice(const QString& price, const QDate& from, QWidget& editor)
    {
        road::choose(editor, QStringLiteral("PonukaSkupin"), sk("Správa"));
        auto& grid = road::find<QTableWidget>(editor, QStringLiteral("TabPredpis"));
        road::requireText(grid.item(0, 1)->text(), sk("Správa domu"), QStringLiteral("the item"));
        road::typeInCell(grid, 0, 3, price);
        road::pickDate(editor, QStringLiteral("PlatiOd"), from);
        road::check(editor, QStringLiteral("CheckBox1"), false);
        road::click(editor, QStringLiteral("ButtonOK"));
    }

    // The selected owner's prescription of 1 January replaced by one of 1
    // December whose "Správa domu" costs 10,00 €: the new one stored, the
    // old one's tab deleted from its menu.
    void onlyDecembersPrescription()
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes).answer(mesgo::kYes);
        road::withModal(
            QStringLiteral("PredpisCreate"),
            [this]() { road::command(main(), QStringLiteral("Vytvoreniepredpisu1")); },
            [&](QWidget& editor) {
                newManagementPrice(QStringLiteral("10"), QDate(2026, 12, 1), editor);
                auto& tabs = road::find<QTabBar>(editor, QStringLiteral("PrSelect"));
                int january = -1;
                for (int t = 0; t < tabs.count(); ++t)
                    if (tabs.tabText(t) == QStringLiteral("1.1.2026"))
                        january = t;
                road::require(january >= 0, QStringLiteral("the editor shows no prescription of 1.1.2026"));
                QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(january).center());
                road::contextMenu(tabs, tabs.tabRect(january).center());
                road::menuEntry(editor, QStringLiteral("Vymazať len označený predpis"));
                road::require(tabs.count() == 1, QStringLiteral("the editor keeps %1 prescriptions").arg(tabs.count()));
                road::click(editor, QStringLiteral("ButtonStorno"));
            });
    }

    // An import from another data file (the year-transfer window of the
    // command): the entry ticked, "Importovať". The billing import tells
    // that the billings were recomputed (`told` notices).
    void importFromFile(const QString& command, const QString& from, const QString& entry, int told = 0,
                        const std::function<void(QWidget&)>& before = {})
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(from);
        road::withModal(
            QStringLiteral("FormNewYear"), [&]() { road::command(main(), command); },
            [&](QWidget& import) {
                if (before)
                    before(import);
                auto& entries = road::find<QListWidget>(import, QStringLiteral("SelectionExport"));
                const auto found = entries.findItems(entry, Qt::MatchExactly);
                road::require(!found.isEmpty(), QStringLiteral("the import does not offer \"%1\"").arg(entry));
                QTest::mouseClick(entries.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  entries.visualItemRect(found.front()).center());
                QTest::keyClick(entries.viewport(), Qt::Key_Space);
                road::require(found.front()->checkState() == Qt::Checked, QStringLiteral("\"%1\" is not chosen").arg(entry));
                road::click(import, QStringLiteral("BtImport"));
            },
            [](const QWidget& import) {
                const auto* entries = import.findChild<QListWidget*>(QStringLiteral("SelectionExport"));
                return entries && entries->count() > 0;
            });
        road::requireNoMessages(dialogs, QStringLiteral("the import from %1").arg(from), told);
    }

    // The colour of a negative difference.
    const QColor kRed{233, 52, 7};
};

// Kováčová's December advance, 163,83 €, arrives on 15 December, her due
// day, and is booked in the journal from the bank's statement. Before, it
// was unpaid 13 days to today (28 December): 163,83 x 0,0005 x 13 =
// 1,06479 €. Paid on the due day it costs nothing: the card shows 0,00 €
// and December paid as soon as the journal closes; the entry deleted with
// her payment brings the 1,06 € back as soon.
TEST_F(ReopenCheck, TheJournalsPaymentTakesItsFeeAwayAtOnce)
{
    const int kovacova = ownerIndex(1, 2, sk("Kováčová"));
    ASSERT_GE(kovacova, 0);
    ASSERT_TRUE(act([&]() { select(kovacova); }));
    ASSERT_TRUE(act([&]() { month(12); }));
    EXPECT_EQ(label("PoplOmesk").left(6), sk("1,06 €"));
    EXPECT_EQ(label("Rozdiel"), sk("-163,83 €"));

    ASSERT_TRUE(act([&]() {
        const QString statement = statementOf(kovacova, QStringLiteral("kovacova.gpc"), 16383, QDate(2026, 12, 15));
        inJournal([&](QWidget& journal) { journalIncomeFromStatement(journal, kovacova, statement); }, 0);
    }));
    EXPECT_EQ(label("PoplOmesk").left(6), sk("0,00 €"));
    EXPECT_EQ(label("Spolu"), sk("163,83 €"));
    EXPECT_EQ(label("Rozdiel"), sk("0 €"));
    EXPECT_EQ(label("RRozdiel"), sk("0 €"));
    expectAsReopened(QStringLiteral("the journal's posting"));

    // The entry deleted again with her payment: December is unpaid and its
    // fee of 1,06 € is back at once, where a card not computed again would
    // still show the 0,00 € of the payment.
    ASSERT_TRUE(act([&]() {
        inJournal([&](QWidget& journal) {
            clickJournalRow(journal, journalRow(journal, sk("Kováčová ") + model().plText[0]));
            QTest::keyClick(&road::find<QTableView>(journal, QStringLiteral("TabPrehlad")), Qt::Key_Delete);
        }, 2);
    }));
    EXPECT_EQ(label("PoplOmesk").left(6), sk("1,06 €"));
    EXPECT_EQ(label("Rozdiel"), sk("-163,83 €"));
    expectAsReopened(QStringLiteral("the journal's deletion"));
}

// Novák keeps only a prescription valid from 1 December 2026, with "Správa
// domu" at 10,00 € in place of 6,00: 132,12 € a month. His prescription of
// January, 128,12 €, is imported from the example's file ("Import predpisu
// záloh"; the other owners have one of that day and keep theirs). His card
// asks January to November 128,12 and December 132,12 at once: the year 11
// x 128,12 + 132,12 = 1 541,44.
TEST_F(ReopenCheck, AnImportedPrescriptionReachesTheOwnersMonthsAtOnce)
{
    const int novak = ownerIndex(1, 1, sk("Novák"));
    ASSERT_GE(novak, 0);
    ASSERT_TRUE(act([&]() { select(novak); }));
    ASSERT_TRUE(act([&]() { onlyDecembersPrescription(); }));
    ASSERT_TRUE(act([&]() { month(1); }));
    EXPECT_EQ(label("LPredpis"), sk("0 €"));
    EXPECT_EQ(label("RPredpis"), sk("132,12 €"));

    ASSERT_TRUE(act([&]() { importFromFile(QStringLiteral("Importpredpisuzloh1"), file, QStringLiteral("Predpis od 01.01.2026")); }));
    EXPECT_EQ(label("LPredpis"), sk("128,12 €"));
    EXPECT_EQ(label("RPredpis"), sk("1541,44 €"));
    ASSERT_TRUE(act([&]() { month(12); }));
    EXPECT_EQ(label("LPredpis"), sk("132,12 €"));
    expectAsReopened(QStringLiteral("the prescription import"));
}

// Every road by which a payment reaches an owner's account, one after the
// other on one copy of the example: the payment dialog, a payment corrected
// and deleted in the month view, a bank's statement file and the online
// bank imported, and a bank income of the journal posted, corrected and
// deleted.
TEST_F(ReopenCheck, EveryRoadOfAPayment)
{
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    const int nagyova = ownerIndex(2, 2, sk("Nagyová"));
    const int molnarova = ownerIndex(2, 4, sk("Molnárová"));
    ASSERT_TRUE(horvath >= 0 && nagyova >= 0 && molnarova >= 0);

    ASSERT_TRUE(act([&]() { select(horvath); }));
    ASSERT_TRUE(act([&]() { pay(QDate(2026, 10, 20), QStringLiteral("40,00")); }));
    expectAsReopened(QStringLiteral("the payment dialog"));
    ASSERT_TRUE(act([&]() {
        month(10);
        correctPayment(1, QStringLiteral("89,81"));
    }));
    expectAsReopened(QStringLiteral("a payment corrected"));
    ASSERT_TRUE(act([&]() {
        clickPaymentRow(1);
        road::command(main(), QStringLiteral("Vymazaplatbu1"));
    }));
    expectAsReopened(QStringLiteral("a payment deleted"));

    ASSERT_TRUE(act([&]() {
        const QString statement = statementOf(nagyova, QStringLiteral("nagyova.gpc"), 12283, QDate(2026, 11, 20));
        filedialogs::Scripted files;
        files.choose(statement);
        importPayments(QStringLiteral("VBasOFFLINE1"));
    }));
    expectAsReopened(QStringLiteral("the owners' statement import"));

    {
        TBankStandIn bank;
        ASSERT_TRUE(bank.start());
        TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
        account.turnovers = {fixtures::counterTurnover("152.69", "0000000204", "10.12.2026")};
        bank.setAccounts({account});
        const fixtures::StandInBankSettings settings(bank);
        main().setup().dbMeno = QStringLiteral("12345678");
        main().setup().dbHeslo = QStringLiteral("heslo");
        ASSERT_TRUE(act([&]() {
            importPayments(QStringLiteral("SlspasONLINE1"), [](const QWidget& import) {
                const auto* next = import.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
                return next && next->isEnabled();
            });
        }));
    }
    EXPECT_EQ(model().PlatbyList.Items(molnarova)->platby.back().suma, 152.69);
    expectAsReopened(QStringLiteral("the online import"));

    const QString entry = sk("Horváth ") + model().plText[0];
    ASSERT_TRUE(act([&]() {
        select(horvath);
        const QString statement = statementOf(horvath, QStringLiteral("horvath.gpc"), 8981, QDate(2026, 11, 15));
        inJournal([&](QWidget& journal) { journalIncomeFromStatement(journal, horvath, statement); }, 0);
    }));
    expectAsReopened(QStringLiteral("the journal's posting"));
    ASSERT_TRUE(act([&]() {
        inJournal([&](QWidget& journal) {
            road::withModal(
                QStringLiteral("FAddDel"), [&]() { clickJournalRow(journal, journalRow(journal, entry), true); },
                [&](QWidget& dialog) {
                    road::type(dialog, QStringLiteral("Suma"), QStringLiteral("50"));
                    road::click(dialog, QStringLiteral("BtUse"));
                });
        }, 0);
    }));
    expectAsReopened(QStringLiteral("the journal's correction"));
    ASSERT_TRUE(act([&]() {
        inJournal([&](QWidget& journal) {
            clickJournalRow(journal, journalRow(journal, entry));
            QTest::keyClick(&road::find<QTableView>(journal, QStringLiteral("TabPrehlad")), Qt::Key_Delete);
        }, 2);
    }));
    expectAsReopened(QStringLiteral("the journal's deletion"));
}

// What changes the owners' months, tenure and water: the prescription
// editor, a change of owner and the meter readings of a day, one after the
// other on one copy of the example. (The prescription import is walked
// above.)
TEST_F(ReopenCheck, PrescriptionsOwnersAndMeters)
{
    const int novak = ownerIndex(1, 1, sk("Novák"));
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    ASSERT_TRUE(novak >= 0 && horvath >= 0);

    ASSERT_TRUE(act([&]() {
        select(novak);
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("PredpisCreate"),
            [this]() { road::command(main(), QStringLiteral("Vytvoreniepredpisu1")); },
            [&](QWidget& editor) {
                newManagementPrice(QStringLiteral("8"), QDate(2026, 7, 1), editor);
                road::click(editor, QStringLiteral("ButtonStorno"));
            });
    }));
    expectAsReopened(QStringLiteral("the prescription editor"));

    ASSERT_TRUE(act([&]() {
        select(horvath);
        changeOfOwner(QDate(2026, 11, 1), QStringLiteral("Igor"), QStringLiteral("Novotný"));
    }));
    ASSERT_GE(ownerIndex(1, 3, QStringLiteral("Novotný")), 0);
    expectAsReopened(QStringLiteral("a change of owner"));

    ASSERT_TRUE(act([&]() {
        coldWaterReadings(QDate(2026, 12, 28), {{ownerIndex(1, 1, sk("Novák")), QStringLiteral("400")},
                                                {ownerIndex(1, 2, sk("Kováčová")), QStringLiteral("410")}});
    }));
    expectAsReopened(QStringLiteral("meter readings"));
}

// A new billing of every owner and its edit with the house's heat cost
// typed over, then the currency turned to the crown, one after the other
// on one copy of the example.
TEST_F(ReopenCheck, BillingsAndTheCurrency)
{
    ASSERT_TRUE(act([&]() { select(0); }));
    const int stored = model().VyuctovaniaList.Count();
    ASSERT_TRUE(act([&]() { billingWizard(1, QString()); }));
    EXPECT_EQ(model().VyuctovaniaList.Count(), stored + model().NajomniciList.Count());
    expectAsReopened(QStringLiteral("a billing run"));
    ASSERT_TRUE(act([&]() {
        billingWizard(4, QStringLiteral("28.12.2026"), [](QWidget& wizard) {
            auto& totals = road::find<QTableWidget>(wizard, QStringLiteral("TabSpotreba"));
            for (int r = 0; r < totals.rowCount(); ++r)
                if (totals.item(r, 1) && totals.item(r, 1)->text() == QStringLiteral("Teplo"))
                    road::typeInCell(totals, r, 2, QStringLiteral("8000"));
        });
    }));
    expectAsReopened(QStringLiteral("the billing's edit"));
    ASSERT_TRUE(act([&]() { toCrowns(); }));
    EXPECT_EQ(model().ypx.getMenaText(), QStringLiteral("Sk"));
    expectAsReopened(QStringLiteral("a currency conversion"));
}

// The new year's file: the example exported without its billing and
// opened on 20 February 2027; a fee on last year's arrear set in the
// association's settings (due on the 31st, 0,05 % a day); the billing of
// 2026 and the cold-water readings of 30 June 2026 imported from the
// example's file.
TEST_F(ReopenCheck, TheNewYearsImports)
{
    ypxclock::setFixed(QDateTime(QDate(2027, 2, 20), QTime(9, 0)));
    ASSERT_TRUE(act([this]() { newYear(false); }));
    ASSERT_EQ(model().ypx.rok, 2027);
    ASSERT_TRUE(act([&]() {
        select(0);
        feeOnLastYearsArrear();
    }));
    expectAsReopened(QStringLiteral("the association's penalty rules"));

    ASSERT_TRUE(act([&]() {
        importFromFile(QStringLiteral("Importdajovvytovania1"), file, QStringLiteral("Vyúčtovanie z 25.01.2027"), 1);
    }));
    ASSERT_EQ(model().VyuctovaniaList.Count(), model().NajomniciList.Count());
    expectAsReopened(QStringLiteral("the new year's billing import"));

    ASSERT_TRUE(act([&]() {
        importFromFile(QStringLiteral("Studenvoda2"), file, QStringLiteral("Stav SV ku 30.06.2026"), 0,
                       [](QWidget& import) {
                           road::choose(import, QStringLiteral("cbDateSel"), sk("vložiť s dátumom 31.12."));
                       });
    }));
    expectAsReopened(QStringLiteral("the readings' import"));
}

} // namespace
