/*
 * Walks the program through the first month of a new association as its administrator would, from
 * the new data file to saving, closing and opening it again. Input goes in through the program's
 * own windows with values from the scenario; most steps then compare the model, and often the main
 * window, with what was typed. The steps share one running program, which newFile starts, close
 * destroys and reopen starts anew on the same folder. Each step builds on the data left by the
 * earlier ones, so their order matters. Scenario owners are numbered by their place in the
 * scenario and translated to the program's list by ownerIndex whenever they are needed.
 */
#include "firstmonth.h"

#include "roaddriver.h"
#include "roadprogram.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/statementfile.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace road {

namespace {

// An account is addressed by its owner's position, because the payment list runs parallel to the
// owner list; ownerPages checks this after each owner is added. The index is checked first, so a
// list that fell out of step ends in a readable message.
const Platba& accountOf(const YpxModel& m, int index)
{
    require(index >= 0 && index < m.PlatbyList.Count(), QStringLiteral("no payment account at %1").arg(index));
    return *m.PlatbyList.Items(index);
}

// The payment rows of an account on the day with the amount.
int rowsOn(const Platba& account, double datum, double suma)
{
    // Dates count whole days, so a time of day in the fraction is cut off by the conversion to
    // int. Amounts are doubles and match within half a cent: 45.50 matches 45.504 but not 45.51.
    int n = 0;
    for (const PlatbaLine& r : account.platby)
        if (int(r.datum) == int(datum) && std::abs(r.suma - suma) < 0.005)
            ++n;
    return n;
}

} // namespace

// Only the paths are prepared here; the program itself does not run until newFile. QDir joins the
// folder and the name, so an absolute fileName would be taken as it stands.
FirstMonth::FirstMonth(const Scenario& scenario, const QString& folder, const QString& fileName)
    : s_(scenario), folder_(folder), fileName_(QDir(folder).filePath(fileName))
{
}

FirstMonth::~FirstMonth() = default;

Program& FirstMonth::program() const
{
    // The pointer is empty before newFile and between close and reopen. A step called then fails
    // with this message instead of dereferencing null.
    require(program_ != nullptr, QStringLiteral("the program is not running"));
    return *program_;
}

// The two halves can also be called apart, but closeAndReopen needs the file that save wrote at
// the end of untilSaved.
void FirstMonth::run()
{
    untilSaved();
    closeAndReopen();
}

void FirstMonth::untilSaved()
{
    // The order follows the data. Constants come before the prescription, whose items may link to
    // them; the prescription comes before the change of owner, which copies it to the new owner;
    // and the change comes before payments and readings, which may belong to either owner of a
    // flat.
    newFile();
    addOwners();
    associationSettings();
    constants();
    prescription();
    ownerChanges();
    paymentByHand();
    statementImport();
    meterReadings();
    accountOverview();
    save();
}

void FirstMonth::closeAndReopen()
{
    // The running program has to be gone first, so that what reopen sees comes from the saved file
    // and not from a model still in memory.
    close();
    reopen();
}

// Finds where the program keeps a scenario owner. The program's list is sorted by entrance and
// flat, so its positions differ from the scenario's and shift when an owner is added; callers ask
// again after such a change instead of keeping an old index.
int FirstMonth::ownerIndex(int owner) const
{
    // at() throws on a number outside the scenario; a negative one becomes a huge size_t and is
    // refused the same way.
    const OwnerEntry& o = s_.owners.at(std::size_t(owner));
    const YpxModel& m = program().model();
    for (int i = 0; i < m.NajomniciList.Count(); ++i) {
        const Najomnik& n = *m.NajomniciList.Items(i);
        // Entrance and flat are not enough once a flat has had two owners, so the surname decides
        // between them. Scenario owners must therefore differ in at least one of the three.
        if (n.vchod == o.vchod && n.cisloBytu == o.byt && n.priezvisko == o.priezvisko)
            return i;
    }
    throw StepFailed(QStringLiteral("the owner list has no %1").arg(ownerText(o)));
}

// Selects by a real mouse click, since the commands that follow work on the owner chosen in the
// main window. It relies on the list showing owners in the model's order.
void FirstMonth::selectOwner(int owner) const
{
    const int index = ownerIndex(owner);
    auto& list = find<QListWidget>(program().main(), QStringLiteral("ZoznamNaj"));
    require(index < list.count(), QStringLiteral("the owner list shows %1 entries only").arg(list.count()));
    QListWidgetItem* item = list.item(index);
    // The click below aims at the item's rectangle in the viewport, which is a visible spot only
    // after the item has been scrolled into view.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
    require(list.currentRow() == index, QStringLiteral("a click did not select %1").arg(ownerText(s_.owners[owner])));
    // The card is compared as well as the list row: it proves that the main window followed the
    // click and that the row stands for the same owner as the model's index.
    const Najomnik& n = *program().model().NajomniciList.Items(index);
    requireText(find<QLabel>(program().main(), QStringLiteral("MenoNaj")).text(), n.meno + QLatin1Char(' ') + n.priezvisko,
                QStringLiteral("the card of the selected owner"));
}

// --- new data file -----------------------------------------------------------

