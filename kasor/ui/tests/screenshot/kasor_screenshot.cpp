// Takes the docs' pictures of the journal window and its two settings
// dialogs: a small association's year of cash and bank entries, drawn
// offscreen at 1024 × 768.
// Usage: kasor_screenshot FOLDER
#include "kasor/ui/faddel.h"
#include "kasor/ui/fdennik.h"
#include "kasor/ui/formdennikSetup.h"
#include "kasor/ui/fpociatok.h"
#include "kasor/journalcontext.h"
#include "kasor/journalformat.h"

#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/fixtures/screenshot.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QPushButton>

using namespace dennikid;
using namespace dennikskupina;
using fixtures::journalEntry;
using fixtures::journalValue;

namespace {

// Builds a cell that carries words instead of money: the sum is 0.0, the flag is false where the
// amount cells pass true, and the account is -1, the same value the cash rows use.
TDennikStlpec text(int32_t id, const QString& t)
{
    return journalValue(id, kIdentifikacia, 0.0, false, 1, -1, t);
}

// Registers the column under the same id on the income and the expense side, so fillJournal can
// send a split part with that id to either side.
void addColumn(TDefHlavickaDennik& def, int32_t id, int32_t group, const QString& name)
{
    def.AddPrijem(id, group, name, name);
    def.AddVydavok(id, group, name, name);
}

// A year of a small association: advances paid in cash and to the bank,
// the heating and the lift paid from the account, a cash withdrawal.
void fillJournal(kasor::TJournalContext& c)
{
    TDefHlavickaDennik& def = *c.DefDennik;
    // Group 0 is added before the two columns that name it; the other three pass kZiadna and stand
    // outside any group.
    def.AddSkupina(0, QStringLiteral("Energie"));
    addColumn(def, 0, 0, QStringLiteral("Kúrenie"));
    addColumn(def, 1, 0, QStringLiteral("Teplá voda"));
    addColumn(def, 2, kZiadna, QStringLiteral("Fond opráv"));
    addColumn(def, 3, kZiadna, QStringLiteral("Správa domu"));
    addColumn(def, 4, kZiadna, QStringLiteral("Výťah"));

    c.PocZostatky.pokladnica = 152.40;
    TPocUcet bezny;
    // The ids 0 and 1 are what the rows below give as their account, so changing one here means
    // changing the rows too.
    bezny.id = 0;
    bezny.nazov = QStringLiteral("Bežný účet");
    bezny.cisloUctu = QStringLiteral("2620012345");
    bezny.kodBanky = QStringLiteral("1100");
    bezny.zostatok = 4820.15;
    TPocUcet fond;
    fond.id = 1;
    fond.nazov = QStringLiteral("Fond opráv");
    fond.predcislie = QStringLiteral("19");
    fond.cisloUctu = QStringLiteral("4001234567");
    fond.kodBanky = QStringLiteral("0900");
    fond.zostatok = 12650.00;
    c.PocZostatky.AddUcet(bezny);
    c.PocZostatky.AddUcet(fond);

    struct Row {
        int month, day;
        const char* voucher;
        QString popis;
        int32_t moneyId;
        int32_t ucet;
        double suma;
        // The parts are pairs of column id and amount and add up to suma: 41.0 + 22.5 + 33.0 is
        // the 96.50 of the first row. Nothing here checks it, so a new row must keep the sum by
        // hand.
        std::vector<std::pair<int32_t, double>> split;
        int32_t fs = 1;
    };
    const std::vector<Row> rows = {
        {1, 8, "P-001", QStringLiteral("Záloha Novák, byt č. 4"), kPokladnicaPrijem, -1, 96.50, {{0, 41.0}, {1, 22.5}, {2, 33.0}}},
        {1, 12, "B-001", QStringLiteral("Zálohy za január – výpis"), kBankaPrijem, 0, 1840.00, {{0, 820.0}, {1, 410.0}, {3, 610.0}}},
        {1, 15, "B-002", QStringLiteral("Fond opráv – prevod"), kBankaPrijem, 1, 920.00, {{2, 920.0}}, 2},
        {1, 28, "B-003", QStringLiteral("Teplo – faktúra 12/2023"), kBankaVydavok, 0, 1312.80, {{0, 902.8}, {1, 410.0}}},
        {2, 3, "P-002", QStringLiteral("Čistiace prostriedky"), kPokladnicaVydavok, -1, 38.90, {{3, 38.9}}},
        {2, 10, "B-004", QStringLiteral("Zálohy za február – výpis"), kBankaPrijem, 0, 1840.00, {{0, 820.0}, {1, 410.0}, {3, 610.0}}},
        {2, 19, "B-005", QStringLiteral("Servis výťahu – Schindler"), kBankaVydavok, 0, 186.00, {{4, 186.0}}},
        {3, 4, "P-003", QStringLiteral("Záloha Kováčová, byt č. 11"), kPokladnicaPrijem, -1, 88.20, {{0, 38.0}, {1, 20.2}, {2, 30.0}}},
        {3, 11, "B-006", QStringLiteral("Oprava strechy – záloha"), kBankaVydavok, 1, 2400.00, {{2, 2400.0}}, 2},
        {3, 20, "P-004", QStringLiteral("Poštovné"), kPokladnicaVydavok, -1, 6.40, {{3, 6.4}}},
    };
    for (const Row& r : rows) {
        const bool bank = r.moneyId == kBankaPrijem || r.moneyId == kBankaVydavok;
        std::vector<TDennikStlpec> money{text(kDoklad, QString::fromLatin1(r.voucher)), text(kPopis, r.popis),
                                         journalValue(r.moneyId, bank ? kBanka : kHotovost, r.suma, true, 1, r.ucet)};
        // The balance cell is on the same side as the money cell, bank or cash, and starts at 0.0.
        money.push_back(journalValue(bank ? kBankaZostatok : kPokladnicaZostatok, bank ? kBanka : kHotovost, 0.0));
        auto e = journalEntry(tdate::encode(2024, r.month, r.day), std::move(money));
        const bool expense = r.moneyId == kBankaVydavok || r.moneyId == kPokladnicaVydavok;
        for (const auto& [id, amount] : r.split) {
            // Column 2 takes the row's fs and the others stay at 1: the roof repair gives {2,
            // 2400.0} with fs 2, while the three parts of B-001 get 1.
            const TDennikStlpec v = journalValue(id, kZiadna, amount, true, id == 2 ? r.fs : 1);
            // Parts follow the money cell: the heating invoice of 1312.80 is a bank expense, so
            // 902.8 and 410.0 become expense parts.
            expense ? e->AddVydavok(v) : e->AddPrijem(v);
        }
        c.DennikList->Add(std::move(e));
    }
    // A clearing entry: cash carried to the bank.
    c.DennikList->Add(journalEntry(tdate::encode(2024, 3, 25),
                                   {text(kDoklad, QStringLiteral("ID-01")), text(kPopis, QStringLiteral("Odvod hotovosti do banky")),
                                    journalValue(kPriebeznaPrijem, kPriebezna, 100.0)}));
}

// Adds one prescription of 1 January 2024 made of named groups and item names. Amounts and owner
// are left unset, unlike in the prescription built by drawEntryDialogs.
void addPrescription(PredpisList& list, const std::vector<std::pair<QString, QStringList>>& groups)
{
    auto p = std::make_unique<Predpis>();
    p->datum = tdate::encode(2024, 1, 1);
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
    list.Add(std::move(p));
}

// Lets the dialog's timers (the owner search) run.
void wait(int ms)
{
    // The timer can fire only once exec is running, so quit cannot come before the loop has
    // started; timers and repaints of open windows go on meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The entry dialog: a cash income split by the owner's prescription, and a
// bank expense to one column.
bool drawEntryDialogs(TFDennik& window, const QDir& folder)
{
    kasor::TJournalContext& c = kasor::context();
    NajomnikList owners;
    PlatbaList accounts;
    PredpisList prescriptions;
    // Both owners have flat 4, so the flat number alone does not settle who paid. Each payment
    // account takes the id of its owner.
    for (const auto& [id, name] : {std::pair{4u, QStringLiteral("Novák")}, {5u, QStringLiteral("Nováková")}}) {
        auto n = std::make_unique<Najomnik>();
        n->id = id;
        n->idPor = 1;
        n->cisloBytu = 4;
        n->priezvisko = name;
        owners.Add(std::move(n));
        auto a = std::make_unique<Platba>();
        a->id = id;
        accounts.Add(std::move(a));
    }
    auto p = std::make_unique<Predpis>();
    p->id = 4;
    p->idPor = 1;
    p->datum = tdate::encode(2024, 1, 1);
    // celkom is set by hand and has to match the items: 41.0 + 22.5 + 33.0 = 96.5. The id and
    // idPor tie the prescription to the first owner; the second has none.
    p->celkom = 96.5;
    Group g;
    g.nazov = QStringLiteral("Zálohy");
    for (const auto& [name, amount] : {std::pair{QStringLiteral("Kúrenie"), 41.0}, {QStringLiteral("Teplá voda"), 22.5},
                                       {QStringLiteral("Fond opráv"), 33.0}}) {
        PolozkaPredpisu i;
        i.nazov = name;
        i.suma = amount;
        g.AddPolozka(i);
    }
    p->skupiny.push_back(g);
    prescriptions.Add(std::move(p));
    int32_t flag = 0;
    c.DennikYpx.kod = 3;
    c.DennikYpx.fs = {1, 2};
    c.DennikDataFile.najomnici = &owners;
    c.DennikDataFile.platby = &accounts;
    c.DennikDataFile.predpisy = &prescriptions;
    c.DennikDataFile.zmenaPlatieb = &flag;

    bool ok = true;
    {
        TFAddDel split(&window);
        split.setWindowTitle(QStringLiteral("Korunová pokladnica"));
        split.setNadpis(QStringLiteral("Pokladnica "), QStringLiteral("Príjem"));
        split.setPocZostatky(&c.PocZostatky);
        split.setTag(1);
        split.show();
        split.fillFromTurnover(QDate(2024, 3, 28), 19300, true, QStringLiteral("P-005"), QString(), 4, 0);
        // Without the pause the picture could be taken before the owner search has filled the
        // dialog.
        wait(900);
        // click toggles the box and runs its handlers, so the outcome depends on the state the box
        // starts in.
        if (auto* text = split.findChild<QCheckBox*>(QStringLiteral("cbAutoText")))
            text->click();
        if (auto* type = split.findChild<QComboBox*>(QStringLiteral("cbType")))
            type->setCurrentIndex(0);
        // The save stands before && so that an earlier failure cannot skip it.
        ok = fixtures::saveWindow(split, folder, QStringLiteral("journal-entry-split.png")) && ok;
        split.reject();
    }
    {
        TFAddDel single(&window);
        single.setWindowTitle(QStringLiteral("Bankový účet"));
        single.setNadpis(QStringLiteral("Bankový účet"), QStringLiteral("Výdavok"));
        single.setUcet(0, &c.PocZostatky);
        single.setTag(2);
        single.show();
        single.findChild<QLineEdit*>(QStringLiteral("CisloDok"))->setText(QStringLiteral("B-007"));
        single.findChild<QLineEdit*>(QStringLiteral("Popis"))->setText(QStringLiteral("Servis výťahu – Schindler"));
        single.findChild<QLineEdit*>(QStringLiteral("Suma"))->setText(QStringLiteral("186,00"));
        auto* column = single.findChild<QComboBox*>(QStringLiteral("Stlpce"));
        // The column is looked up by its text, so its position in the list does not matter. If it
        // were missing, findText would give -1 and the box would end up with no selection.
        column->setCurrentIndex(column->findText(QStringLiteral("Výťah")));
        single.findChild<QComboBox*>(QStringLiteral("CBfs"))->setCurrentIndex(0);
        ok = fixtures::saveWindow(single, folder, QStringLiteral("journal-entry-single.png")) && ok;
        single.reject();
    }
    // owners, accounts, prescriptions and flag die with this function, so the context must not
    // keep pointing at them. This also drops the prescriptions lent by draw.
    c.DennikDataFile = TDataFile{};
    return ok;
}

// Writes the sample journal to a temporary file, sets up the context again and then opens the
// window. The folder and the prescriptions are declared outside the window's block, so they
// outlive it.
bool draw(const QDir& folder)
{
    QTemporaryDir dir;
    mesgo::ScriptedDialogs quiet;
    kasor::TJournalContext& c = kasor::context();
    c.startCall();
    c.newJournal();
    fillJournal(c);
    const QByteArray bytes = journalformat::toBytes(*c.DefDennik, *c.DennikList, c.PocZostatky);
    QFile file(dir.filePath(QStringLiteral("dom.acc")));
    // A short write counts as a failure too, and no window is opened then.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes to disk before the window is opened.
    file.close();
    PredpisList prescriptions;
    // Five of the nine items carry names of journal columns; the other four, such as Studená voda,
    // have no column in the journal.
    addPrescription(prescriptions, {{QStringLiteral("Energie"), {QStringLiteral("Kúrenie"), QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")}},
                                    {QStringLiteral("Fondy"), {QStringLiteral("Fond opráv"), QStringLiteral("Poistenie domu")}},
                                    {QStringLiteral("Služby"), {QStringLiteral("Správa domu"), QStringLiteral("Výťah"), QStringLiteral("Upratovanie"), QStringLiteral("Osvetlenie")}}});

    c.startCall();
    // Same folder and base name as the dom.acc written above; the .ypx file itself is not created
    // here.
    c.DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
    // With 1 the currency is EUR, with 0 it would be SKK.
    c.DennikYpx.hlavnaMena = 1;
    c.DennikYpx.rok = 2024;
    c.DennikDataFile.predpisy = &prescriptions;

    bool ok = true;
    {
        TFDennik window;
        window.setWindowState(Qt::WindowNoState);
        window.resize(1024, 768);
        window.show();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("TabPrehlad"));
        grid->setCurrentIndex(grid->model()->index(3, 0));
        if (auto* menu = window.findChild<QWidget*>(QStringLiteral("Label5")))
            QMetaObject::invokeMethod(menu, [] {}, Qt::DirectConnection);
        ok = fixtures::saveWindow(window, folder, QStringLiteral("journal-window.png")) && ok;

        TFPociatok balances(&window, c.DennikYpx.getMenaText());
        balances.setZaznamy(c.DennikList.get());
        balances.setPocZostatky(&c.PocZostatky);
        ok = fixtures::saveWindow(balances, folder, QStringLiteral("journal-opening-balances.png")) && ok;

        TFormDennikSetup columns(&window);
        ok = fixtures::saveWindow(columns, folder, QStringLiteral("journal-column-settings.png")) && ok;
        columns.reject();
        // Comes after the other pictures, because it replaces the context's prescriptions with its
        // own and leaves none behind.
        ok = drawEntryDialogs(window, folder) && ok;
        window.reject();
    }
    c.DennikDataFile.predpisy = nullptr;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The lambda reads args[0], so the folder argument is required. The time given is 28 March
    // 2024, the day drawEntryDialogs uses for its cash income.
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2024, 3, 28), QTime(10, 0)),
                                    [](const QStringList& args) { return draw(QDir(args[0])); });
}
