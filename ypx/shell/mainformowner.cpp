// The main window's view of the selected owner: the sorted owner list,
// the owner card, the month view of payments and the commands that depend
// on the owner shown.
#include "ypx/shell/mainform.h"

#include "ypx/shell/mainformshared.h"

#include "ypx/app/boundlibs.h"
#include "ypx/shell/commandline.h"
#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/startform.h"
#include "ypx/shell/celldelegates.h"
#include "ypx/shell/mainformcommands.h"
#include "ypx/shell/namedays.h"
#include "ypx/shell/mainmenu.h"
#include "ypx/shell/menustyle.h"
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/ownersort.h"
#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startpanel.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/platform/apppaths.h"
#include "common/ui/dbgloger.h"
#include "common/ui/datafiledialogs.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "ypx/shell/prgsetupfile.h"
#include "ypx/model/derivedfigures.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QMessageBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace mainform;

// Keeps the owner card, the month view and the command states in step with the row selected in the
// owner list. Sorting, clicking an owner and changed data all lead to ZobrazRec, which fills the
// card, loads the owner's payment rows into the model's working record and calls MesiacChange to
// turn that record into the month's figures. A list row is used directly as an index into
// NajomniciList and PlatbyList, so the three must stay in the same order. busy_ is raised while
// code, rather than the user, moves a selection. MesiacChange also sets the warning flags that
// blinkTick works from.
void TMainForm::leavePaymentsHeader()
{
    // Row 0 of the payment grid is its heading, so a selection there moves to the first payment
    // row, provided the grid has one.
    if (tabPlatby_->currentRow() == 0 && tabPlatby_->rowCount() > 1)
        tabPlatby_->selectRow(1);
}

// Sorts the model first and then rebuilds the list from it, so that row i again stands for owner
// i.
void TMainForm::ZoradByt(bool ascending)
{
    dbgLog(kOwner, QStringLiteral("ZoradByt"), "(b:%d)", ascending ? 1 : 0);
    // Read before the rebuild, because the old row is what selectionAfterSort turns into the new
    // one.
    const int s = zoznamNaj_->currentRow();
    ownerSort_.sort(model_, ascending);
    busy_ = true;
    // With no current row, fillOwnerList has no row number to restore. The old number would point
    // at a different owner after the sort.
    zoznamNaj_->setCurrentRow(-1);
    fillOwnerList();
    // zoradVzostupne_ still holds the previous direction here; it must be updated only after this
    // call, which needs both the old and the new one.
    const int selection = selectionAfterSort(s, zoznamNaj_->count(), ascending, zoradVzostupne_);
    zoradVzostupne_ = ascending;
    if (selection >= 0)
        zoznamNaj_->setCurrentRow(selection);
    busy_ = false;
    // The card and the working set follow the owner now at the selection, so
    // that no command acts on one owner's rows in another owner's account.
    if (selection >= 0)
        ZobrazRec();
}

// Rebuilds the list with one item per owner in model order. It keeps the selected row number, not
// the selected owner, and leaves nothing selected when the list has become too short for that
// number.
void TMainForm::fillOwnerList()
{
    // The earlier state is restored at the end instead of cleared, since ZoradByt calls this with
    // busy_ already raised and still has a selection to set afterwards.
    const bool wasBusy = busy_;
    busy_ = true;
    const int selection = zoznamNaj_->currentRow();
    zoznamNaj_->setUpdatesEnabled(false);
    zoznamNaj_->clear();
    for (int i = 0; i < model_.NajomniciList.Count(); ++i) {
        // Giving the list as parent appends the item and hands over its ownership, so clear()
        // deletes the items on the next rebuild.
        auto* item = new QListWidgetItem(FormatMeno(setup_->textZoznamu, i, &model_.NajomniciList), zoznamNaj_);
        item->setSizeHint(QSize(200, 35));
    }
    if (selection >= 0 && selection < zoznamNaj_->count())
        zoznamNaj_->setCurrentRow(selection);
    zoznamNaj_->setUpdatesEnabled(true);
    busy_ = wasBusy;
}