void FirstMonth::newFile()
{
    beginStep(QStringLiteral("new data file"));
    // The clock is fixed before the program is built, so that its start already runs on the
    // scenario's day.
    ypxclock::setFixed(QDateTime(s_.today, QTime(9, 0)));
    program_ = std::make_unique<Program>(folder_);
    TMainForm& main = program_->main();
    mesgo::ScriptedDialogs dialogs;
    command(main, QStringLiteral("Nov1"));
    require(find<QWidget>(main, QStringLiteral("startPanel")).isVisible(), QStringLiteral("the start panel is not shown"));

    // The start panel's link starts the wizard; with no owners it begins with
    // the new file, then goes on with the owners.
    withModal(
        QStringLiteral("PridajNajomnika"),
        [&main]() {
            // The link is a label and not a button, so it gets a mouse click at its centre instead
            // of the click helper.
            auto& link = find<QLabel>(main, QStringLiteral("Label32"));
            require(link.isVisible(), QStringLiteral("the start panel's wizard link is not shown"));
            QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, link.rect().center());
        },
        [this](QWidget& wizard) {
            require(find<QWidget>(wizard, QStringLiteral("St1")).isVisible(), QStringLiteral("the wizard's first step is not shown"));
            type(wizard, QStringLiteral("ypxName"), s_.nazov);
            click(wizard, QStringLiteral("BtNext"));
            check(wizard, QStringLiteral("adrSel"), true);  // the association lives in its house
            click(wizard, QStringLiteral("BtNext"));
            type(wizard, QStringLiteral("NEditUlica"), s_.ulica);
            type(wizard, QStringLiteral("NEditMesto"), s_.mesto);
            type(wizard, QStringLiteral("NMEditPSC"), s_.psc);
            click(wizard, QStringLiteral("BtNext"));
            type(wizard, QStringLiteral("Edit1"), QString::number(s_.rok));
            // BtNext serves every step of the wizard; its caption tells that the next click
            // finishes the file. Checking it first catches a wizard with one page more or fewer
            // than expected.
            requireText(find<QAbstractButton>(wizard, QStringLiteral("BtNext")).text(), QStringLiteral("Dokončiť"),
                        QStringLiteral("the last step's button"));
            click(wizard, QStringLiteral("BtNext"));
            require(find<QWidget>(wizard, QStringLiteral("StFinal")).isVisible(), QStringLiteral("the wizard's end is not shown"));
            // The model is examined while the wizard is still open, because the file must exist
            // before the owner pages add anything to it.
            const YpxModel& m = program().model();
            requireText(m.ypx.nazov, s_.nazov, QStringLiteral("the association's name"));
            require(m.ypx.rok == s_.rok, QStringLiteral("the data year is %1").arg(m.ypx.rok));
            requireText(find<QLabel>(program().main(), QStringLiteral("LMenoYpx")).text(), s_.nazov,
                        QStringLiteral("the main window's association name"));
            click(wizard, QStringLiteral("BtNext"));  // "Pokračovať": the owner pages
            require(find<QWidget>(wizard, QStringLiteral("FrNewNaj11")).isVisible(),
                    QStringLiteral("the owner page does not follow the new file"));

            // The owners are added while newFile is still running, so the step is named here
            // already; addOwners begins it again for its own checks.
            beginStep(QStringLiteral("owners"));
            // An owner with a predecessor (predchodca of 0 or more) is left out: he moves in
            // later, through the change of owner in ownerChanges.
            for (const OwnerEntry& o : s_.owners)
                if (o.predchodca < 0)
                    ownerPages(wizard, o);
            // Every owner was already added by his own ButtonOK in ownerPages, so cancelling here
            // only ends the wizard.
            click(wizard, QStringLiteral("ButtonStorno"));
        });
    requireNoMessages(dialogs, QStringLiteral("the wizard"));
}

// Fills the wizard's pages for one owner, adds him and checks where he landed. The wizard stays
// open afterwards, which lets newFile call this in a loop.
void FirstMonth::ownerPages(QWidget& wizard, const OwnerEntry& o)
{
    const YpxModel& m = program().model();
    // The count is taken before typing, to prove below that exactly one owner was added.
    const int before = m.NajomniciList.Count();
    // The previous owner's entry ended on page 4, so the first page is chosen explicitly. Pages 1
    // and 2 are passed over and keep what the wizard offers.
    choosePage(wizard, 0);
    const QWidget& p1 = find<QWidget>(wizard, QStringLiteral("FrNewNaj11"));
    type(p1, QStringLiteral("EditTitul"), o.titul);
    type(p1, QStringLiteral("EditMeno"), o.meno);
    type(p1, QStringLiteral("EditPriezvisko"), o.priezvisko);
    pickDate(p1, QStringLiteral("DTPrihlasitOd"), o.prihlasenyOd);
    type(p1, QStringLiteral("EditBytu"), QString::number(o.byt));
    type(p1, QStringLiteral("EditPoschodie"), QString::number(o.podlazie));
    type(p1, QStringLiteral("EditVchod"), QString::number(o.vchod));
    type(p1, QStringLiteral("VS"), o.vs);
    type(p1, QStringLiteral("EditPocetOsob"), QString::number(o.osoby));

    choosePage(wizard, 3);
    const QWidget& p4 = find<QWidget>(wizard, QStringLiteral("FrNewNaj4"));
    type(p4, QStringLiteral("EditCP"), o.plochaCP);
    type(p4, QStringLiteral("EditUP"), o.plochaUP);
    type(p4, QStringLiteral("EditVlPodiel"), o.podiel);
    // An empty meter number means the scenario gives the flat no cold-water meter; the date and
    // the starting state are then left alone too. Hot water is decided separately below, so a flat
    // may have one, both or neither.
    if (!o.studena.isEmpty()) {
        pickDate(p4, QStringLiteral("DTMeracSV"), o.meraceOd);
        type(p4, QStringLiteral("EditVStudena"), o.studena);
        type(p4, QStringLiteral("EPociatokSV"), o.studenaStav);
    }
    if (!o.tepla.isEmpty()) {
        pickDate(p4, QStringLiteral("DTMeracTUV"), o.meraceOd);
        type(p4, QStringLiteral("EditVTepla"), o.tepla);
        type(p4, QStringLiteral("EPociatokTUV"), o.teplaStav);
    }

    choosePage(wizard, 4);
    const QWidget& p5 = find<QWidget>(wizard, QStringLiteral("FrNewNaj5"));
    type(p5, QStringLiteral("ETelMobil"), o.telMobil);
    type(p5, QStringLiteral("EeMail"), o.email);

    click(wizard, QStringLiteral("ButtonOK"));
    require(m.NajomniciList.Count() == before + 1, QStringLiteral("\"Pridať\" did not add %1").arg(ownerText(o)));
    // The new owner is in every parallel list and in the main window's list.
    const int index = [&]() {
        // The entrance is left out of this search on purpose of the check below: an owner stored
        // under another entrance is still found, and the message can then tell which entrance,
        // floor and number of persons were stored.
        for (int i = 0; i < m.NajomniciList.Count(); ++i)
            if (m.NajomniciList.Items(i)->priezvisko == o.priezvisko && m.NajomniciList.Items(i)->cisloBytu == o.byt)
                return i;
        return -1;
    }();
    require(index >= 0, QStringLiteral("%1 is not in the owner list").arg(ownerText(o)));
    const Najomnik& n = *m.NajomniciList.Items(index);
    require(n.vchod == o.vchod && n.podlazie == o.podlazie && n.osoby[0] == o.osoby,
            QStringLiteral("%1 was stored with entrance %2, floor %3, %4 persons")
                .arg(ownerText(o)).arg(n.vchod).arg(n.podlazie).arg(n.osoby[0]));
    // The counts are compared first, and the account is looked at only when they agree. Equal ids
    // at the same index show that the account was inserted at the owner's sorted place and not
    // merely appended.
    require(m.PlatbyList.Count() == m.NajomniciList.Count() && accountOf(m, index).id == n.id,
            QStringLiteral("the payment account of %1 is not beside him").arg(ownerText(o)));
    require(find<QListWidget>(program().main(), QStringLiteral("ZoznamNaj")).count() == m.NajomniciList.Count(),
            QStringLiteral("the main window's owner list does not show %1").arg(ownerText(o)));
}

