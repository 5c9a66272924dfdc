/*
 * Takes the association through its year end in the program's own windows: the December journal,
 * the annual billing and its correction, the refunds, the house overview, the print-outs and the
 * export into a new year. A step opens its window with withModal(), works on it there, and copies
 * grid and label texts into members that outlive the window. The steps build on one another: the
 * correction edits the billings made before it, and the refunds take their amounts from the result
 * window of the last billing run. The new year comes last, because the program then holds another
 * file. Rows of owners are found by turning the scenario's index into the program's with
 * ownerIndex().
 */
#include "yearend.h"

#include "firstmonth.h"
#include "roaddriver.h"
#include "roadprogram.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/model/platba.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/statementfile.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/ownergrid.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace road {

namespace {

// One line for a row, cells joined by " | ". A cell without an item gives an empty text, so the
// columns after it keep their place in the line.
QString gridText(const QTableWidget& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows.join(QLatin1Char('\n'));
}

// Takes the first stacked widget found under the wizard as its stack of pages. Without one, or
// without a current page, the name is empty, and the caller's requireText() stops the step with
// the page it expected.
QString pageOf(const QWidget& wizard)
{
    auto* pages = wizard.findChild<QStackedWidget*>();
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// The billing wizard checks the prescriptions by itself once it has shown,
// letting events through while it runs; its progress bar shows as long as
// it does (the computation's page has a bar of that name too).
bool wizardAtRest(const QWidget& wizard)
{
    const auto* page = wizard.findChild<QWidget*>(QStringLiteral("FrTestPr1"));
    const auto* check = page ? page->findChild<QProgressBar*>(QStringLiteral("VyuctPos")) : nullptr;
    // A missing page or bar counts as at rest, so that the work is not held back by a check that
    // is not there.
    return !check || !check->isVisible();
}

// "Ďalej" in the billing wizard, and the page it leads to.
void nextPage(QWidget& wizard, const QString& page)
{
    // If the wizard refuses the click and stays where it is, the comparison below stops the step
    // here, before controls of a page that is not shown are used.
    click(wizard, QStringLiteral("ButtonOK"));
    requireText(pageOf(wizard), page, QStringLiteral("the wizard's page after \"Ďalej\""));
}

// Step 5 of the billing wizard: what the house paid for the item, and over
// what, typed into its row.
void typeHouseCost(QTableWidget& totals, const HouseCost& cost)
{
    // The row is found by the text in column 1, because its place depends on the program's own
    // order of items. The loop does not stop at a match, so of two rows with the same name the
    // last one is used.
    int row = -1;
    for (int r = 0; r < totals.rowCount(); ++r)
        if (totals.item(r, 1) && totals.item(r, 1)->text() == cost.nazov)
            row = r;
    require(row >= 0, QStringLiteral("the house totals do not list \"%1\"").arg(cost.nazov));
    typeInCell(totals, row, 2, cost.naklady);
    // An empty quantity leaves the cell as the program filled it; it does not clear the cell. A
    // correction can therefore change the cost alone.
    if (!cost.spotreba.isEmpty())
        typeInCell(totals, row, 3, cost.spotreba);
}

} // namespace

YearEnd::YearEnd(FirstMonth& road, const YearEndScenario& scenario, const QString& folder)
    : road_(road), e_(scenario), folder_(folder)
{
}

const OwnerEntry& YearEnd::owner(int index) const
{
    // The index -1, which stands for no owner, becomes a huge std::size_t, and at() throws
    // std::out_of_range instead of reading outside the vector.
    return road_.scenario().owners.at(std::size_t(index));
}

// Writes teplo.csv into the folder and returns its path. The owner with id 12, idPor 1 and the
// units "35" gets the line "000012-001;35".
QString YearEnd::heatFile() const
{
    // One line an owner: the ID the program shows without the
    // association's code, and the heating units the meter reader counted.
    const QString name = QDir(folder_).filePath(QStringLiteral("teplo.csv"));
    QFile file(name);
    require(file.open(QIODevice::WriteOnly), QStringLiteral("the heating-cost file cannot be written"));
    // billing() picks these two column names in the import window, so a name changed here has to
    // be changed there as well.
    QByteArray text = "ID;Jednotky\n";
    const YpxModel& m = road_.program().model();
    // k counts the scenario's owners, and ownerIndex() turns it into the place in the program's
    // list. The units must be given in the scenario's order, whatever order the program keeps.
    for (std::size_t k = 0; k < e_.teploJednotky.size(); ++k) {
        const Najomnik& n = *m.NajomniciList.Items(road_.ownerIndex(int(k)));
        text += QStringLiteral("%1-%2;%3\n")
                    .arg(n.id, 6, 10, QLatin1Char('0'))
                    .arg(n.idPor, 3, 10, QLatin1Char('0'))
                    .arg(e_.teploJednotky[k])
                    .toLatin1();
    }
    // The QFile destructor closes and flushes the file as the method returns, so the caller gets
    // the path of a finished file.
    file.write(text);
    return name;
}

// Enters a cash payment and a cash expense, and with `statement` the bank's turnovers too, in one
// visit to the journal window. After the window has closed it checks what the visit left in the
// payer's account and on the disk.
void YearEnd::journal(bool statement)
{
    beginStep(QStringLiteral("journal"));
    // The program's clock stands at ten o'clock on the journal's day from here until billing()
    // sets another one, so the entries do not depend on the day the road is run.
    ypxclock::setFixed(QDateTime(e_.dennikDen, QTime(10, 0)));
    TMainForm& main = road_.program().main();
    const YpxModel& m = road_.program().model();
    road_.selectOwner(0);
    // The accounts are reached with the same index as the owners. The reference is read again
    // after the window has closed, so it relies on the journal adding to this object and not
    // replacing it.
    const Platba& account = *m.PlatbyList.Items(road_.ownerIndex(e_.hotovost.owner));
    // The account may hold payments of earlier months, so the check at the end compares with this
    // count and not with a fixed number.
    const std::size_t paidBefore = account.platby.size();
    mesgo::ScriptedDialogs dialogs;
    // The journal wrote a payment into an owner's account: the main window
    // offers to save the file, and it is saved.
    dialogs.answer(mesgo::kYes);
    // If the save asks for a name, it gets the road's own file, beside which the journal file is
    // looked for at the end.
    filedialogs::Scripted files;
    files.choose(road_.fileName());
    withModal(
        QStringLiteral("FDennik"), [&main]() { command(main, QStringLiteral("Peandennk1")); },
        [&](QWidget& journal) {
            // The columns are the items of the prescription, all of them.
            withModal(
                QStringLiteral("FormDennikSetup"), [&journal]() { command(journal, QStringLiteral("Stpcepeanhodennka2")); },
                [&](QWidget& setup) {
                    click(setup, QStringLiteral("SpeedButton4"));
                    // BtUse takes the columns over but leaves the window open; withModal() needs
                    // it closed, which is what ButtonStorno is for.
                    click(setup, QStringLiteral("BtUse"));
                    click(setup, QStringLiteral("ButtonStorno"));
                });
            // Item 0 of the cash buttons records the income and item 1 the expense. Both entries
            // are split over the columns chosen just above, so the setup has to come first.
            journalEntry(journal, 0, e_.hotovost, incomeSplit);
            journalEntry(journal, 1, e_.vydavok, expenseSplit);
            if (statement) {
                beginStep(QStringLiteral("statement import"));
                // The account has to be in the journal before turnovers of a bank statement are
                // recorded.
                bankAccount(journal);
                statementImport(journal);
                // Back to the outer step's name, so that a failure in the sums or in the closing
                // is not reported as one of the import.
                beginStep(QStringLiteral("journal"));
            }
            // The labels go with the window, so they are read before it closes, and after the
            // import, so that they cover everything entered in this visit.
            for (const char* name : {"LPokladna", "poklP", "poklV", "LUcet", "ucetP", "ucetV"})
                journalSums[QString::fromLatin1(name)] = find<QLabel>(journal, QString::fromLatin1(name)).text();
            click(journal, QStringLiteral("ButtonStorno"));
        });
    // The one message allowed is the question about saving, answered with Yes above.
    requireNoMessages(dialogs, QStringLiteral("the journal"), 1);
    // Exactly one row more is expected. A statement payment booked to the same owner in this visit
    // would also fail the check, so the scenario has to keep the cash payer out of the statement.
    require(account.platby.size() == paidBefore + 1,
            QStringLiteral("the cash payment is not in the account of %1").arg(ownerText(owner(e_.hotovost.owner))));
    // completeBaseName() drops the last suffix and keeps the other dots: "dom.a.ypx" leads to
    // "dom.a.acc" in the same folder.
    const auto journalFile = QFileInfo(road_.fileName()).dir().filePath(QFileInfo(road_.fileName()).completeBaseName()
                                                                         + QStringLiteral(".acc"));
    require(QFile::exists(journalFile), QStringLiteral("the journal %1 was not written").arg(journalFile));
}

// Records one entry in the FAddDel window, opened through item `button` of the cash buttons. An
// entry with an owner is split by his prescription, one without by the amounts in `rozpis`. Both
// ways then meet in the same end: the split rows are added to `split`, nothing may be left over,
// and the entry is taken.
void YearEnd::journalEntry(QWidget& journal, int button, const JournalEntry& entry, QStringList& split)
{
    const YpxModel& m = road_.program().model();
    withModal(
        QStringLiteral("FAddDel"),
        [&journal, button]() {
            auto& cash = find<TButtonGroup>(journal, QStringLiteral("BtSet2"));
            // The items of the group have no names to find them by, so the click goes to the group
            // itself, at the middle of the item's rectangle.
            QTest::mouseClick(&cash, Qt::LeftButton, Qt::NoModifier, cash.itemRect(button).center());
        },
        [&](QWidget& dialog) {
            type(dialog, QStringLiteral("CisloDok"), entry.doklad);
            // An empty description leaves the field alone; for an owner's payment the program
            // writes it further down.
            if (!entry.popis.isEmpty())
                type(dialog, QStringLiteral("Popis"), entry.popis);
            auto& rows = find<QTableWidget>(dialog, QStringLiteral("TabClen"));
            if (entry.owner >= 0) {
                // Here the amount comes before the owner, so that it is there to be split when he
                // is chosen; an expense needs the opposite order.
                type(dialog, QStringLiteral("Suma"), entry.suma);
                // The flat's number finds its owners; the one who paid is
                // chosen, and his prescription splits the amount.
                const OwnerEntry& o = owner(entry.owner);
                const Najomnik& n = *m.NajomniciList.Items(road_.ownerIndex(entry.owner));
                type(dialog, QStringLiteral("ENumBytu"), QString::number(o.byt));
                auto& owners = find<QComboBox>(dialog, QStringLiteral("CBMeno"));
                // The entry is built as the box lists it, numbers padded with zeros: association
                // 7, id 12, idPor 1 and the surname Novák give "07-000012-001 Novák".
                const QString wanted = QStringLiteral("%1-%2-%3 %4")
                                           .arg(m.ypx.kod, 2, 10, QLatin1Char('0'))
                                           .arg(n.id, 6, 10, QLatin1Char('0'))
                                           .arg(n.idPor, 3, 10, QLatin1Char('0'))
                                           .arg(n.priezvisko);
                // The list may fill a moment after the number is typed, so the entry is awaited
                // for up to three seconds. findText() gives -1 as long as it is absent.
                require(QTest::qWaitFor([&owners, &wanted]() { return owners.findText(wanted) >= 0; }, 3000),
                        QStringLiteral("the flat's owners do not list \"%1\"").arg(wanted));
                choose(owners, wanted);
                // What the choice of the owner set going is finished first, so that it does not
                // overwrite the description made below.
                settle();
                // The kind of payment describes the entry and the owner's
                // payment row.
                check(dialog, QStringLiteral("cbAutoText"), true);
                // The box for the automatic text is ticked before this, so choosing the kind
                // writes the description: the surname, a space and the kind.
                choose(dialog, QStringLiteral("cbType"), entry.typ);
                requireText(find<QLineEdit>(dialog, QStringLiteral("Popis")).text(), n.priezvisko + QLatin1Char(' ') + entry.typ,
                            QStringLiteral("the description of %1").arg(entry.doklad));
            } else {
                // The split first: the amount then lists the expense columns.
                choose(dialog, QStringLiteral("Stlpce"), QStringLiteral("Rozúčtovať podľa predpisu"));
                type(dialog, QStringLiteral("Suma"), entry.suma);
                for (const auto& [column, amount] : entry.rozpis) {
                    // The column is looked up by its caption in column 1, and the amount goes into
                    // column 3 of that row. If the caption is missing, the row stays -1 and the
                    // step stops with the name of the column.
                    int row = -1;
                    for (int r = 0; r < rows.rowCount(); ++r)
                        if (rows.item(r, 1) && rows.item(r, 1)->text() == column)
                            row = r;
                    require(row >= 0, QStringLiteral("the split offers no column \"%1\"").arg(column));
                    typeOverCell(rows, row, 3, amount);
                }
            }
            // Rows with an amount are kept as the column's name and the amount, such as "Voda
            // 12,50". An empty text and exactly "0" are passed over, while "0,00" would be kept.
            // The rows are added to what `split` already holds, so a second journal in the same
            // run extends the list.
            for (int r = 0; r < rows.rowCount(); ++r)
                if (rows.item(r, 1) && rows.item(r, 3) && !rows.item(r, 3)->text().isEmpty()
                    && rows.item(r, 3)->text() != QLatin1String("0"))
                    split << rows.item(r, 1)->text() + QLatin1Char(' ') + rows.item(r, 3)->text();
            // The amounts in the rows must use up the whole sum. This is read before BtUse, since
            // the dialog closes with it.
            requireText(find<QLabel>(dialog, QStringLiteral("LRozuct")).text(), QStringLiteral("0,00 €"),
                        QStringLiteral("what is left to split of %1").arg(entry.doklad));
            click(dialog, QStringLiteral("BtUse"));
        });
}

// Enters the association's bank account among the opening balances. The order of the buttons
// matters: btNewUcet before the fields are typed, btAdd to take them in, then BtUse, which leaves
// the window open for BtClose.
void YearEnd::bankAccount(QWidget& journal)
{
    withModal(
        QStringLiteral("FPociatok"), [&journal]() { command(journal, QStringLiteral("Poiatonzostatky2")); },
        [&](QWidget& balances) {
            click(balances, QStringLiteral("btNewUcet"));
            type(balances, QStringLiteral("edUcetMeno"), e_.ucetNazov);
            type(balances, QStringLiteral("edNumUcet"), e_.ucetCislo);
            type(balances, QStringLiteral("edKodBanky"), e_.ucetBanka);
            type(balances, QStringLiteral("Edit1"), QStringLiteral("0"));
            click(balances, QStringLiteral("btAdd"));
            click(balances, QStringLiteral("BtUse"));
            click(balances, QStringLiteral("BtClose"));
        });
}

// Writes the scenario's payments into a bank statement file, loads it into the FAddDel window and
// records the turnovers one after another. The window has to offer them in the order of `vypis`,
// since the owner expected is taken from there by position.
void YearEnd::statementImport(QWidget& journal)
{
    const YpxModel& m = road_.program().model();
    const QString file = QDir(folder_).filePath(QStringLiteral("vypis-december.gpc"));
    {
        std::vector<fixtures::StatementItem> items;
        for (const StatementPayment& p : e_.vypis) {
            fixtures::StatementItem item;
            item.vs = p.vs;
            item.ss = QStringLiteral("0000000000");
            item.centy = p.centy;
            item.datum = p.datum;
            item.text = p.text;
            // The number is taken before the item is added, so the first one ends in 01. Eleven
            // zeros and two digits make thirteen characters; a hundredth payment would make the
            // text one longer.
            item.doklad = QStringLiteral("00000000000%1").arg(int(items.size()) + 1, 2, 10, QLatin1Char('0'));
            items.push_back(item);
        }
        // The end of this block closes and flushes the file before the program opens it.
        QFile out(file);
        require(out.open(QIODevice::WriteOnly), QStringLiteral("the statement file cannot be written"));
        out.write(fixtures::statementFile(1, e_.vypisOd, e_.vypisDo, items));
    }
    withModal(
        QStringLiteral("FAddDel"),
        [&journal]() {
            auto& bank = find<TButtonGroup>(journal, QStringLiteral("BtSet1"));
            QTest::mouseClick(&bank, Qt::LeftButton, Qt::NoModifier, bank.itemRect(0).center());
        },
        [&](QWidget& dialog) {
            filedialogs::Scripted files;
            files.choose(file);
            click(dialog, QStringLiteral("BtAddFromFile"));
            // The statement's bank, chosen as a person chooses it.
            auto& bank = find<QLabel>(dialog, QStringLiteral("Label11"));
            bank.setFocus();
            QTest::keyClick(&bank, Qt::Key_Return);
            // The file request is counted once the bank has been chosen, not right after
            // BtAddFromFile, because the choice of the bank comes between the button and the file.
            require(files.requests().size() == 1, QStringLiteral("the statement file was not asked for"));
            const int count = int(e_.vypis.size());
            for (int k = 0; k < count; ++k) {
                const StatementPayment& p = e_.vypis[std::size_t(k)];
                // The counter ties the turnover shown to the payment in hand: with three payments
                // it reads "1/3", "2/3" and "3/3". It also shows that the click at the end of the
                // previous round moved the window on.
                requireText(find<QLabel>(dialog, QStringLiteral("Label34")).text(), QStringLiteral("%1/%2").arg(k + 1).arg(count),
                            QStringLiteral("the turnover shown"));
                const Najomnik& n = *m.NajomniciList.Items(road_.ownerIndex(p.owner));
                const QString wanted = QStringLiteral("%1-%2-%3 %4")
                                           .arg(m.ypx.kod, 2, 10, QLatin1Char('0'))
                                           .arg(n.id, 6, 10, QLatin1Char('0'))
                                           .arg(n.idPor, 3, 10, QLatin1Char('0'))
                                           .arg(n.priezvisko);
                // The symbol gives the flat's number: its owners are listed,
                // and the one whose symbol it is is chosen.
                auto& owners = find<QComboBox>(dialog, QStringLiteral("CBMeno"));
                // The whole entry is compared, so a symbol that leads to another flat stops the
                // step here when the three seconds are over.
                require(QTest::qWaitFor([&owners, &wanted]() { return owners.findText(wanted) >= 0; }, 3000),
                        QStringLiteral("turnover %1 does not offer \"%2\"").arg(k + 1).arg(wanted));
                choose(owners, wanted);
                settle();
                // The bank's document number is the voucher's.
                check(dialog, QStringLiteral("cbUseNumToPD"), true);
                check(dialog, QStringLiteral("cbAutoText"), true);
                // The scenario gives the statement's payments no kind of their own; they take the
                // one of the cash payment.
                choose(dialog, QStringLiteral("cbType"), e_.hotovost.typ);
                // Noted before the click, which puts the next turnover into the same fields. The
                // texts go into one arg() call, which replaces all the markers in one pass, so a
                // percent sign within a description is not taken for another marker.
                turnovers << QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(find<QLabel>(dialog, QStringLiteral("Label34")).text(),
                                      find<QLineEdit>(dialog, QStringLiteral("CisloDok")).text(),
                                      find<QLineEdit>(dialog, QStringLiteral("Suma")).text(),
                                      find<QLineEdit>(dialog, QStringLiteral("Popis")).text(), wanted);
                requireText(find<QLabel>(dialog, QStringLiteral("LRozuct")).text(), QStringLiteral("0,00 €"),
                            QStringLiteral("what is left to split of turnover %1").arg(k + 1));
                auto& ok = find<QAbstractButton>(dialog, QStringLiteral("BtUse"));
                // The button may become enabled only after the split has been worked out, so it is
                // awaited before the click, which needs an enabled button.
                require(QTest::qWaitFor([&ok]() { return ok.isEnabled(); }, 3000),
                        QStringLiteral("turnover %1 cannot be recorded").arg(k + 1));
                click(ok);
            }
            // The window stays open after the last turnover, and withModal() needs it closed.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
}

// Goes through the billing wizard page by page and keeps the grids it passes in `seen`. It counts
// on no billing being there yet: once there is one, the same menu command opens the options window
// that correction() works on.
void YearEnd::billing()
{
    beginStep(QStringLiteral("annual billing"));
    ypxclock::setFixed(QDateTime(e_.today, QTime(9, 0)));
    TMainForm& main = road_.program().main();
    const YpxModel& m = road_.program().model();
    // The file is written before the wizard opens, so that it is ready when step 4 asks for it.
    const QString heat = heatFile();
    road_.selectOwner(0);
    // The program asks for the name of each extraordinary item in a dialog. The names are scripted
    // in the order in which the items are added in step 4, and the number of messages is checked
    // against the same list at the end.
    mesgo::ScriptedDialogs dialogs;
    for (const ExtraItem& extra : e_.mimoriadne)
        dialogs.text(extra.nazov);
    withModal(
        QStringLiteral("FormSprievodca"), [&main]() { command(main, QStringLiteral("Sprievodcavytovanm1")); },
        [&](QWidget& wizard) {
            auto next = [&wizard](const QString& page) { nextPage(wizard, page); };
            // Step 1: the data year for every owner, as proposed.
            requireText(pageOf(wizard), QStringLiteral("FrVyuctStart1"), QStringLiteral("the wizard's first page"));
            // The first "Ďalej" still shows the page of this name and the second one leaves it, so
            // both clicks are needed.
            next(QStringLiteral("FrVyuctStart1"));
            next(QStringLiteral("FrLastConst1"));

            // Step 3: the person-months, corrected where the administrator
            // knows better.
            auto& months = find<QTableWidget>(find<QWidget>(wizard, QStringLiteral("FrLastConst1")), QStringLiteral("TabNaj"));
            // The owner's index in the program's list is used as the row directly: the owner at
            // index 3 is in row 3, with no row of headings to add.
            for (const PersonMonths& pm : e_.osobomesiace)
                typeInCell(months, road_.ownerIndex(pm.owner), 2, pm.osobomesiace);
            seen[QStringLiteral("person-months")] = gridText(months);
            seen[QStringLiteral("house person-months")] = find<QLabel>(wizard, QStringLiteral("LOsmDom")).text();
            next(QStringLiteral("FrOstatne1"));

            // Step 4: the heating units from the file, the water by persons.
            auto& ostatne = find<QWidget>(wizard, QStringLiteral("FrOstatne1"));
            auto& items = find<QListWidget>(ostatne, QStringLiteral("Polozka"));
            auto chooseItem = [&items](const QString& name) {
                const auto found = items.findItems(name, Qt::MatchExactly);
                require(!found.isEmpty(), QStringLiteral("step 4 does not list \"%1\"").arg(name));
                // The entries of a list are not widgets, and item views take mouse events on their
                // viewport, so the click goes there, at the middle of the entry's rectangle.
                QTest::mouseClick(items.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  items.visualItemRect(found.front()).center());
                // An entry scrolled out of view has its rectangle outside the viewport, and the
                // click misses it. Without this check the following input would go to the item
                // chosen before.
                require(items.currentItem() == found.front(), QStringLiteral("a click did not choose \"%1\"").arg(name));
            };
            auto& gridA = find<QTableWidget>(find<QWidget>(ostatne, QStringLiteral("FrOstatneA1")), QStringLiteral("TabNaj"));
            // The grid shows the values of the item chosen in the list, so the heating item has to
            // be chosen before its units are imported.
            chooseItem(e_.teplo);
            filedialogs::Scripted files;
            files.choose(heat);
            withModal(
                QStringLiteral("ImpCSV"),
                [&]() {
                    click(ostatne, QStringLiteral("BtMoznosti"));
                    menuEntry(wizard, QStringLiteral("Vložiť náklady zo súboru *.csv"));
                },
                [&](QWidget& import) {
                    // The file is read first, because the two boxes below offer the names of its
                    // columns.
                    click(import, QStringLiteral("Button1"));
                    choose(import, QStringLiteral("CBId"), QStringLiteral("ID"));
                    choose(import, QStringLiteral("CBSuma"), QStringLiteral("Jednotky"));
                    click(import, QStringLiteral("BtOk"));
                    // BtOk imports and leaves the window open with its result in this label;
                    // BtStorno then closes it.
                    requireText(find<QLabel>(import, QStringLiteral("Label2")).text(), QStringLiteral("Import dokončený."),
                                QStringLiteral("the heating-cost import"));
                    click(import, QStringLiteral("BtStorno"));
                });
            // One request shows that the units came from the file scripted above, since the label
            // of the import window does not say which file was read.
            require(files.requests().size() == 1, QStringLiteral("the heating-cost file was not asked for"));
            seen[QStringLiteral("heating units")] = gridText(gridA);
            for (const QString& name : e_.podlaOsob) {
                chooseItem(name);
                click(ostatne, QStringLiteral("BtMoznosti"));
                menuEntry(wizard, QStringLiteral("Vložiť osobomesiace"));
                // The same grid serves all the items of this page, so its text has to be taken
                // before the next item is chosen.
                seen[name] = gridText(gridA);
            }
            // The extraordinary items, amount by amount.
            choosePage(ostatne, 1);
            auto& gridB = find<QTableWidget>(find<QWidget>(ostatne, QStringLiteral("FrOstatneB1")), QStringLiteral("TabNew"));
            for (const ExtraItem& extra : e_.mimoriadne) {
                click(ostatne, QStringLiteral("BtAdd"));
                auto& added = find<QListWidget>(ostatne, QStringLiteral("NewPolozka"));
                // BtAdd must have added the item under its scripted name and made it current,
                // because the amounts typed below go to the current item.
                require(added.currentItem() && added.currentItem()->text() == extra.nazov,
                        QStringLiteral("the item \"%1\" was not added").arg(extra.nazov));
                // k is an index into the scenario's owners. With the amounts "" and "5,00" nothing
                // is typed for owner 0, and "5,00" goes into the row of owner 1. Owners beyond the
                // end of the list get nothing either.
                for (std::size_t k = 0; k < extra.sumy.size(); ++k)
                    if (!extra.sumy[k].isEmpty())
                        typeInCell(gridB, road_.ownerIndex(int(k)), 2, extra.sumy[k]);
                seen[extra.nazov] = gridText(gridB);
            }
            next(QStringLiteral("FrSpotrebaCelkom1"));

            // Step 5: what the house paid for each item, and over what.
            auto& totals = find<QTableWidget>(wizard, QStringLiteral("TabSpotreba"));
            for (const HouseCost& cost : e_.naklady)
                typeHouseCost(totals, cost);
            // Read after the last cost is typed, so the text shows the totals as they go into the
            // computation. A cost typed wrong on purpose is still in it; the corrected state gets
            // a key of its own.
            seen[QStringLiteral("house totals")] = gridText(totals);
            next(QStringLiteral("FrMinulVyuct1"));
            next(QStringLiteral("FrSpPenale1"));
            seen[QStringLiteral("fees")] =
                gridText(find<QTableWidget>(find<QWidget>(wizard, QStringLiteral("FrSpPenale1")), QStringLiteral("TabNaj")));
            next(QStringLiteral("FrVyuctPoznamka1"));
            auto& note = find<QTextEdit>(wizard, QStringLiteral("Poznamka"));
            // A click into the note takes its hint away (the wizard is the
            // active window, as on the administrator's screen).
            QApplication::setActiveWindow(&wizard);
            QTest::mouseClick(note.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            // hasFocus() is true only in the active window, so this also fails when the activation
            // above did not take effect.
            require(note.hasFocus(), QStringLiteral("a click did not put the cursor into the note"));
            QTest::keyClicks(&note, e_.poznamka);
            // The whole text is compared, so a hint left standing before or after the typed note
            // would show here.
            requireText(note.toPlainText(), e_.poznamka, QStringLiteral("the billing's note"));
            finish(wizard);
        },
        wizardAtRest);
    // One question for a name belongs to each extraordinary item; every other message stops the
    // step.
    requireNoMessages(dialogs, QStringLiteral("the billing wizard"), int(e_.mimoriadne.size()));
    // Each owner in the list gets exactly one billing, the ones without a refund or a debt
    // included.
    require(m.VyuctovaniaList.Count() == m.NajomniciList.Count(),
            QStringLiteral("the wizard made %1 billings for %2 owners").arg(m.VyuctovaniaList.Count()).arg(m.NajomniciList.Count()));
}

// Opens the billings made by billing() for editing and sets the one wrong house cost right.
// billing() must have run before, with the same day and note, since both are compared here.
void YearEnd::correction()
{
    beginStep(QStringLiteral("billing correction"));
    TMainForm& main = road_.program().main();
    const YpxModel& m = road_.program().model();
    road_.selectOwner(0);
    // An edit has to replace the billings and not add to them; the count is compared with this one
    // at the end.
    const int billings = m.VyuctovaniaList.Count();
    mesgo::ScriptedDialogs dialogs;
    withModal(
        QStringLiteral("MoznostVyuct"), [&main]() { command(main, QStringLiteral("Sprievodcavytovanm1")); },
        [&](QWidget& options) {
            // The day of the billing, the one listed, and the edit.
            auto& days = find<QListWidget>(options, QStringLiteral("DateSelect"));
            // A second day in the list would mean that more than one round of billing was made,
            // and the edit could then go to the wrong one.
            require(days.count() == 1, QStringLiteral("the billing options list %1 billing days").arg(days.count()));
            require(days.currentItem() != nullptr, QStringLiteral("no billing day is chosen"));
            requireText(days.currentItem()->text(), e_.today.toString(QStringLiteral("d.M.yyyy")),
                        QStringLiteral("the billing day chosen"));
            auto& operations = find<TButtonGroup>(options, QStringLiteral("MoznSelect"));
            QTest::mouseClick(&operations, Qt::LeftButton, Qt::NoModifier, operations.itemRect(4).center());
            // The operation is clicked by its position, so its caption is compared as well; an
            // entry added before it would otherwise start another operation unnoticed.
            requireText(operations.items().value(operations.itemIndex()), QStringLiteral("Editovať vybraté vyúčtovania"),
                        QStringLiteral("the operation chosen"));
            // The wizard opens from the options window and is worked on inside it. Nothing here
            // closes the options window: it has to close by itself after ButtonOK, or the outer
            // withModal() stops the step.
            withModal(
                QStringLiteral("FormSprievodca"), [&options]() { click(options, QStringLiteral("ButtonOK")); },
                [&](QWidget& wizard) {
                    auto next = [&wizard](const QString& page) { nextPage(wizard, page); };
                    // The same window serves new billings and edits, and the caption tells which
                    // of the two was opened.
                    requireText(wizard.windowTitle(), QStringLiteral("Editácia údajov do vyúčtovania"),
                                QStringLiteral("the wizard's caption"));
                    requireText(pageOf(wizard), QStringLiteral("FrVyuctStart1"), QStringLiteral("the wizard's first page"));
                    // The billing types are read on the page this click leads to, before the next
                    // one leaves it. The checked type goes to the front of the list and the others
                    // to the end: A, B and C with B checked become B, A, C.
                    next(QStringLiteral("FrVyuctStart1"));
                    // The types of the billing made before, the first chosen.
                    for (QRadioButton* type : find<QWidget>(wizard, QStringLiteral("GTypVyuct")).findChildren<QRadioButton*>())
                        editTypes.insert(type->isChecked() ? 0 : editTypes.size(), type->text());
                    // The person-months, heating units and extraordinary amounts are passed
                    // without typing; the edit is to keep them from the first billing.
                    next(QStringLiteral("FrLastConst1"));
                    next(QStringLiteral("FrOstatne1"));
                    next(QStringLiteral("FrSpotrebaCelkom1"));
                    auto& totals = find<QTableWidget>(wizard, QStringLiteral("TabSpotreba"));
                    // This types over the cost entered by billing() in the row of the same name.
                    typeHouseCost(totals, e_.oprava);
                    seen[QStringLiteral("corrected house totals")] = gridText(totals);
                    next(QStringLiteral("FrMinulVyuct1"));
                    next(QStringLiteral("FrSpPenale1"));
                    next(QStringLiteral("FrVyuctPoznamka1"));
                    // The billings' note is the edit's.
                    requireText(find<QTextEdit>(wizard, QStringLiteral("Poznamka")).toPlainText(), e_.poznamka,
                                QStringLiteral("the edited billing's note"));
                    // This run fills `results` anew, so the refunds are paid from the corrected
                    // billing.
                    finish(wizard);
                },
                wizardAtRest);
        });
    requireNoMessages(dialogs, QStringLiteral("the billing's correction"));
    require(m.VyuctovaniaList.Count() == billings,
            QStringLiteral("the correction left %1 billings of %2").arg(m.VyuctovaniaList.Count()).arg(billings));
}

// The common end of a new billing and of an edit: starts the computation from the last page and
// reads the result window. The button's caption is checked first, since ButtonOK also serves as
// "Ďalej" on the pages before.
void YearEnd::finish(QWidget& wizard)
{
    requireText(find<QAbstractButton>(wizard, QStringLiteral("ButtonOK")).text(), QStringLiteral("Dokončiť"),
                QStringLiteral("the last step's button"));
    withModal(
        QStringLiteral("FormVyuctovanie"),
        [this, &wizard]() {
            click(wizard, QStringLiteral("ButtonOK"));
            // A run that logged lines (house costs the flats do not add up
            // to) shows them first and waits on "Zobraziť".
            auto& ok = find<QAbstractButton>(wizard, QStringLiteral("ButtonOK"));
            // When the run goes straight to the result, the wizard may already be closed as the
            // click above returns; its visibility is therefore tested before the caption. The
            // wizard object has to outlive its closing for this.
            if (wizard.isVisible() && ok.text() == QStringLiteral("Zobraziť")) {
                // The log is appended, so the lines of the first billing and those of its
                // correction stand one after the other under the same key.
                seen[QStringLiteral("billing log")] +=
                    find<QTextEdit>(find<QWidget>(wizard, QStringLiteral("FrVypocet1")), QStringLiteral("ErrMsgBox")).toPlainText();
                click(wizard, QStringLiteral("ButtonOK"));
            }
        },
        [this](QWidget& result) { resultWindow(result); });
}

// The window shows one owner at a time, so the labels are read and SelNext is clicked as many
// times as there are owners. The click also follows the last owner, so the button has to stay
// enabled there.
void YearEnd::resultWindow(QWidget& result)
{
    const YpxModel& m = road_.program().model();
    // The results of an earlier run are dropped; otherwise overpayment() would find the amounts
    // from before the correction first.
    results.clear();
    for (int k = 0; k < m.NajomniciList.Count(); ++k) {
        OwnerResult r;
        r.meno = find<QLabel>(result, QStringLiteral("LMeno")).text();
        r.obdobie = find<QLabel>(result, QStringLiteral("LObdobie")).text();
        // The label is looked for inside ShapeVyuct, so that one of the same name elsewhere in the
        // window is not taken for it.
        r.vysledok = find<QLabel>(find<QWidget>(result, QStringLiteral("ShapeVyuct")), QStringLiteral("LPreplNedopl")).text();
        r.suma = find<QLabel>(result, QStringLiteral("LVyuct")).text();
        r.penale = find<QLabel>(result, QStringLiteral("LPenale")).text();
        r.zaplatene = find<QLabel>(result, QStringLiteral("LZalPl")).text();
        results.push_back(r);
        click(result, QStringLiteral("SelNext"));
    }
    click(result, QStringLiteral("ButtonStorno"));
}

// Gives the amount to be paid back, as the result window showed it. The owner is found by first
// name and surname without the title, so of two owners with the same name the first one counts. An
// owner with a debt stops the step, as does one missing from `results`.
QString YearEnd::overpayment(const OwnerEntry& owner) const
{
    const QString meno = owner.meno + QLatin1Char(' ') + owner.priezvisko;
    for (const OwnerResult& r : results)
        if (r.meno == meno) {
            requireText(r.vysledok, QStringLiteral("Preplatok"), QStringLiteral("the billing result of %1").arg(ownerText(owner)));
            require(r.suma.endsWith(QStringLiteral(" €")), QStringLiteral("the result of %1 is \"%2\"").arg(ownerText(owner), r.suma));
            // Takes off the space and the euro sign checked just above: "12,50 €" becomes "12,50",
            // ready to be typed into the payment.
            return r.suma.chopped(2);
        }
    throw StepFailed(QStringLiteral("the result window did not show %1").arg(ownerText(owner)));
}

// Logs in at the bank, puts the refunds on the offline list and sends them from there as one
// batch. The amounts come from `results`, so a billing run has to precede it.
void YearEnd::refunds()
{
    beginStep(QStringLiteral("mass payment"));
    TMainForm& main = road_.program().main();
    mesgo::ScriptedDialogs dialogs;
    withModal(
        QStringLiteral("FBanking"), [&main]() { command(main, QStringLiteral("Slovensksporitena1")); },
        [&](QWidget& banking) {
            type(banking, QStringLiteral("Meno"), e_.bankaKlient);
            check(banking, QStringLiteral("CBHeslo"), true);
            type(banking, QStringLiteral("Heslo"), e_.bankaHeslo);
            click(banking, QStringLiteral("BtLogin"));
            requireText(find<QLabel>(banking, QStringLiteral("Status")).text(), QStringLiteral("Hotovo ..."),
                        QStringLiteral("the banking window's status after the login"));

            // Each refund typed on the domestic payment page, into the list.
            auto& page = find<QWidget>(banking, QStringLiteral("FrPlatba1"));
            for (const Refund& refund : e_.vratky) {
                const OwnerEntry& o = owner(refund.owner);
                // Adding a payment leads to the offline list, so the payment page has to be chosen
                // again for the next refund.
                choosePage(banking, 2, QStringLiteral("menu"));
                require(page.isVisible(), QStringLiteral("the payment page did not show"));
                // type() clears a field first, so nothing of the previous refund is left in the
                // form.
                type(page, QStringLiteral("Predcislo"), refund.predcislo);
                type(page, QStringLiteral("Cislo"), refund.cislo);
                choose(page, QStringLiteral("CBBankaVyber"), refund.banka);
                type(page, QStringLiteral("VariabS"), o.vs);
                type(page, QStringLiteral("Suma"), overpayment(o));
                type(page, QStringLiteral("Poznamka"), refund.poznamka);
                click(page, QStringLiteral("BtAddOffLine"));
            }

            // The list, then sent from it.
            auto& list = find<QWidget>(banking, QStringLiteral("FrOfflineZoz1"));
            // The list shows because a payment was added to it; with no refunds in the scenario
            // this check fails.
            require(list.isVisible(), QStringLiteral("the offline list did not show after \"Pridať OFFLINE\""));
            auto& grid = find<QTableWidget>(list, QStringLiteral("TabUcet1"));
            auto text = [&grid](int r, int c) { return grid.item(r, c) ? grid.item(r, c)->text() : QString(); };
            // Row 0 holds the headings, so the payments begin at row 1.
            for (int r = 1; r < grid.rowCount(); ++r)
                offlineRows << QStringList{text(r, 5), text(r, 3), text(r, 2)}.join(QLatin1Char(' '));
            offlineTotal = find<QLabel>(list, QStringLiteral("LSpolu")).text();
            // The rows and the total are read before this click, because sending may change the
            // list. What is left afterwards is counted in the next line, again without the
            // headings.
            click(list, QStringLiteral("BtObnov"));
            offlineRowsAfter = grid.rowCount() - 1;
            bankingStatus = find<QLabel>(banking, QStringLiteral("Status")).text();
            // The batch waits in the bank for its confirmation: leaving
            // the window asks first.
            dialogs.answer(mesgo::kYes);
            // The Yes is scripted just before this click, so that a message shown earlier in the
            // step cannot use it up.
            click(banking, QStringLiteral("ButtonStorno"));
        });
    // The messages are handed on and not judged here. `dialogs` is declared outside withModal(),
    // so it also holds those shown while the window was closing.
    for (const auto& shown : dialogs.shown())
        bankingMessages << shown.text;
}

void YearEnd::houseOverview()
{
    beginStep(QStringLiteral("house overview"));
    TMainForm& main = road_.program().main();
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    const QString pdf = QDir(folder_).filePath(QStringLiteral("sumar-domu.pdf"));
    files.choose(pdf);
    withModal(
        QStringLiteral("StatDomu"), [&main]() { command(main, QStringLiteral("tatistikadomu1")); },
        [&](QWidget& overview) {
            auto& dates = find<QComboBox>(overview, QStringLiteral("DateSelect"));
            // The correction edited the billings of the same day, so there is still one day to
            // choose.
            require(dates.count() == 1, QStringLiteral("the overview offers %1 billing days").arg(dates.count()));
            requireText(dates.currentText(), e_.today.toString(QStringLiteral("d.M.yyyy")), QStringLiteral("the billing day"));
            // The sums are computed a moment after the window shows.
            const QWidget& busy = find<QWidget>(overview, QStringLiteral("workShape"));
            const QLabel& payments = find<QLabel>(overview, QStringLiteral("Label19"));
            // Both conditions are needed: the busy sign may not show yet when the window has just
            // opened, and a filled label alone does not tell that the computation has finished.
            require(QTest::qWaitFor([&busy, &payments]() { return !busy.isVisible() && !payments.text().isEmpty(); }, 5000),
                    QStringLiteral("the overview is still computing"));
            overviewRows = gridText(find<QTableWidget>(overview, QStringLiteral("TabVyuct"))).split(QLatin1Char('\n'));
            // The sums and the grid are copied while the window is open; their labels are not
            // reached any more after ButtonStorno.
            for (const char* name : {"Label19", "Label23", "LPreplatky", "LNedoplatky", "Losm", "LUP", "LCP"})
                overviewSums[QString::fromLatin1(name)] = find<QLabel>(overview, QString::fromLatin1(name)).text();
            click(overview, QStringLiteral("BtPrint"));
            click(overview, QStringLiteral("ButtonStorno"));
        });
    requireNoMessages(dialogs, QStringLiteral("the house overview"));
    // Exactly one file is expected, so that the PDF read below is the one this click wrote.
    require(files.requests().size() == 1, QStringLiteral("the house summary asked for %1 files").arg(files.requests().size()));
    houseSummary = pdftext::read(pdf);
    require(houseSummary.loaded && !houseSummary.pages.isEmpty(), QStringLiteral("the house summary was not printed to %1").arg(pdf));
}

// Prints the named print-out into a PDF in the folder and returns its text. `all` chooses between
// all the owners and the one marked in the main window; an empty `date` leaves the choice of the
// billing day alone. The scripted dialogs and files belong to one call, so messages and requests
// are counted for each print-out.
pdftext::Document YearEnd::printFromDialog(const QString& printout, bool all, const QString& date, const QString& file)
{
    TMainForm& main = road_.program().main();
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    const QString pdf = QDir(folder_).filePath(file);
    files.choose(pdf);
    withModal(
        QStringLiteral("PrintSetup"), [&main]() { command(main, QStringLiteral("la1")); },
        [&](QWidget& setup) {
            auto& list = find<QListWidget>(setup, QStringLiteral("NajMoznost"));
            const auto found = list.findItems(printout, Qt::MatchExactly);
            require(!found.isEmpty(), QStringLiteral("the print dialog does not list \"%1\"").arg(printout));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found.front()).center());
            require(list.currentItem() == found.front(), QStringLiteral("a click did not choose \"%1\"").arg(printout));
            const QString scope = all ? QStringLiteral("Všetky") : QStringLiteral("Označený");
            QRadioButton* radio = nullptr;
            // The button is found by its caption among those of NajPocet; without a match `radio`
            // stays null, and the step stops before it is used.
            for (QRadioButton* r : find<QWidget>(setup, QStringLiteral("NajPocet")).findChildren<QRadioButton*>())
                if (r->text() == scope)
                    radio = r;
            require(radio != nullptr, QStringLiteral("the print dialog offers no \"%1\"").arg(scope));
            click(*radio);
            require(radio->isChecked(), QStringLiteral("\"%1\" was not chosen").arg(scope));
            if (!date.isEmpty())
                choose(setup, QStringLiteral("DateSelect"), date);
            click(setup, QStringLiteral("ButtonOK"));
        });
    requireNoMessages(dialogs, QStringLiteral("printing \"%1\"").arg(printout));
    require(files.requests().size() == 1, QStringLiteral("printing \"%1\" asked for %2 files").arg(printout).arg(files.requests().size()));
    pdftext::Document read = pdftext::read(pdf);
    require(read.loaded && !read.pages.isEmpty(), QStringLiteral("\"%1\" was not printed to %2").arg(printout, pdf));
    return read;
}

void YearEnd::printouts()
{
    beginStep(QStringLiteral("print-outs"));
    statements = printFromDialog(QStringLiteral("Vyúčtovanie nákladov na bývanie"), true,
                                 e_.today.toString(QStringLiteral("d.M.yyyy")), QStringLiteral("vyuctovania.pdf"));
    // The next print-out covers the marked owner only, so he has to be selected in the main window
    // before the dialog opens.
    road_.selectOwner(e_.vypisOwner);
    accountStatement = printFromDialog(QStringLiteral("Platby"), false, QString(), QStringLiteral("platby.pdf"));
}

// First exports the data into a file of the next year, which must leave the open year as it is,
// and then opens that file. After this the model holds the new year, so steps that need the billed
// year have to run before it.
void YearEnd::newYear()
{
    // The billed year is kept first, as the administrator saves before a
    // year is closed.
    road_.save();

    beginStep(QStringLiteral("new year"));
    TMainForm& main = road_.program().main();
    const YpxModel& m = road_.program().model();
    // Worked out before the export and kept, since rok changes when the new file is opened: with
    // 2020 open, year is 2021 and the file is "rok2021.ypx".
    const int year = m.ypx.rok + 1;
    newYearFile = QDir(folder_).filePath(QStringLiteral("rok%1.ypx").arg(year));
    {
        // This object ends with the block, before the next one is made for the opening, so the
        // messages of the two parts are counted apart.
        mesgo::ScriptedDialogs dialogs;
        withModal(
            QStringLiteral("FormNewYear"), [&main]() { command(main, QStringLiteral("Exportcelejdatabzynovobdobie1")); },
            [&](QWidget& wizard) {
                require(find<mesgo::TNumberField>(wizard, QStringLiteral("NewYearVal")).text() == QString::number(year),
                        QStringLiteral("the new year proposed is %1")
                            .arg(find<mesgo::TNumberField>(wizard, QStringLiteral("NewYearVal")).text()));
                type(wizard, QStringLiteral("LFileName"), newYearFile);
                // The billing goes with the owners into the new year.
                auto& parts = find<QListWidget>(wizard, QStringLiteral("SelectionExport"));
                QListWidgetItem* billing = nullptr;
                for (int i = 0; i < parts.count(); ++i)
                    if (parts.item(i)->text() == QStringLiteral("Údaje posledného vyúčtovania"))
                        billing = parts.item(i);
                require(billing != nullptr, QStringLiteral("the export offers no billing"));
                // The click makes the entry current and Space then turns its check box over. Had
                // the entry been checked from the start, Space would clear it, and the check below
                // would stop the step.
                QTest::mouseClick(parts.viewport(), Qt::LeftButton, Qt::NoModifier, parts.visualItemRect(billing).center());
                QTest::keyClick(parts.viewport(), Qt::Key_Space);
                require(billing->checkState() == Qt::Checked, QStringLiteral("the billing is not chosen for the new year"));
                // The state is written as Qt's number, 2 for checked and 0 for unchecked, followed
                // by the caption.
                for (int i = 0; i < parts.count(); ++i)
                    exportParts << QStringLiteral("%1 %2").arg(parts.item(i)->checkState()).arg(parts.item(i)->text());
                click(wizard, QStringLiteral("ButtonOK"));
            });
        // The export says where the new year's file went, and nothing else.
        requireNoMessages(dialogs, QStringLiteral("the new-year export"), 1);
        // The message shows the path with the platform's separators, backslashes on Windows, while
        // newYearFile is built with slashes.
        require(dialogs.shown().front().text.contains(QDir::toNativeSeparators(newYearFile)),
                QStringLiteral("the export did not say where it wrote: %1").arg(dialogs.shown().front().text));
    }
    require(QFile::exists(newYearFile), QStringLiteral("%1 was not written").arg(newYearFile));
    require(m.ypx.rok == year - 1, QStringLiteral("the export changed the open year to %1").arg(m.ypx.rok));

    // The new year's file opened in the program; the old year was saved
    // just before, so it is not saved again.
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kNo);
    filedialogs::Scripted files;
    files.choose(newYearFile);
    // withModal() is not needed here: the question and the file name are both answered by the
    // scripted objects, so the command can run through to its end.
    command(main, QStringLiteral("Otvori1"));
    requireNoMessages(dialogs, QStringLiteral("opening the new year"), 1);
    requireText(dialogs.shown().front().text, QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"),
                QStringLiteral("the question before opening"));
    require(!road_.program().window(QStringLiteral("LogForm")).isVisible(), QStringLiteral("opening listed problems"));
    // m still refers to the program's model, which by now has to hold the new file; its name and
    // year are compared, and then the year the main window shows.
    requireText(m.fileName, newYearFile, QStringLiteral("the file opened"));
    require(m.ypx.rok == year, QStringLiteral("the file opened holds the year %1").arg(m.ypx.rok));
    requireText(find<QLabel>(main, QStringLiteral("LRokPlatn")).text(), QString::number(year),
                QStringLiteral("the main window's year"));
}

} // namespace road
