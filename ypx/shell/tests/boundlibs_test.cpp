/*
 * Checks how TBoundLibraries binds functions from four libraries in a given folder and what it
 * reports when some are absent. Each test fills a temporary folder with fake libraries, passes it
 * to Bind along with hooks that record every message, then compares the recorded texts and the
 * functions' bound flags. The fakes come in two sets, "all" and "empty", the latter for a library
 * that loads but offers no functions.
 */
#include "ypx/app/boundlibs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Reported {
    QStringList errors;
    QStringList splash;
    QStringList traces;
    // The lambdas hold this, so the Reported object must stay in place and outlive any use of the
    // hooks.
    TBindHooks hooks()
    {
        // Caption and text are joined into one string: "Chyba" and "Knižnica ravel.dll sa nenašla"
        // are recorded as "Chyba: Knižnica ravel.dll sa nenašla".
        return {[this](const QString& text, const QString& caption) { errors << caption + ": " + text; },
                [this](int line, const QString& text) { splash << QString::number(line) + ": " + text; },
                [this](const QString& method) { traces << method; }};
    }
};

// A program folder holding the chosen fake libraries.
QString folderWith(QTemporaryDir& dir, const QStringList& libs, const QString& set = "all")
{
    for (const QString& lib : libs) {
        const QString name = TBoundLibraries::fileName(lib.toLatin1().constData());
        // QFile::copy does not overwrite, so a second call on the same folder must name other
        // libraries than the first.
        EXPECT_TRUE(QFile::copy(QDir(YPX_FAKELIB_DIR "/" + set).filePath(name), dir.filePath(name)));
    }
    return dir.path();
}

} // namespace

TEST(LibraryBinding, AllPresentBindsEveryFunctionWithoutAMessage)
{
    QTemporaryDir dir;
    Reported r;
    TBoundLibraries libs;
    libs.Bind(folderWith(dir, {"ravel", "vortel", "kasor", "zepla"}), r.hooks());

    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_TRUE(r.traces.isEmpty());
    EXPECT_EQ(r.splash, QStringList({"1: Modul Databanking", "2: Peňažný denník"}));
    const bool flags[] = {
        libs.UlozitAko.bound, libs.FRDate.bound, libs.FRText.bound, libs.FRFloat.bound,
        libs.FRInt.bound, libs.IDPlDecode.bound, libs.getFileChangeDate.bound,
        libs.FormBanking.bound, libs.AktualStavUctu.bound, libs.GetObratList.bound,
        libs.ShowDennik.bound, libs.getNaklady.bound, libs.prepocKonverzMena.bound,
        libs.exportForNewYear.bound, libs.getNewVerInfo.bound, libs.getAktualInfo.bound,
        libs.aktDownload.bound};
    for (bool f : flags)
        EXPECT_TRUE(f);
    EXPECT_NE(libs.UlozitAko.fn, nullptr);

    // Release has to clear the flag and the pointer together, since a caller may test either
    // before calling into a library that is gone.
    libs.Release();
    EXPECT_FALSE(libs.UlozitAko.bound);
    EXPECT_EQ(libs.UlozitAko.fn, nullptr);
    EXPECT_FALSE(libs.isLoaded(TBoundLibraries::Ravel));
}

TEST(LibraryBinding, MissingLibrariesAreReportedOrTracedAsTheyMatter)
{
    struct Case {
        QStringList present;
        QStringList errors;
        QStringList traces;
    };
    // Messages are compared in order: with ravel and vortel both absent, ravel's comes first in
    // both lists.
    const Case cases[] = {
        {{"vortel", "kasor", "zepla"}, {"Chyba: Knižnica ravel.dll sa nenašla"}, {"ravel.dll not found"}},
        {{"kasor", "zepla"},
         {"Chyba: Knižnica ravel.dll sa nenašla", "Chyba: Knižnica vortel.dll sa nenašla"},
         {"ravel.dll not found", "vortel.dll not found"}},
        {{"ravel", "vortel", "zepla"}, {}, {}},                       // kasor: silent
        {{"ravel", "vortel", "kasor"}, {}, {"zepla.dll not found"}},  // zepla: traced only
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        Reported r;
        TBoundLibraries libs;
        libs.Bind(folderWith(dir, c.present), r.hooks());
        EXPECT_EQ(r.errors, c.errors) << c.present.join(',').toStdString();
        EXPECT_EQ(r.traces, c.traces) << c.present.join(',').toStdString();
        // One function stands for each library here, so a missing library must leave the others'
        // functions bound.
        EXPECT_EQ(libs.UlozitAko.bound, c.present.contains("ravel"));
        EXPECT_EQ(libs.FormBanking.bound, c.present.contains("vortel"));
        EXPECT_EQ(libs.ShowDennik.bound, c.present.contains("kasor"));
        EXPECT_EQ(libs.getNewVerInfo.bound, c.present.contains("zepla"));
    }
}

TEST(LibraryBinding, ALibraryExportingNothingLoadsWithEveryFlagFalse)
{
    QTemporaryDir dir;
    folderWith(dir, {"ravel", "vortel", "zepla"});
    // Only kasor comes from the "empty" set, which separates being loaded from having functions
    // bound.
    folderWith(dir, {"kasor"}, "empty");
    Reported r;
    TBoundLibraries libs;
    libs.Bind(dir.path(), r.hooks());
    EXPECT_TRUE(libs.isLoaded(TBoundLibraries::Kasor));
    EXPECT_FALSE(libs.ShowDennik.bound);
    EXPECT_FALSE(libs.getNaklady.bound);
    EXPECT_FALSE(libs.prepocKonverzMena.bound);
    EXPECT_FALSE(libs.exportForNewYear.bound);
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_TRUE(libs.UlozitAko.bound);
}

TEST(LibraryBinding, OnlyTheProgramFolderIsSearched)
{
    // The libraries exist elsewhere (the fakes' own folder), but not in the
    // program folder: nothing binds.
    QTemporaryDir empty;
    Reported r;
    TBoundLibraries libs;
    qputenv("LD_LIBRARY_PATH", YPX_FAKELIB_DIR "/all");
    libs.Bind(empty.path(), r.hooks());
    qunsetenv("LD_LIBRARY_PATH");
    EXPECT_FALSE(libs.UlozitAko.bound);
    EXPECT_FALSE(libs.isLoaded(TBoundLibraries::Kasor));
    // The two errors are those for ravel and vortel; a missing kasor or zepla raises none.
    EXPECT_EQ(r.errors.size(), 2);
}