void FirstMonth::addOwners()
{
    // The owners were added in the wizard that made the file; here the main
    // window shows them, entrance by entrance.
    beginStep(QStringLiteral("owners"));
    const YpxModel& m = program().model();
    // Owners who move in later are not in the program yet. With five scenario owners of whom one
    // has a predecessor, four are expected here.
    const int registered = int(std::count_if(s_.owners.begin(), s_.owners.end(),
                                             [](const OwnerEntry& o) { return o.predchodca < 0; }));
    require(m.NajomniciList.Count() == registered,
            QStringLiteral("%1 owners instead of %2").arg(m.NajomniciList.Count()).arg(registered));
    // Neighbours are compared in pairs, so a list of one owner has nothing to check.
    for (int i = 0; i + 1 < m.NajomniciList.Count(); ++i) {
        const Najomnik& a = *m.NajomniciList.Items(i);
        const Najomnik& b = *m.NajomniciList.Items(i + 1);
        // Entrance goes first and flat second: 1/5, 1/7, 2/1 passes, while 1/7, 1/5 fails. Equal
        // flats in one entrance are allowed.
        require(a.vchod < b.vchod || (a.vchod == b.vchod && a.cisloBytu <= b.cisloBytu),
                QStringLiteral("the owner list is not sorted by entrance and flat at %1").arg(i));
    }
    // Clicking through everyone also proves that the window's list and the model agree row by row,
    // since selectOwner compares the card with the model.
    for (std::size_t o = 0; o < s_.owners.size(); ++o)
        if (s_.owners[o].predchodca < 0)
            selectOwner(int(o));
}

// --- association settings ------------------------------------------------------

void FirstMonth::associationSettings()
{
    // Sets what later steps depend on: the euro as currency, the matching of payments by variable
    // symbol for the statement import, and one late-payment rule. The stored values are checked
    // after the window is closed.
    beginStep(QStringLiteral("association settings"));
    TMainForm& main = program().main();
    mesgo::ScriptedDialogs dialogs;
    withModal(
        QStringLiteral("YpxSetup"), [&main]() { command(main, QStringLiteral("Kartadomu1")); },
        [this](QWidget& setup) {
            choosePage(setup, 0);
            require(find<QWidget>(setup, QStringLiteral("FrYPXSetup21")).isVisible(),
                    QStringLiteral("the first page does not show"));
            type(setup, QStringLiteral("KodYpx"), s_.kod);
            type(setup, QStringLiteral("EIco"), s_.ico);
            check(setup, QStringLiteral("CBPoplatk"), true);

            // A new file keeps its amounts in Sk until the administrator
            // chooses the euro; there is nothing to convert yet.
            choosePage(setup, 8);
            choose(setup, QStringLiteral("mainM"), QStringLiteral("EUR"));
            check(setup, QStringLiteral("cbKonverzia"), false);

            choosePage(setup, 5);
            // The mask must be typed and added with Button2 before the combo box below can offer
            // it for choosing.
            type(setup, QStringLiteral("EMaska"), s_.maska);
            click(setup, QStringLiteral("Button2"));
            choose(setup, QStringLiteral("CBMaska"), s_.maska);
            choose(setup, QStringLiteral("CBPrirad"), QStringLiteral("Variabilný symbol"));

            choosePage(setup, 6);
            choose(setup, QStringLiteral("CBTypVypoctu"), QStringLiteral("Percento z predpisu záloh za deň omeškania"));
            check(setup, QStringLiteral("CB1"), true);
            choose(setup, QStringLiteral("Intenz1"), QStringLiteral("mesačne"));
            // The day is typed into the combo box as text, and the model check below reads the
            // same text as a number.
            typeCombo(setup, QStringLiteral("CBDen1"), s_.penale.den);
            type(setup, QStringLiteral("EHodnota1"), s_.penale.hodnota);
            // The kind is chosen by the program's own wording, the first entry of plText, so the
            // stored rule must hold kind 0.
            choose(setup, QStringLiteral("PlTyp1"), program().model().plText[0]);

            // ButtonOK applies the settings but leaves the window open, so ButtonStorno has to
            // follow to end the dialog. The order matters: cancelling first would leave nothing
            // applied.
            click(setup, QStringLiteral("ButtonOK"));
            click(setup, QStringLiteral("ButtonStorno"));
        });
    requireNoMessages(dialogs, QStringLiteral("the association settings"));

    const YpxModel& m = program().model();
    require(m.ypx.poplatky, QStringLiteral("late-payment penalties are not switched on"));
    require(m.ypx.hlavnaMena == 1, QStringLiteral("the main currency is not the euro"));
    require(m.ypx.kod == s_.kod.toInt(), QStringLiteral("the association's code is %1").arg(m.ypx.kod));
    requireText(m.ypx.ico, s_.ico, QStringLiteral("the association's ICO"));
    // The mask is stored as an index into the list of masks. Its presence and range are checked
    // here, because the next check uses it as a subscript.
    require(m.ypx.masky && m.ypx.maska >= 0 && m.ypx.maska < m.ypx.masky->pocet(),
            QStringLiteral("no payment mask is chosen"));
    requireText(m.ypx.masky->polozky()[std::size_t(m.ypx.maska)], s_.maska, QStringLiteral("the chosen mask"));
    require(m.ypx.priradenie == 0, QStringLiteral("payments are not matched by the variable symbol"));
    // A new file has no late-payment rule of its own, so exactly one must exist now; reading rule
    // 0 below depends on it.
    require(m.omesk && m.omesk->DefCount() == 1, QStringLiteral("the late-payment rule was not stored"));
    const TDefOmesk& rule = m.omesk->DefNastavenie(0);
    // The combo box choices are stored as positions: 0 for the monthly interval and 0 for the
    // first kind of payment. The day is stored as the number itself.
    require(rule.Den == s_.penale.den.toInt() && rule.Intenzita == 0 && rule.TypPlatby == 0,
            QStringLiteral("the late-payment rule holds day %1, intensity %2, kind %3")
                .arg(rule.Den).arg(rule.Intenzita).arg(rule.TypPlatby));
    // The scenario keeps amounts as the text to be typed. QLocale reads that text by the default
    // locale's rules, so a decimal comma counts where the locale uses one: "0,05" becomes 0.05.
    requireAmount(rule.Hodnota, QLocale().toDouble(s_.penale.hodnota), QStringLiteral("the rule's rate"));
}

// --- constants and prescription --------------------------------------------------

