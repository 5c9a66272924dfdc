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
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using road::act;

QString sk(const char* text)
{
    return QString::fromUtf8(text);
}

class ReopenCheck : public ExampleYear {
protected:
    // Every figure derived from the data as the program holds them after
    // the action, against the same data written and opened again.
    void expectAsReopened(const QString& action)
    {
        QTemporaryDir written;
        std::unique_ptr<YpxModel> reopened;
        {
            mesgo::ScriptedDialogs dialogs;
            ASSERT_TRUE(act([&]() {
                reopened = road::savedAndReopened(model(), written.path());
                road::requireNoMessages(dialogs, QStringLiteral("opening the written data"));
            }));
        }
        const QStringList differ = road::differences(road::derivedFigures(model()), road::derivedFigures(*reopened));
        EXPECT_TRUE(differ.isEmpty()) << "after " << action.toStdString() << ":\n"
                                      << differ.join(QLatin1Char('\n')).toStdString();
        ++checked;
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

    // "Import predpisu záloh" of the prescriptions of the entry's day from
    // the file.
    void importPrescription(const QString& from, const QString& entry)
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(from);
        road::withModal(
            QStringLiteral("FormNewYear"), [this]() { road::command(main(), QStringLiteral("Importpredpisuzloh1")); },
            [&](QWidget& import) {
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
        road::requireNoMessages(dialogs, QStringLiteral("the prescription import"));
    }

    int checked = 0;
};

// Kováčová's December advance, 163,83 €, arrives on 15 December, her due
// day, and is booked in the journal from the bank's statement. Before, it
// was unpaid 13 days to today (28 December): 163,83 x 0,0005 x 13 =
// 1,06479 €. Paid on the due day it costs nothing: the card shows 0,00 €
// and December paid as soon as the journal closes.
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

    ASSERT_TRUE(act([&]() { importPrescription(file, QStringLiteral("Predpis od 01.01.2026")); }));
    EXPECT_EQ(label("LPredpis"), sk("128,12 €"));
    EXPECT_EQ(label("RPredpis"), sk("1541,44 €"));
    ASSERT_TRUE(act([&]() { month(12); }));
    EXPECT_EQ(label("LPredpis"), sk("132,12 €"));
    expectAsReopened(QStringLiteral("the prescription import"));
}

} // namespace
