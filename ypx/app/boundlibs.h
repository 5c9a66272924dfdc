#pragma once
// The libraries the program loads by name at start (ravel, vortel, kasor,
// zepla) and the functions it binds from them. Each function has a pointer
// and a bound flag; a caller tests the flag before calling, so a missing
// library only disables what needs it. The libraries export the names below
// with C linkage and exactly these signatures; texts cross as QString.
#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QIODevice;
class QLabel;
class QLibrary;
class QProgressBar;
class QStatusBar;
class QWidget;
struct TDataFile;
struct TGetObratySetup;
struct TImpPlatba;
struct TNetSetup;
struct TProgSetup;
struct TVchodByt;
struct TVerInfo;
class TYpx;
class TPredpis;

namespace boundfn {
// ravel
using UlozitAko = QString (*)(const QString& fileName, TDataFile& bundle, TYpx ypx,
                              QStatusBar* status, QProgressBar* progress);
using UlozitAkoChyba = QString (*)();
using FRDate = double (*)(QIODevice* file, unsigned length);
using FRText = QString (*)(QIODevice* file, unsigned length);
using FRFloat = long double (*)(QIODevice* file, unsigned length);
using FRInt = int (*)(QIODevice* file, unsigned length);
using IDPlDecode = TVchodByt (*)(const QString& mask, const QString& symbol);
using getFileChangeDate = double (*)(const QString& fileName);
// vortel
using FormBanking = void (*)(QWidget* owner, TDataFile bundle, TYpx ypx, TProgSetup* setup);
// The balances as one text; `cancel` (may be null) ends the requests early.
using AktualStavUctu = QString (*)(TProgSetup* setup, const std::atomic<bool>* cancel);
// The turnovers of the account at that position; `status` receives 0 (the
// bank's list whole), 1 (error) or 2 (partial: payments may be missing).
using GetObratList = QList<TImpPlatba> (*)(TProgSetup* setup, TGetObratySetup* filter, int account,
                                           QProgressBar* progress, int* status);
// kasor
using ShowDennik = void (*)(QWidget* owner, int ownerIndex, const QString& fileName,
                            QStatusBar* status, QProgressBar* progress, TDataFile& bundle,
                            TYpx& ypx, TProgSetup& setup, GetObratList turnovers,
                            AktualStavUctu balances);
using getNaklady = void (*)(int& result, const QString& fileName, QStatusBar* status,
                            QProgressBar* progress, TPredpis& costs);
using prepocKonverzMena = void (*)(int& result, const QString& fileName, TYpx ypx);
using exportForNewYear = void (*)(int& result, const QString& fromFile, const QString& toFile,
                                  TYpx ypx, QProgressBar* progress);
// zepla
using getNewVerInfo = TVerInfo (*)(TNetSetup& net);
using getAktualInfo = void (*)(int newestBuild, int ownBuild, TNetSetup& net);
using aktDownload = bool (*)(void* mainWindow, QLabel* progressLabel, int build,
                             const QString& folder, TNetSetup& net);
} // namespace boundfn

// One bound function: its pointer and whether it was found.
template <typename Fn>
struct TBound {
    Fn fn = nullptr;
    bool bound = false;
    explicit operator bool() const { return bound; }
};

// What binding reports on the way: a missing library's message (a plain
// message box in the program), a splash information line, a trace line.
struct TBindHooks {
    std::function<void(const QString& text, const QString& caption)> showError;
    std::function<void(int line, const QString& text)> splashInfo;
    std::function<void(const QString& method)> trace;
};

class TBoundLibraries {
public:
    enum Library { Ravel, Vortel, Kasor, Zepla, LibraryCount };

    TBoundLibraries();
    ~TBoundLibraries();
    TBoundLibraries(const TBoundLibraries&) = delete;
    TBoundLibraries& operator=(const TBoundLibraries&) = delete;

    // Loads the four libraries from this folder by full path, never through
    // a search path, and binds their functions. Runs once.
    void Bind(const QString& folder, const TBindHooks& hooks);
    // Unloads the libraries, ravel first; every flag is false afterwards.
    void Release();

    bool isLoaded(Library library) const;
    // The file name of a library on this platform ("libravel.so").
    static QString fileName(const char* baseName);
    // The name the messages use ("ravel.dll").
    static QString displayName(const char* baseName);

    TBound<boundfn::UlozitAko> UlozitAko;
    // Why the last save wrote nothing (a library without it gives no reason).
    TBound<boundfn::UlozitAkoChyba> UlozitAkoChyba;
    TBound<boundfn::FRDate> FRDate;
    TBound<boundfn::FRText> FRText;
    TBound<boundfn::FRFloat> FRFloat;
    TBound<boundfn::FRInt> FRInt;
    TBound<boundfn::IDPlDecode> IDPlDecode;
    TBound<boundfn::getFileChangeDate> getFileChangeDate;
    TBound<boundfn::FormBanking> FormBanking;
    TBound<boundfn::AktualStavUctu> AktualStavUctu;
    TBound<boundfn::GetObratList> GetObratList;
    TBound<boundfn::ShowDennik> ShowDennik;
    TBound<boundfn::getNaklady> getNaklady;
    TBound<boundfn::prepocKonverzMena> prepocKonverzMena;
    TBound<boundfn::exportForNewYear> exportForNewYear;
    TBound<boundfn::getNewVerInfo> getNewVerInfo;
    TBound<boundfn::getAktualInfo> getAktualInfo;
    TBound<boundfn::aktDownload> aktDownload;

private:
    void clearFunctions();
    std::array<std::unique_ptr<QLibrary>, LibraryCount> handles_;
};

// The program's one binding, made while the main window is created.
TBoundLibraries& boundLibraries();