void FirstMonth::constants()
{
    beginStep(QStringLiteral("constants"));
    // The step is named before this return, so a scenario without constants still passes through
    // it. Such a scenario must not link prescription items to constants, since the picker would
    // have none to offer.
    if (s_.konstanty.empty())
        return;
    TMainForm& main = program().main();
    mesgo::ScriptedDialogs dialogs;
    // The group's name is asked for in a dialog when ButtonAdd is clicked, so the answer is queued
    // before the window opens.
    dialogs.text(s_.konstantySkupina);
    withModal(
        QStringLiteral("PrKonstanty"), [&main]() { command(main, QStringLiteral("Kontanty1")); },
        [&](QWidget& table) {
            auto& groups = find<QListWidget>(table, QStringLiteral("PonukaSkupin"));
            // The table must start empty: the new group then is the only one, and the model check
            // below may read it as group 0.
            require(groups.count() == 0, QStringLiteral("a new file has %1 groups of constants").arg(groups.count()));
            click(table, QStringLiteral("ButtonAdd"));
            require(groups.count() == 1 && groups.currentItem() && groups.currentItem()->text() == s_.konstantySkupina,
                    QStringLiteral("the group \"%1\" was not added").arg(s_.konstantySkupina));
            auto& grid = find<QTableWidget>(table, QStringLiteral("TabKonstanty"));
            for (std::size_t k = 0; k < s_.konstanty.size(); ++k) {
                // Each click adds one row at the end, so constant k lands in row k; the row count
                // is checked before typing into the cells.
                click(table, QStringLiteral("ButtonAddLine"));
                const int row = int(k);
                require(grid.rowCount() == row + 1, QStringLiteral("\"Pridať riadok\" gave %1 rows").arg(grid.rowCount()));
                typeInCell(grid, row, 1, s_.konstanty[k].nazov);
                typeInCell(grid, row, 2, s_.konstanty[k].hodnota);
            }
            click(table, QStringLiteral("ButtonOK"));
            click(table, QStringLiteral("ButtonStorno"));
        });
    // The 1 allows for the single dialog scripted above, the question for the group's name.
    requireNoMessages(dialogs, QStringLiteral("the table of constants"), 1);

    const YpxModel& m = program().model();
    require(m.konstanty && m.konstanty->skupiny.size() == 1, QStringLiteral("the table holds no group"));
    const CGroup& group = m.konstanty->skupiny[0];
    requireText(group.nazov, s_.konstantySkupina, QStringLiteral("the group of constants"));
    // Equal sizes are required before the loop below uses one index for both lists.
    require(group.konstanty.size() == s_.konstanty.size(),
            QStringLiteral("the table holds %1 constants").arg(group.konstanty.size()));
    for (std::size_t k = 0; k < s_.konstanty.size(); ++k) {
        requireText(group.konstanty[k].nazov, s_.konstanty[k].nazov, QStringLiteral("constant %1").arg(k + 1));
        requireAmount(group.konstanty[k].hodnota, QLocale().toDouble(s_.konstanty[k].hodnota),
                      QStringLiteral("the value of %1").arg(s_.konstanty[k].nazov));
    }
}

// Builds the whole prescription once, in the editor opened for one owner, and lets the program
// copy it to the others through its closing question. The result is then checked for every owner
// present, not just for the one edited.
void FirstMonth::prescription()
{
    beginStep(QStringLiteral("prescription"));
    if (s_.predpis.empty())
        return;
    TMainForm& main = program().main();
    const YpxModel& m = program().model();
    // The editor works on the selected owner, and he must have no prescription yet, because the
    // first group is started from the guide.
    selectOwner(0);
    mesgo::ScriptedDialogs dialogs;
    // Answers are queued in the order the questions come: a name for each group, then the yes for
    // all owners. Two groups make three answers.
    for (const PrescriptionGroup& g : s_.predpis)
        dialogs.text(g.nazov);
    // "Set this prescription for every owner?"
    dialogs.answer(mesgo::kYes);
    withModal(
        QStringLiteral("PredpisCreate"), [&main]() { command(main, QStringLiteral("Vytvoreniepredpisu1")); },
        [&](QWidget& editor) {
            // The grid is looked up once and used for all groups. It shows only the current group,
            // so row numbers start again from 0 in each.
            auto& grid = find<QTableWidget>(editor, QStringLiteral("TabPredpis"));
            for (std::size_t gi = 0; gi < s_.predpis.size(); ++gi) {
                const PrescriptionGroup& g = s_.predpis[gi];
                // The first group through the guide an owner without a
                // prescription gets, the others with "Pridať skupinu".
                if (gi == 0) {
                    const QWidget& guide = find<QWidget>(editor, QStringLiteral("FrPredpisSprievodca1"));
                    require(guide.isVisible(), QStringLiteral("the editor does not guide a first prescription"));
                    click(guide, QStringLiteral("Button1"));
                } else {
                    click(editor, QStringLiteral("BtAddSkupina"));
                }
                // The new group has to be the one on display, or the rows typed below would go to
                // another group.
                requireText(find<QComboBox>(editor, QStringLiteral("PonukaSkupin")).currentText(), g.nazov,
                            QStringLiteral("the group shown"));
                for (std::size_t i = 0; i < g.polozky.size(); ++i) {
                    const PrescriptionItem& item = g.polozky[i];
                    const int row = int(i);
                    if (item.konstanta.isEmpty()) {
                        // A new group already has one empty row, which the first item uses. Three
                        // typed items therefore need only two clicks on BtAddRecord.
                        if (row > 0)
                            click(editor, QStringLiteral("BtAddRecord"));
                        require(grid.rowCount() == row + 1, QStringLiteral("the grid has %1 rows for item %2")
                                                                .arg(grid.rowCount()).arg(row + 1));
                        typeInCell(grid, row, 1, item.nazov);
                        typeInCell(grid, row, 3, item.cena);
                        typeInCell(grid, row, 4, item.kluc);
                    } else {
                        // A constant's price comes through the picker, with
                        // the key that multiplies it; it becomes the last row.
                        contextMenu(*grid.viewport(), grid.visualItemRect(grid.item(0, 1)).center());
                        menuEntry(editor, QStringLiteral("Prepojenie s konštantami"));
                        // The picker is a window of its own, so it is looked up by name among the
                        // shown windows and not inside the editor.
                        QWidget& picker = shown(QStringLiteral("MenuConst"));
                        // The key is set before BtUse, because the linked item is created with the
                        // key chosen at that moment.
                        choose(picker, QStringLiteral("CBtyp"), item.kluc);
                        auto& tree = find<QTreeWidget>(picker, QStringLiteral("Ponuka"));
                        QTreeWidgetItem* node = nullptr;
                        // Groups are the top level of the tree and constants their children. The
                        // text must begin with the name followed by " (", so that looking for
                        // "Voda" does not stop at "Voda spolu (1,20)".
                        for (int t = 0; t < tree.topLevelItemCount(); ++t)
                            for (int c = 0; c < tree.topLevelItem(t)->childCount(); ++c)
                                if (tree.topLevelItem(t)->child(c)->text(0).startsWith(item.konstanta + QStringLiteral(" (")))
                                    node = tree.topLevelItem(t)->child(c);
                        require(node != nullptr, QStringLiteral("the picker does not offer %1").arg(item.konstanta));
                        // A child of a collapsed group has no rectangle to click, so the group is
                        // expanded first and the node scrolled into view after that.
                        tree.expandItem(node->parent());
                        tree.scrollToItem(node);
                        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(node).center());
                        require(tree.currentItem() == node, QStringLiteral("a click did not choose %1").arg(item.konstanta));
                        click(picker, QStringLiteral("BtUse"));
                        require(!picker.isVisible(), QStringLiteral("the picker stayed open"));
                        // A new group starts with an item of its own: the
                        // linked one takes its place.
                        if (row == 0) {
                            // In a new group the picker's row joins the empty one, which makes
                            // two; the empty one is then removed and the linked item moves up to
                            // row 0. For a later item, say row 2, the grid simply grows from two
                            // rows to three and nothing is removed.
                            require(grid.rowCount() == 2, QStringLiteral("the picker left %1 rows in a new group")
                                                              .arg(grid.rowCount()));
                            // The click makes the group's own row current, so that BtDelRecord
                            // removes that row and not the linked one.
                            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                                              grid.visualItemRect(grid.item(0, 1)).center());
                            click(editor, QStringLiteral("BtDelRecord"));
                        }
                        // Both cases must end in the same state, with the linked item in the last
                        // row, because the lines below address it by its row number.
                        require(grid.rowCount() == row + 1, QStringLiteral("the picker left %1 rows for item %2")
                                                                .arg(grid.rowCount()).arg(row + 1));
                        requireText(grid.item(row, 1)->text(), item.konstanta, QStringLiteral("the linked item"));
                        // The linked item takes the constant's name; it is retyped only when the
                        // scenario calls the item differently.
                        if (item.nazov != item.konstanta)
                            typeInCell(grid, row, 1, item.nazov);
                    }
                    // The menus set the type and unit of the current row.
                    const QRect cell = grid.visualItemRect(grid.item(row, 1));
                    // The cell's rectangle was taken after rows were added and removed, so it
                    // points at the item's final place.
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                    require(grid.currentRow() == row, QStringLiteral("a click did not choose row %1").arg(row + 1));
                    contextMenu(*grid.viewport(), cell.center());
                    menuEntry(editor, item.typ);
                    if (!item.jednotka.isEmpty()) {
                        // Choosing an entry closes the menu, so the unit needs the menu opened a
                        // second time. The type is always set, the unit only when the scenario
                        // names one.
                        contextMenu(*grid.viewport(), cell.center());
                        menuEntry(editor, item.jednotka);
                    }
                }
            }
            pickDate(editor, QStringLiteral("PlatiOd"), s_.predpisOd);
            check(editor, QStringLiteral("CheckBox1"), true);
            click(editor, QStringLiteral("ButtonOK"));
            click(editor, QStringLiteral("ButtonStorno"));
        });
    // From here on this list hides the helper function of the same name, which the picker's lookup
    // above uses.
    std::vector<mesgo::ShownDialog> shown = dialogs.shown();
    // One question for each group's name and one about all owners. As the prescription is not
    // empty here, there are at least two entries and back() below has something to return.
    require(shown.size() == s_.predpis.size() + 1, QStringLiteral("the editor asked %1 questions").arg(shown.size()));
    require(shown.back().text.startsWith(QStringLiteral("Želáte si nastaviť tento predpis pre všetkých vlastníkov?")),
            QStringLiteral("the editor asked \"%1\"").arg(shown.back().text));

    // Every owner has the prescription from its day, and his months from
    // then on prescribe its total.
    const double od = tdate::fromQDate(s_.predpisOd);
    for (std::size_t o = 0; o < s_.owners.size(); ++o) {
        // Owners who move in later are not in the program yet; ownerChanges checks their
        // prescriptions.
        if (s_.owners[o].predchodca >= 0)
            continue;
        const int index = ownerIndex(int(o));
        const Najomnik& n = *m.NajomniciList.Items(index);
        const Predpis* stored = nullptr;
        // Owners of one flat share the id and differ in idPor, so both are needed to find this
        // owner's prescription.
        for (const auto& p : m.PredpisyList)
            if (p->id == n.id && p->idPor == n.idPor)
                stored = p.get();
        require(stored != nullptr, QStringLiteral("%1 has no prescription").arg(ownerText(s_.owners[o])));
        require(int(stored->datum) == int(od), QStringLiteral("the prescription of %1 is valid from %2")
                                                   .arg(ownerText(s_.owners[o]), tdate::format(stored->datum)));
        const Platba& account = accountOf(m, index);
        // Months are stored from 0. A prescription valid from 1 March is checked at positions 2 to
        // 11, March to December; the months before it are not looked at.
        for (int month = s_.predpisOd.month(); month <= 12; ++month)
            requireAmount(account.mesiace[std::size_t(month - 1)].predpis, stored->celkom,
                          QStringLiteral("the prescribed amount of %1 in month %2").arg(ownerText(s_.owners[o])).arg(month));
    }
}

