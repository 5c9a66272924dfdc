// The library as the program binds it: the exported names with the
// program's signatures, called on real journal files; and the journal's
// entry, which starts every call afresh and hands the window what the
// program gave it.
#include "kasor/journalentry.h"
#include "testsupport/fixtures/filebytes.h"
#include "kasor/journalfile.h"
#include "kasor/serviceresult.h"

#include "testsupport/fixtures/journalfiles.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/timpplatba.h"
#include "common/model/typx.h"
#include "common/settings/progsetup.h"
#include "mesgo/scripteddialogs.h"

#include <QDialog>
#include <QFile>
#include <QLibrary>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The program's binding table's signatures.
using GetNaklady = void (*)(int& result, const QString& fileName, QStatusBar* status, QProgressBar* progress,
                            TPredpis& costs);
using PrepocKonverzMena = void (*)(int& result, const QString& fileName, TYpx ypx);
using ExportForNewYear = void (*)(int& result, const QString& fromFile, const QString& toFile, TYpx ypx,
                                  QProgressBar* progress);
using ShowDennikFn = void (*)(QWidget* owner, int ownerIndex, const QString& fileName, QStatusBar* status,
                              QProgressBar* progress, TDataFile& bundle, TYpx& ypx, TProgSetup& setup,
                              kasor::GetObratListFn turnovers, kasor::AktualStavUctuFn balances);

TEST(KasorLibrary, ExportsTheServicesTheProgramBinds)
{
    QLibrary library(QStringLiteral(KASOR_LIBRARY));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto getNaklady = reinterpret_cast<GetNaklady>(library.resolve("getNaklady"));
    auto prepoc = reinterpret_cast<PrepocKonverzMena>(library.resolve("prepocKonverzMena"));
    auto export_ = reinterpret_cast<ExportForNewYear>(library.resolve("exportForNewYear"));
    auto show = reinterpret_cast<ShowDennikFn>(library.resolve("ShowDennik"));
    ASSERT_TRUE(getNaklady && prepoc && export_ && show);

    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(dir.filePath("dom.acc"), fixtures::journalFileBytes(*sample, 2.02)));

    TPredpis costs;
    Group g;
    g.nazov = QStringLiteral("Fondy");
    costs.AddGroup(g);
    PolozkaPredpisu item;
    item.nazov = QStringLiteral("Fond opráv");
    item.fs = 2;
    costs.AddPolozka(0, item);
    int result = -1;
    getNaklady(result, dir.filePath("dom.ypx"), nullptr, nullptr, costs);
    EXPECT_EQ(result, kasorresult::kHotovo);
    EXPECT_EQ(costs.skupiny[0].polozky[0].suma, 1000.0);

    TYpx ypx;
    ypx.hlavnaMena = 1;
    ypx.kurz = 2.0;
    result = -1;
    prepoc(result, dir.filePath("dom.ypx"), ypx);
    EXPECT_EQ(result, kasorresult::kHotovo);
    result = -1;
    getNaklady(result, dir.filePath("dom.ypx"), nullptr, nullptr, costs);
    EXPECT_EQ(costs.skupiny[0].polozky[0].suma, 500.0);

    result = -1;
    export_(result, dir.filePath("dom.ypx"), dir.filePath("nove.ypx"), ypx, nullptr);
    EXPECT_EQ(result, kasorresult::kHotovo);
    EXPECT_TRUE(QFile::exists(dir.filePath("nove.acc")));

    // An unreadable journal is reported, not written over.
    const QByteArray refused = fixtures::journalFileBytes(*sample, 2.03);
    ASSERT_TRUE(fixtures::writeBytes(dir.filePath("zla.acc"), refused));
    result = -1;
    prepoc(result, dir.filePath("zla.ypx"), ypx);
    EXPECT_EQ(result, kasorresult::kDennikNecitatelny);
    EXPECT_EQ(fixtures::bytesOf(dir.filePath("zla.acc")), refused);

    // Owner index -1: nothing happens to the program's data.
    int32_t flag = 0;
    TDataFile bundle;
    bundle.zmenaPlatieb = &flag;
    TProgSetup setup;
    show(nullptr, -1, dir.filePath("dom.ypx"), nullptr, nullptr, bundle, ypx, setup, nullptr, nullptr);
    EXPECT_EQ(flag, 0);
    library.unload();
}

// A stand-in journal window: it reads the journal when shown, notes what it
// found and closes.
struct SeenByWindow {
    int windows = 0;
    int shown = 0;
    QString subor;
    int accounts = -1;
    double cash = -1.0;
    QString association;
    // What the program lent the call, as the window found it.
    const TProgSetup* setup = nullptr;
    const int32_t* flag = nullptr;
    bool bank = false;
};