// Shows the owner at the list's current row. Without a valid row the card and the working record
// stay as they are, but the data year, the start panel and the side bar are still brought up to
// date.
void TMainForm::ZobrazRec()
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("ZobrazRec"), "()");
    YpxModel& m = model_;
    const int i = zoznamNaj_->currentRow();
    if (m.NajomniciList.Count() > 0 && i >= 0 && i < m.NajomniciList.Count()) {
        Najomnik& o = *m.NajomniciList.Items(i);
        const double today = ypxclock::today();
        label(QStringLiteral("MenoNaj"))->setText(o.meno + QLatin1Char(' ') + o.priezvisko);
        label(QStringLiteral("IDCislo"))->setText(ownerIdText(m.ypx.kod, o));
        // The tenure is worked out once and drives the text, its colour and the commands.
        // Znovuprihls1 is enabled exactly when the two commands above it are not.
        const Tenure tenure = tenureOf(o, today);
        QLabel* stav = label(QStringLiteral("LDateStav"));
        stav->setText(tenureLine(o, tenure));
        setTextColour(stav, wincolor::toQColor(quint32(tenureLineColour(tenure))));
        setEnabledByName(QStringLiteral("SBAddDelUser"), tenure == Tenure::Living);
        setEnabledByName(QStringLiteral("PrihlsenieOdhlsenievlastnka1"), tenure == Tenure::Living);
        setEnabledByName(QStringLiteral("Znovuprihls1"), tenure != Tenure::Living);

        // A whole day of -1 stands for no date and is shown as a dash.
        label(QStringLiteral("LDatNar"))->setText(tdate::wholeDay(o.datumNar) == -1 ? QStringLiteral("-")
                                                                                    : tdate::format(o.datumNar));
        label(QStringLiteral("LBoolByt"))->setText(yesNo(o.vlastnictvo));
        label(QStringLiteral("LBoolVytah"))->setText(yesNo(o.vytah));
        // The slash and bank code appear only with an account number, so an empty account does not
        // show a lone slash.
        label(QStringLiteral("LUcet"))->setText(o.banka.cisloUctu.isEmpty()
                                                    ? QString()
                                                    : o.banka.cisloUctu + QLatin1Char('/') + o.banka.kodBanky);
        label(QStringLiteral("LVS"))->setText(o.vs);
        label(QStringLiteral("LByt"))->setText(QString::number(o.cisloBytu));
        label(QStringLiteral("LVchod"))->setText(QString::number(o.vchod));
        label(QStringLiteral("LPoschodie"))->setText(QString::number(o.podlazie));
        label(QStringLiteral("LTelDomov"))->setText(o.telDomov);
        label(QStringLiteral("LTelPraca"))->setText(o.telPraca);
        label(QStringLiteral("LTelMobil"))->setText(o.telMobil);
        label(QStringLiteral("LPosta"))->setText(o.posta);
        // An address consisting of just "@" counts as empty.
        label(QStringLiteral("LeMail"))->setText(o.email == QLatin1String("@") ? QString() : o.email);
        label(QStringLiteral("Label50"))->setVisible(!o.telDomov.isEmpty());
        // Column 0 holds the row's title, so month c comes from element c - 1: column 3 shows
        // osoby[2].
        for (int c = 1; c <= 12; ++c)
            cell(tabOsob_, 1, c)->setText(QString::number(o.osoby[std::size_t(c - 1)]));
        label(QStringLiteral("CP"))->setText(numfmt::formatFloat(QStringLiteral("###.00;;0"), o.plochaCP));
        label(QStringLiteral("UP"))->setText(numfmt::formatFloat(QStringLiteral("###.00;;0"), o.plochaUP));
        label(QStringLiteral("PocetMeracov"))->setText(QString::number(o.pocetVykur));
        label(QStringLiteral("VPlocha"))->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), o.SumaVykurPlochy()));
        label(QStringLiteral("NPlocha"))->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), o.SumaNevykurPlochy()));

        // Must run before MesiacChange below: it switches ToolButton9 off, and MesiacChange
        // switches it on again if there are payments.
        enableCommandsForOwner();

        // The print system is asked once a session: its answer can take long
        // (a network's printers), and the card is shown on every click. A
        // PDF file is always offered as one more printer, so a machine
        // without printers still prints.
        if (!printersCounted_) {
            pocetTlaciarni_ = int(QPrinterInfo::availablePrinterNames().size()) + 1;
            printersCounted_ = true;
        }
        setEnabledByName(QStringLiteral("ToolButton21"), pocetTlaciarni_ > 0);
        setEnabledByName(QStringLiteral("la1"), pocetTlaciarni_ > 0);

        const double penalty = SumaOmesk(i, &m.NajomniciList, m.omeskList.get());
        label(QStringLiteral("PoplOmesk"))->setText(dualAmountText(penalty, m.ypx));

        TNajomnik& w = m.najomnik;
        // The working record is shared by all owners. Without clearing both sets, the previous
        // owner's rows would remain and each repeated display would add the same rows again.
        w.ClearPlatby();
        w.Clear13Platby();
        // Records whose rows the working record holds. MesiacChange and the side bar find the
        // owner and the account through this index, so it is set even when no rows follow.
        w.index = i;
        // The stored position is brought in line with the list only when there are as many
        // accounts as owners.
        if (o.pozicia != i && m.PlatbyList.Count() == m.NajomniciList.Count())
            o.pozicia = i;
        // With unequal counts a position of -1 can survive the step above; the working record then
        // stays empty, as it does when the account list ends before row i.
        if (o.pozicia != -1 && i < m.PlatbyList.Count()) {
            const Platba& account = *m.PlatbyList.Items(i);
            for (const PlatbaLine& row : account.platby)
                w.AddPlatba(row);
            w.ZoradPlatby(1);
            for (const PlatbaLine& row : account.platby13)
                w.Add13Platba(row);
            w.Zorad13Platby(1);
        }
        // Only when no month is selected yet is today's month chosen; March, month 3, gives row 2.
        // A month the user picked is kept from owner to owner.
        if (mesiac_->currentRow() < 0) {
            busy_ = true;
            mesiac_->setCurrentRow(tdate::monthOf(ypxclock::today()) - 1);
            // Selecting a late month must not scroll January out of sight.
            mesiac_->scrollToTop();
            busy_ = false;
        }
        // Comes last in this block because the figures are computed from the working record filled
        // above and the month selected above.
        MesiacChange();
    }
    // The data year, also for an association that has no owner yet.
    if (!m.fileName.isEmpty() || m.NajomniciList.Count() > 0) {
        QLabel* rok = label(QStringLiteral("LRokPlatn"));
        // Written only while the label is empty, so a year already shown is not replaced here.
        if (rok->text().isEmpty())
            rok->setText(QString::number(m.ypx.rok));
    }
    // isVisibleTo asks whether the panel would show inside this window, so the switch to the card
    // also works before the window itself is on screen.
    if (zoznamNaj_->count() > 0 && startPanel_->isVisibleTo(this)) {
        startPanel_->hide();
        cardArea_->show();
    }

    // Side bar.
    const MonthRange range = normalizedRange(sideBar_->monthFrom()->currentIndex(), sideBar_->monthTo()->currentIndex());
    // The normalized range is written back so that the boxes show the months the rows below are
    // built from.
    sideBar_->monthFrom()->setCurrentIndex(range.from);
    sideBar_->monthTo()->setCurrentIndex(range.to);
    // Uses the working record's index, not the list row, and checks it against both lists, since
    // an owner may have no account.
    const int p = m.najomnik.index;
    if (p >= 0 && p < m.NajomniciList.Count() && p < m.PlatbyList.Count()) {
        const MonthRange used = usedMonths(*m.NajomniciList.Items(p), m.ypx.rok, range);
        sideBar_->showRows(sideBarRows(*m.PlatbyList.Items(p), used, m.ypx));
    }
    // The minimum size is settled before FormResize shares out the width between the card and the
    // side bar.
    updateMinimumSize();
    FormResize();
}