// --- change of owner ---------------------------------------------------------------

void FirstMonth::ownerChanges()
{
    // Replaces the owner of a flat by the next one, through the program's dialog for moving in and
    // out. Only scenario owners with a predecessor are handled, in scenario order, so in a chain
    // of owners of one flat the earlier must stand first.
    beginStep(QStringLiteral("change of owner"));
    TMainForm& main = program().main();
    const YpxModel& m = program().model();
    for (std::size_t k = 0; k < s_.owners.size(); ++k) {
        const OwnerEntry& o = s_.owners[k];
        if (o.predchodca < 0)
            continue;
        const OwnerEntry& before = s_.owners.at(std::size_t(o.predchodca));
        // The dialog takes the selected owner as the one moving out; its first check confirms
        // that.
        selectOwner(o.predchodca);
        const int count = m.NajomniciList.Count();
        // The old owner's last day is the day before the new one's first: moving in on 1 March
        // means moving out on the last day of February.
        const QDate leaves = o.prihlasenyOd.addDays(-1);
        mesgo::ScriptedDialogs dialogs;
        withModal(
            QStringLiteral("AddDelUser"), [&main]() { command(main, QStringLiteral("PrihlsenieOdhlsenievlastnka1")); },
            [&](QWidget& change) {
                // The text is cut at the first " - " and everything after it is kept, so "12 -
                // Meno Priezvisko" gives "Meno Priezvisko".
                requireText(find<QComboBox>(change, QStringLiteral("OrigNaj")).currentText().section(QStringLiteral(" - "), 1),
                            before.meno + QLatin1Char(' ') + before.priezvisko, QStringLiteral("the owner moving out"));
                pickDate(change, QStringLiteral("DateChange"), leaves);
                type(change, QStringLiteral("EditTitul"), o.titul);
                type(change, QStringLiteral("EditMeno"), o.meno);
                type(change, QStringLiteral("EditPriezvisko"), o.priezvisko);
                type(change, QStringLiteral("EditPocetOsob"), QString::number(o.osoby));
                // Copying the prescription is what gives the new owner one; the count at the end
                // of this loop depends on it.
                check(change, QStringLiteral("CopyPredpis"), true);
                click(change, QStringLiteral("ButtonOK"));
            });
        requireNoMessages(dialogs, QStringLiteral("the change of owner"));
        require(m.NajomniciList.Count() == count + 1, QStringLiteral("%1 was not added").arg(ownerText(o)));
        // Both positions are looked up again, because inserting the new owner may have shifted the
        // list.
        const Najomnik& out = *m.NajomniciList.Items(ownerIndex(o.predchodca));
        const Najomnik& in = *m.NajomniciList.Items(ownerIndex(int(k)));
        require(int(out.odhlasenyK) == int(tdate::fromQDate(leaves)),
                QStringLiteral("%1 moves out on %2").arg(ownerText(before), tdate::format(out.odhlasenyK)));
        require(int(in.prihlasenyOd) == int(tdate::fromQDate(o.prihlasenyOd)),
                QStringLiteral("%1 moves in on %2").arg(ownerText(o), tdate::format(in.prihlasenyOd)));
        // The flat keeps its id and the owners in it are told apart by idPor, which goes up by one
        // with each change.
        require(in.id == out.id && in.idPor == out.idPor + 1, QStringLiteral("%1 did not get the flat's next ID").arg(ownerText(o)));
        int prescriptions = 0;
        for (const auto& p : m.PredpisyList)
            prescriptions += p->id == in.id && p->idPor == in.idPor ? 1 : 0;
        // Exactly one copy is expected, or none when the scenario has no prescription to copy.
        require(prescriptions == (s_.predpis.empty() ? 0 : 1),
                QStringLiteral("%1 has %2 prescriptions").arg(ownerText(o)).arg(prescriptions));
    }
}