class StandInWindow : public QDialog {
public:
    explicit StandInWindow(SeenByWindow& seen) : seen_(seen) { ++seen_.windows; }
    int exec() override
    {
        ++seen_.shown;
        kasor::TJournalContext& c = kasor::context();
        c.newJournal();
        kasor::LoadDennikFile(c.DennikSubor);
        seen_.subor = c.DennikSubor;
        seen_.accounts = c.PocZostatky.uctyCount();
        seen_.cash = c.PocZostatky.pokladnica;
        seen_.association = c.DennikYpx.nazov;
        seen_.setup = c.DennikProgSetup;
        seen_.flag = c.DennikDataFile.zmenaPlatieb;
        seen_.bank = c.fnGetObratList && c.fnAktualStavUctu;
        c.releaseJournal();
        return QDialog::Accepted;
    }

private:
    SeenByWindow& seen_;
};

TEST(JournalEntry, EveryCallStartsAfreshAndShowsOnlyItsOwnJournal)
{
    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(dir.filePath("prvy.acc"), fixtures::journalFileBytes(*sample, 2.02)));
    SeenByWindow seen;
    kasor::setJournalWindowFactory([&seen](QWidget*) { return std::make_unique<StandInWindow>(seen); });
    TDataFile bundle;
    TYpx ypx;
    ypx.nazov = QStringLiteral("SVB Pod hájom");
    TProgSetup setup;

    kasor::ShowDennik(nullptr, 0, dir.filePath("prvy.ypx"), nullptr, nullptr, bundle, ypx, setup, nullptr, nullptr);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.accounts, 2);
    EXPECT_EQ(seen.cash, 150.5);
    EXPECT_EQ(seen.association, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(seen.setup, &setup);

    // The second data file has no journal: none of the first one's
    // accounts or balances reach it.
    kasor::ShowDennik(nullptr, 3, dir.filePath("druhy.ypx"), nullptr, nullptr, bundle, ypx, setup, nullptr, nullptr);
    EXPECT_EQ(seen.shown, 2);
    EXPECT_EQ(seen.subor, dir.filePath("druhy.ypx"));
    EXPECT_EQ(seen.accounts, 0);
    EXPECT_EQ(seen.cash, 0.0);

    // Owner index -1: the window is made and dropped unseen.
    kasor::ShowDennik(nullptr, -1, dir.filePath("prvy.ypx"), nullptr, nullptr, bundle, ypx, setup, nullptr, nullptr);
    EXPECT_EQ(seen.windows, 3);
    EXPECT_EQ(seen.shown, 2);
    kasor::setJournalWindowFactory({});
}

QList<TImpPlatba> lentNoTurnovers(TProgSetup*, TGetObratySetup*, int, QProgressBar*, int* status)
{
    *status = 0;
    return {};
}

QString lentNoBalances(TProgSetup*, const std::atomic<bool>*)
{
    return {};
}

// The program lends the call its settings, its bundle with the journal flag
// (a local of its command), its bars and the bank's functions; once the
// call returns, the library holds none of them, so nothing it does later
// (the next call's windows, an error report) reaches what the program has
// released.
TEST(JournalEntry, TheCallKeepsNothingTheProgramLentOnceItEnds)
{
    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
    SeenByWindow seen;
    kasor::setJournalWindowFactory([&seen](QWidget*) { return std::make_unique<StandInWindow>(seen); });
    const auto noFactory = qScopeGuard([] { kasor::setJournalWindowFactory({}); });
    NajomnikList owners;
    for (const int ownerIndex : {0, -1}) {
        SCOPED_TRACE(ownerIndex);
        {
            int32_t flag = 0;
            TDataFile bundle;
            bundle.najomnici = &owners;
            bundle.zmenaPlatieb = &flag;
            TYpx ypx;
            TProgSetup setup;
            QStatusBar status;
            QProgressBar progress;
            kasor::ShowDennik(nullptr, ownerIndex, dir.filePath("dom.ypx"), &status, &progress, bundle, ypx, setup,
                              &lentNoTurnovers, &lentNoBalances);
            if (ownerIndex == 0) {
                EXPECT_EQ(seen.setup, &setup);
                EXPECT_EQ(seen.flag, &flag);
                EXPECT_TRUE(seen.bank);
            }
        }
        const kasor::TJournalContext& c = kasor::context();
        EXPECT_EQ(c.DennikProgSetup, nullptr);
        EXPECT_EQ(c.DennikDataFile.zmenaPlatieb, nullptr);
        EXPECT_EQ(c.DennikDataFile.najomnici, nullptr);
        EXPECT_EQ(c.fnGetObratList, nullptr);
        EXPECT_EQ(c.fnAktualStavUctu, nullptr);
        EXPECT_TRUE(c.SuborStatusBar.isNull());
        EXPECT_TRUE(c.SuborProgressBar.isNull());
    }
    EXPECT_EQ(seen.shown, 1);
}

} // namespace