// The derived figures are recomputed before the display, because ZobrazRec reads them from the
// model.
void TMainForm::dataChanged()
{
    refreshDerivedFigures(model_, DerivedFiguresFor::Change);
    ZobrazRec();
}

// Sets the commands that need an owner on display. Those that depend on tenure or on existing
// payments are not enabled here; ZobrazRec and MesiacChange decide them.
void TMainForm::enableCommandsForOwner()
{
    setEnabledByName(QStringLiteral("ToolButton8"), true);
    setEnabledByName(QStringLiteral("ToolButton9"), false);
    // The save commands are all available only if the library function behind them was bound; the
    // other library commands below follow the same rule with their own function.
    const bool save = libs_.UlozitAko.bound;
    for (const char* name : {"Uloi1", "Uloiako1", "ToolButton18", "ToolButton6"})
        setEnabledByName(QString::fromLatin1(name), save);
    for (const char* name : {"tovnctvo1", "ToolButton1"})
        setEnabledByName(QString::fromLatin1(name), libs_.ShowDennik.bound);
    setEnabledByName(QStringLiteral("Databanking1"), libs_.FormBanking.bound);
    for (const char* name :
         {"Import1", "Export1", "Vzhadstrnky1", "Hada1", "Zoradizoznam1", "Zmazakartuvlastnka1", "Editovaudaje1",
          "Kartadomu1", "Predpisy1", "Platby1", "Vytovanie1", "Krenie1", "Voda1", "Celkomzadom1",
          "Parametrespoloenstva1", "SumaPredpisu", "Zapsanieplatby1", "Editciadajov1", "Zapsaplatbu2", "MenuItem2",
          "ToolButton14", "ToolButton3", "ToolButton7", "ToolButton4", "ToolButton19", "ToolButton20",
          "ToolButton22", "ToolButton23", "ToolButton24", "ToolButton25", "ToolButton10", "ToolButton11",
          "ToolButton15", "Ronprehadpredpisov1", "Sumrzloh1", "Sprievodcavytovanm1", "tatistikadomu1"})
        setEnabledByName(QString::fromLatin1(name), true);
    // The copy command has no other place that enables it.
    setEnabledByName(QStringLiteral("Koprova1"), true);
    label(QStringLiteral("Label15"))->setEnabled(true);
    mesiac_->setEnabled(true);
    QLabel* details = label(QStringLiteral("Label39"));
    details->setEnabled(true);
    details->setProperty("tag", 0);
    setTextColour(details, wincolor::toQColor(7697781));
}