// --- payments ---------------------------------------------------------------------

void FirstMonth::paymentByHand()
{
    // Records each of the scenario's hand payments for its owner, then checks three places: his
    // own account, all the other accounts and the month view.
    beginStep(QStringLiteral("payment by hand"));
    TMainForm& main = program().main();
    const YpxModel& m = program().model();
    for (const HandPayment& p : s_.platby) {
        const OwnerEntry& o = s_.owners.at(std::size_t(p.owner));
        selectOwner(p.owner);
        const int index = ownerIndex(p.owner);
        // The sizes of all accounts are remembered, so that a payment booked to a wrong owner is
        // noticed as well as a missing one.
        std::vector<std::size_t> before;
        for (int i = 0; i < m.PlatbyList.Count(); ++i)
            before.push_back(m.PlatbyList.Items(i)->platby.size());
        mesgo::ScriptedDialogs dialogs;
        withModal(
            QStringLiteral("Platby"), [&main]() { command(main, QStringLiteral("Zapsaplatbu1")); },
            [&](QWidget& dialog) {
                requireText(find<QLabel>(dialog, QStringLiteral("Meno")).text(),
                            QStringLiteral("%1 - %2 %3").arg(o.byt).arg(o.meno, o.priezvisko),
                            QStringLiteral("the payment dialog's owner"));
                pickDate(dialog, QStringLiteral("Date"), p.datum);
                choose(dialog, QStringLiteral("Komentar"), m.plText[0]);
                typeCombo(dialog, QStringLiteral("Suma"), p.suma);
                click(dialog, QStringLiteral("BtOk"));
            });
        requireNoMessages(dialogs, QStringLiteral("the payment dialog"));

        const double datum = tdate::fromQDate(p.datum);
        const double suma = QLocale().toDouble(p.suma);
        // Exactly one matching row is required, so the scenario must not give an owner two hand
        // payments of the same amount on the same day.
        require(rowsOn(accountOf(m, index), datum, suma) == 1,
                QStringLiteral("the payment of %1 by %2 on %3 is not in his account")
                    .arg(p.suma, ownerText(o), p.datum.toString(QStringLiteral("d.M.yyyy"))));
        for (int i = 0; i < m.PlatbyList.Count(); ++i)
            if (i != index)
                require(m.PlatbyList.Items(i)->platby.size() == before[std::size_t(i)],
                        QStringLiteral("the payment by %1 changed the account of owner %2").arg(ownerText(o)).arg(i));
        // The month view shows the payment in its month.
        require(find<QListWidget>(main, QStringLiteral("Mesiac")).currentRow() == p.datum.month() - 1,
                QStringLiteral("the month view does not show the payment's month"));
        auto& grid = find<QTableWidget>(main, QStringLiteral("TabPlatby"));
        bool shown = false;
        // Rows are compared by the date in column 1, written in the program's own format. A cell
        // may have no item, so the pointer is tested before its text is read.
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.item(r, 1) && grid.item(r, 1)->text() == tdate::format(datum))
                shown = true;
        require(shown, QStringLiteral("the month view does not show the payment of %1").arg(ownerText(o)));
    }
}

// Writes a bank statement from the scenario, imports it and gives each turnover to its owner. The
// accounts are checked only afterwards, by comparing their sizes with those taken before the
// import.
void FirstMonth::statementImport()
{
    beginStep(QStringLiteral("statement import"));
    if (s_.vypis.empty())
        return;
    TMainForm& main = program().main();
    const YpxModel& m = program().model();
    const QString statement = QDir(folder_).filePath(QStringLiteral("vypis.gpc"));
    {
        // The inner block matters: at its end the QFile is destroyed, which flushes and closes the
        // statement before the program opens it.
        std::vector<fixtures::StatementItem> items;
        for (const StatementPayment& p : s_.vypis) {
            fixtures::StatementItem item;
            item.vs = p.vs;
            item.ss = QStringLiteral("0000000000");
            // The statement carries whole cents; they are divided by 100 only when compared with
            // the account, so 4550 is looked for as 45.50.
            item.centy = p.centy;
            item.datum = p.datum;
            item.text = p.text;
            items.push_back(item);
        }
        QFile file(statement);
        require(file.open(QIODevice::WriteOnly), QStringLiteral("the statement file cannot be written"));
        file.write(fixtures::statementFile(1, s_.vypisOd, s_.vypisDo, items));
    }
    std::vector<std::size_t> before;
    for (int i = 0; i < m.PlatbyList.Count(); ++i)
        before.push_back(m.PlatbyList.Items(i)->platby.size());

    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    // The file name is queued beforehand, since the command asks for the file when it starts.
    files.choose(statement);
    withModal(
        QStringLiteral("ImportPenvo"), [&main]() { command(main, QStringLiteral("VBasOFFLINE1")); },
        [&](QWidget& import) {
            // The dialog shows one turnover at a time and BtAdd moves on to the next. Checking the
            // symbol first ensures that turnover k is the scenario's payment k before it is
            // assigned.
            for (std::size_t k = 0; k < s_.vypis.size(); ++k) {
                const StatementPayment& p = s_.vypis[k];
                const OwnerEntry& o = s_.owners.at(std::size_t(p.owner));
                requireText(find<QLabel>(import, QStringLiteral("LVSymbol")).text(), p.vs,
                            QStringLiteral("the symbol of turnover %1").arg(k + 1));
                const Najomnik& n = *m.NajomniciList.Items(ownerIndex(p.owner));
                // The flat's owners are offered, the first of them chosen;
                // a payment of the flat's former owner is given to him.
                auto& owners = find<QComboBox>(import, QStringLiteral("CBMeno"));
                // A flat is shared when another scenario owner has the same entrance and number;
                // comparing addresses keeps the owner himself out. Only then may the program's
                // proposal name someone else.
                const bool shared = std::any_of(s_.owners.begin(), s_.owners.end(), [&](const OwnerEntry& other) {
                    return &other != &o && other.vchod == o.vchod && other.byt == o.byt;
                });
                // The space before the surname makes it match as a whole word: "Hora" is not taken
                // for "Zahora".
                if (!owners.currentText().endsWith(QLatin1Char(' ') + n.priezvisko)) {
                    require(shared, QStringLiteral("turnover %1 is proposed to \"%2\" instead of %3")
                                        .arg(k + 1).arg(owners.currentText(), ownerText(o)));
                    int offered = -1;
                    for (int i = 0; i < owners.count(); ++i)
                        if (owners.itemText(i).endsWith(QLatin1Char(' ') + n.priezvisko))
                            offered = i;
                    // The right owner must be among those offered; otherwise the payment could
                    // only be booked to somebody else.
                    require(offered >= 0, QStringLiteral("turnover %1 does not offer %2 (offered: \"%3\")")
                                              .arg(k + 1).arg(ownerText(o), owners.currentText()));
                    choose(owners, owners.itemText(offered));
                }
                click(import, QStringLiteral("BtAdd"));
            }
            // The turnovers were booked one by one with BtAdd, so this only closes the window.
            click(import, QStringLiteral("ButtonStorno"));
        });
    require(files.requests().size() == 1, QStringLiteral("the statement file was not asked for"));
    requireNoMessages(dialogs, QStringLiteral("the statement import"));

    // Counts the rows each account should gain, by list position. The import adds no owners, so
    // positions taken before it still hold.
    std::vector<std::size_t> added(before.size(), 0);
    for (const StatementPayment& p : s_.vypis) {
        const int index = ownerIndex(p.owner);
        ++added[std::size_t(index)];
        // At least one row is enough here, because a statement may repeat an equal payment or
        // match one entered by hand. The exact number is settled by the sizes below.
        require(rowsOn(accountOf(m, index), tdate::fromQDate(p.datum), double(p.centy) / 100.0) >= 1,
                QStringLiteral("the imported payment of %1 is not in his account").arg(ownerText(s_.owners[p.owner])));
    }
    // An account with two rows that receives two turnovers must now have four; one without
    // turnovers must not have changed.
    for (int i = 0; i < m.PlatbyList.Count(); ++i)
        require(m.PlatbyList.Items(i)->platby.size() == before[std::size_t(i)] + added[std::size_t(i)],
                QStringLiteral("the import left owner %1 with %2 payment rows instead of %3")
                    .arg(i).arg(m.PlatbyList.Items(i)->platby.size()).arg(before[std::size_t(i)] + added[std::size_t(i)]));
}

// --- meters -------------------------------------------------------------------------

void FirstMonth::meterReadings()
{
    // Enters one day's readings of cold and hot water for the whole house in the bulk window, then
    // looks for each of them in the owners' meter records.
    beginStep(QStringLiteral("meter readings"));
    if (s_.stavy.empty())
        return;
    TMainForm& main = program().main();
    const YpxModel& m = program().model();
    mesgo::ScriptedDialogs dialogs;
    // The window lists the reading days of the medium shown; a day added
    // there exists only until the medium is switched, so each medium gets
    // the day and its readings applied on its own page. The day and its
    // note are asked when the day is added.
    for (int page = 0; page < 2; ++page)
        dialogs.dateMemo(tdate::fromQDate(s_.odpocet), s_.odpocetPoznamka);
    withModal(
        QStringLiteral("FVoda"), [&main]() { command(main, QStringLiteral("Hromadnodpisstavu1")); },
        [&](QWidget& bulk) {
            // Both lists stand outside the medium's own grid, so they are looked up once and read
            // again after each change of page.
            auto& days = find<QListWidget>(bulk, QStringLiteral("DatumOdpisu"));
            auto& notes = find<QListWidget>(bulk, QStringLiteral("PoznamkaL"));
            for (int page = 0; page < 2; ++page) {
                const QString medium = page == 0 ? QStringLiteral("cold water") : QStringLiteral("hot water");
                choosePage(bulk, page);
                const QWidget& frame =
                    find<QWidget>(bulk, page == 0 ? QStringLiteral("FrHrOdpisSV1") : QStringLiteral("FrHrOdpisTV1"));
                require(frame.isVisible(), QStringLiteral("the grid of %1 is not shown").arg(medium));
                // The list must be empty on the second page too, which shows that the day added
                // for cold water is not carried over to hot water.
                require(days.count() == 0, QStringLiteral("a file without readings lists %1 reading days of %2")
                                               .arg(days.count()).arg(medium));
                // "Možnosti" offers the meter register's commands.
                click(bulk, QStringLiteral("BtMoznosti"));
                // The menu belongs to the meter register's window and not to the bulk window, so
                // the entry is looked up there.
                menuEntry(program().window(QStringLiteral("FEMeracov")), QStringLiteral("Odpis stavu vody"));
                require(days.count() == 1 && days.currentRow() == 0,
                        QStringLiteral("\"Odpis stavu vody\" added no reading day of %1").arg(medium));
                requireText(days.currentItem()->text(), s_.odpocet.toString(QStringLiteral("dd.MM.yyyy")),
                            QStringLiteral("the new reading day of %1").arg(medium));
                requireText(notes.currentItem() ? notes.currentItem()->text() : QString(), s_.odpocetPoznamka,
                            QStringLiteral("the note of the new reading day"));
                auto& grid = find<QTableWidget>(frame, page == 0 ? QStringLiteral("TabSV") : QStringLiteral("TabTV"));
                // One row for each owner is what allows ownerIndex to serve as the row number
                // below.
                require(grid.rowCount() == m.NajomniciList.Count(),
                        QStringLiteral("the grid of %1 has %2 rows").arg(medium).arg(grid.rowCount()));
                for (const Reading& r : s_.stavy) {
                    const QString state = page == 0 ? r.studena : r.tepla;
                    // An empty state means no reading of this medium for the owner, and his row is
                    // left untouched.
                    if (state.isEmpty())
                        continue;
                    // Row i stands for the owner at index i.
                    const int row = ownerIndex(r.owner);
                    const Najomnik& n = *m.NajomniciList.Items(row);
                    // The name in the row is checked before typing, so a grid in another order
                    // fails here instead of storing a reading with the wrong owner. The grid
                    // writes the surname first.
                    requireText(grid.item(row, 1) ? grid.item(row, 1)->text() : QString(),
                                n.priezvisko + QLatin1Char(' ') + n.meno, QStringLiteral("row %1 of %2").arg(row + 1).arg(medium));
                    const OwnerEntry& o = s_.owners.at(std::size_t(r.owner));
                    requireText(grid.item(row, 2) ? grid.item(row, 2)->text() : QString(), page == 0 ? o.studena : o.tepla,
                                QStringLiteral("the meter of %1 offered for %2").arg(ownerText(o), medium));
                    typeInCell(grid, row, 3, state);
                }
                // Applied once on each page, before the medium is switched; cold-water readings
                // left until the end would be lost with their day.
                click(bulk, QStringLiteral("ButtonOK"));
            }
            click(bulk, QStringLiteral("ButtonStorno"));
        });
    // The 2 allows for the two dialogs scripted above, one reading day for each medium.
    requireNoMessages(dialogs, QStringLiteral("the bulk readings"), 2);

    const double datum = tdate::fromQDate(s_.odpocet);
    for (const Reading& r : s_.stavy) {
        const Najomnik& n = *m.NajomniciList.Items(ownerIndex(r.owner));
        const VodaItems* water = nullptr;
        // The record must belong to this owner of the flat, by id and idPor; records marked dom
        // are passed over.
        for (const auto& w : m.VodaList)
            if (w->id == n.id && w->idPor == n.idPor && !w->dom)
                water = w.get();
        require(water != nullptr, QStringLiteral("%1 has no meters").arg(ownerText(s_.owners[r.owner])));
        // The pairs tie each typed state to its medium number, 1 for cold and 2 for hot water.
        for (const auto& reading : {std::pair{r.studena, 1}, std::pair{r.tepla, 2}}) {
            // Named copies: clang before 16 cannot capture structured bindings.
            const QString& state = reading.first;
            const int medium = reading.second;
            if (state.isEmpty())
                continue;
            // Medium, day, kind and value must all agree in a single record. The tolerance is tiny
            // because a reading has to come back as typed, not rounded to cents.
            const bool stored = std::any_of(water->stavy.begin(), water->stavy.end(), [&](const TMeracStav& s) {
                return s.medium == medium && int(s.datum) == int(datum) && s.druh == 2
                    && std::abs(s.stav - QLocale().toDouble(state)) < 1e-9;
            });
            require(stored, QStringLiteral("the reading %1 of medium %2 of %3 was not stored")
                                .arg(state).arg(medium).arg(ownerText(s_.owners[r.owner])));
        }
    }
}