// Gathers the selections and model data into one input, lets computeMonthView work out the figures
// and then only writes the results to the widgets.
void TMainForm::MesiacChange()
{
    dbgLog(kOwner, QStringLiteral("MesiacChange"), "()");
    YpxModel& m = model_;
    const int i = zoznamNaj_->currentRow();
    MonthViewInput in;
    const int w = m.najomnik.index;
    // Owner and account are checked separately: an index past the end of PlatbyList gives an owner
    // with a null account.
    const bool hasOwner = w >= 0 && w < m.NajomniciList.Count();
    in.working = &m.najomnik;
    in.owner = hasOwner ? m.NajomniciList.Items(w) : nullptr;
    in.account = hasOwner && w < m.PlatbyList.Count() ? m.PlatbyList.Items(w) : nullptr;
    in.ownerSelected = i >= 0 && i < m.NajomniciList.Count();
    int billing = -1;
    if (in.ownerSelected) {
        // The settlement of the preceding year is looked up by its negated year: for data year
        // 2024 the argument is -2023. A negative result means none was found, and billingBalance
        // is then left untouched.
        billing = RetVyuctIndex(i, -double(m.ypx.rok - 1), &m.NajomniciList, &m.VyuctovaniaList);
        if (billing >= 0)
            in.billingBalance = m.VyuctovaniaList.Items(billing)->zostatok;
    }
    dbgLog(kOwner, QStringLiteral("MeCh"), "(i:%d, ind:%d)", i, billing);
    in.ypx = &m.ypx;
    in.plText = &m.plText;
    in.monthSelection = mesiac_->currentRow();
    dbgLog(kOwner, QStringLiteral("MeCh"), "(mes:%d)", in.monthSelection);
    in.fromSelection = monthFrom_->currentIndex();
    in.toSelection = monthTo_->currentIndex();
    dbgLog(kOwner, QStringLiteral("MeCh"), "(i:%d)", w);
    const MonthView v = computeMonthView(in);

    for (const char* name : {"Opraviplatbu1", "MenuItem15", "ToolButton9", "Vymazaplatbu1"})
        setEnabledByName(QString::fromLatin1(name), v.anyPayment);
    // One row for the heading and at least one below it: no payments give 2 rows, three payments
    // give 4.
    tabPlatby_->setRowCount(std::max<int>(2, int(v.rows.size()) + 1));
    // With no payments nothing overwrites row 1, so the text of the previous display has to be
    // removed here.
    for (int c = 0; c < 4; ++c)
        cell(tabPlatby_, 1, c)->setText(QString());
    for (std::size_t r = 0; r < v.rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            cell(tabPlatby_, int(r) + 1, c)->setText(v.rows[r].value(c));

    // An absent value means the label keeps what it shows; the same holds for the visibility
    // below.
    if (v.settlementTitle)
        label(QStringLiteral("Label37"))->setText(*v.settlementTitle);
    if (v.settlementStateVisible)
        label(QStringLiteral("Label28"))->setVisible(*v.settlementStateVisible);
    label(QStringLiteral("Label15"))->setText(v.monthTitle);
    label(QStringLiteral("Spolu"))->setText(v.spolu);
    label(QStringLiteral("LPredpis"))->setText(v.lPredpis);
    label(QStringLiteral("Rozdiel"))->setText(v.rozdiel);
    label(QStringLiteral("RSpolu"))->setText(v.rSpolu);
    label(QStringLiteral("RPredpis"))->setText(v.rPredpis);
    label(QStringLiteral("RRozdiel"))->setText(v.rRozdiel);
    label(QStringLiteral("RSpoluV"))->setText(v.rSpoluV);
    label(QStringLiteral("RPredpisV"))->setText(v.rPredpisV);
    label(QStringLiteral("RRozdielV"))->setText(v.rRozdielV);
    // Without a chosen month only the texts above are written; the range boxes and settlement
    // labels keep their state.
    if (!v.monthChosen)
        return;

    // Shows the range the figures were computed for, which need not be the one read from the
    // boxes.
    monthFrom_->setCurrentIndex(v.range.from);
    monthTo_->setCurrentIndex(v.range.to);
    label(QStringLiteral("Label38"))->setText(v.settlementResult);
    label(QStringLiteral("Label28"))->setText(v.settlementState);
    label(QStringLiteral("RRozdielV"))->setVisible(v.rRozdielVVisible);
    label(QStringLiteral("UsedPeriod"))->setText(v.usedPeriod);

    const QColor warning = wincolor::toQColor(472297);
    // Sets the colour and the blink flag together. Writing black for a non-negative amount
    // matters, because blinkTick no longer touches a label whose flag is off and could have left
    // it in the warning colour.
    auto warn = [&](const char* name, bool negative, bool& flag) {
        flag = negative;
        setTextColour(label(QString::fromLatin1(name)), negative ? warning : QColor(Qt::black));
    };
    warn("Rozdiel", v.rozdielNegative, pozorRozdiel_);
    warn("RRozdiel", v.rRozdielNegative, pozorRRozdiel_);
    warn("RRozdielV", v.rRozdielVNegative, pozorRRozdielV_);
    // The timer is only started here; blinkTick stops it once no flag is set.
    if (pozorRozdiel_ || pozorRRozdiel_ || pozorRRozdielV_)
        timerPozor_->start();
}

// One timer serves all three amounts and ends itself on the first tick that finds every flag
// cleared.
void TMainForm::blinkTick()
{
    if (!pozorRozdiel_ && !pozorRRozdiel_ && !pozorRRozdielV_) {
        timerPozor_->stop();
        return;
    }
    ++blinkCounter_;
    // A shared counter keeps the flagged labels in phase: odd ticks paint them black, even ticks
    // in the warning colour.
    const QColor colour = blinkCounter_ % 2 ? QColor(Qt::black) : QColor(233, 52, 7);
    if (pozorRozdiel_)
        setTextColour(label(QStringLiteral("Rozdiel")), colour);
    if (pozorRRozdiel_)
        setTextColour(label(QStringLiteral("RRozdiel")), colour);
    if (pozorRRozdielV_)
        setTextColour(label(QStringLiteral("RRozdielV")), colour);
}

// Returns an index valid for NajomniciList, or -1 when nothing is selected or the list shows more
// rows than the model has owners.
int TMainForm::selectedOwner()
{
    const int row = zoznamNaj_->currentRow();
    return row >= 0 && row < model_.NajomniciList.Count() ? row : -1;
}

// Reads no row itself: ZobrazRec takes the list's current row, and clicking the same owner again
// reloads the working record.
void TMainForm::ZoznamNajClick()
{
    ZobrazRec();
}