// --- account overview ---------------------------------------------------------------

void FirstMonth::accountOverview()
{
    beginStep(QStringLiteral("account overview"));
    TMainForm& main = program().main();
    selectOwner(s_.prehladOwner);
    const OwnerEntry& o = s_.owners.at(std::size_t(s_.prehladOwner));
    // Emptied first, so that sums and rows left from an earlier run cannot mix with the new ones.
    overview_ = OverviewSeen{};
    withModal(
        QStringLiteral("PlForm"), [&main]() { command(main, QStringLiteral("Prehadtu1")); },
        [&](QWidget& form) {
            auto& owners = find<QListWidget>(form, QStringLiteral("CBMeno"));
            require(owners.currentItem() != nullptr, QStringLiteral("the overview names no owner"));
            overview_.owner = owners.currentItem()->text();
            require(overview_.owner.contains(o.priezvisko),
                    QStringLiteral("the overview shows \"%1\" instead of %2").arg(overview_.owner, ownerText(o)));
            // The sums are kept as the text on screen, unparsed, under the label's name, so they
            // can be compared as the user sees them.
            for (const char* name : {"Label11", "LNajPredpis", "LNajPrijate", "Label19", "LNajRozdiel"})
                overview_.sums[QString::fromLatin1(name)] = find<QLabel>(form, QString::fromLatin1(name)).text();
            auto& table = find<QTableWidget>(form, QStringLiteral("TabPrehlad"));
            // Each table row becomes one string. A cell without an item adds an empty text, so the
            // columns keep their places: "1", nothing and "5" give "1 |  | 5".
            for (int r = 0; r < table.rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < table.columnCount(); ++c)
                    cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
                overview_.rows << cells.join(QStringLiteral(" | "));
            }
            click(form, QStringLiteral("BtStorno"));
        });
}

// --- save, close, reopen -----------------------------------------------------------

void FirstMonth::save()
{
    beginStep(QStringLiteral("save"));
    TMainForm& main = program().main();
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    // The name must be queued before the command, which asks for it while it runs.
    files.choose(fileName_);
    command(main, QStringLiteral("Uloiako1"));
    // Exactly one request, and it must be for saving, not for opening.
    require(files.requests().size() == 1 && files.requests()[0].save, QStringLiteral("no file name was asked for"));
    requireNoMessages(dialogs, QStringLiteral("saving"));
    require(QFile::exists(fileName_), QStringLiteral("%1 was not written").arg(fileName_));
    // The model must have taken over the new name, since the caption below and later saves belong
    // to it.
    requireText(program().model().fileName, fileName_, QStringLiteral("the open file's name"));
    requireText(main.windowTitle(), QStringLiteral("Ypx Menvor - ") + QFileInfo(fileName_).fileName(),
                QStringLiteral("the caption after saving"));
}

void FirstMonth::close()
{
    beginStep(QStringLiteral("close"));
    TMainForm& main = program().main();
    mesgo::ScriptedDialogs dialogs;
    // Whatever the settings ask on closing (end the program? save first?)
    // is answered yes: the file was just saved.
    for (int i = 0; i < 4; ++i)
        dialogs.answer(mesgo::kYes);
    // QWidget::close returns false when the window refuses, for instance after a question answered
    // otherwise.
    require(main.close(), QStringLiteral("the main window did not close"));
    // The number of questions may vary and unused answers do no harm, but a plain message or an
    // error on closing fails the step.
    for (const mesgo::ShownDialog& d : dialogs.shown())
        require(d.kind == mesgo::kQuestion || d.kind == mesgo::kWarningQuestion,
                QStringLiteral("closing showed \"%1\"").arg(d.text));
    // The program goes before the clock is released, so that its shutdown still runs on the
    // scenario's day. The reference main is dangling from here on.
    program_.reset();
    ypxclock::reset();
}

void FirstMonth::reopen()
{
    beginStep(QStringLiteral("reopen"));
    // close released the clock, so it is fixed again before the new program starts: the same day,
    // half an hour after newFile's time.
    ypxclock::setFixed(QDateTime(s_.today, QTime(9, 30)));
    // The same folder is passed, so the new program finds whatever the first one left there.
    program_ = std::make_unique<Program>(folder_);
    TMainForm& main = program_->main();
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(fileName_);
    command(main, QStringLiteral("Otvori1"));
    requireNoMessages(dialogs, QStringLiteral("opening"));
    // The file may open without a dialog and still list problems in this window, so it is checked
    // separately.
    require(!program_->window(QStringLiteral("LogForm")).isVisible(), QStringLiteral("opening listed problems"));
    requireText(program_->model().fileName, fileName_, QStringLiteral("the file opened"));
    // All scenario owners are expected now, those who moved in later included, because the file
    // was saved after ownerChanges; addOwners still counted without them.
    require(program_->model().NajomniciList.Count() == int(s_.owners.size()),
            QStringLiteral("the file opened with %1 owners").arg(program_->model().NajomniciList.Count()));
    requireText(find<QLabel>(main, QStringLiteral("LMenoYpx")).text(), s_.nazov,
                QStringLiteral("the association's name after opening"));
}

} // namespace road
