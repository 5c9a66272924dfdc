/*
 * Loads the libraries from one folder and fills the program's table of bound functions. Bind walks
 * kLibraries, resolves each loaded library's names into the public members and keeps the handle; a
 * library that cannot be loaded leaves its members unbound and the walk goes on. Release clears
 * those members before unloading, and the destructor calls it too.
 */
#include "ypx/app/boundlibs.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

template <typename Fn>
void resolve(QLibrary* library, const char* name, TBound<Fn>& target)
{
    // A name the library does not export resolves to null and leaves the flag false, while the
    // library stays loaded. The cast checks nothing, so Fn must match the exported signature
    // exactly.
    target.fn = reinterpret_cast<Fn>(library->resolve(name));
    target.bound = target.fn != nullptr;
}

struct LibraryDef {
    const char* baseName;
    // The message shown when the library is missing (empty: none).
    bool reportMissing;
    // The trace line written when it is missing (null: none).
    const char* traceMissing;
};

// Indexed by the Library enum, which also picks the case in Bind and the slot in handles_, so the
// rows must keep the enum's order.
constexpr LibraryDef kLibraries[TBoundLibraries::LibraryCount] = {
    {"ravel", true, "ravel.dll not found"},
    {"vortel", true, "vortel.dll not found"},
    {"kasor", false, nullptr},
    {"zepla", false, "zepla.dll not found"},
};

} // namespace

TBoundLibraries::TBoundLibraries() = default;

TBoundLibraries::~TBoundLibraries()
{
    Release();
}

QString TBoundLibraries::fileName(const char* baseName)
{
#if defined(Q_OS_WIN)
    return QString::fromLatin1(baseName) + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib") + QString::fromLatin1(baseName) + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + QString::fromLatin1(baseName) + QStringLiteral(".so");
#endif
}

QString TBoundLibraries::displayName(const char* baseName)
{
    // Ends in .dll on every platform, unlike fileName.
    return QString::fromLatin1(baseName) + QStringLiteral(".dll");
}

bool TBoundLibraries::isLoaded(Library library) const
{
    return handles_[library] != nullptr;
}

void TBoundLibraries::Bind(const QString& folder, const TBindHooks& hooks)
{
    for (int i = 0; i < LibraryCount; ++i) {
        const LibraryDef& def = kLibraries[i];
        const QString path = QDir(folder).absoluteFilePath(fileName(def.baseName));
        std::unique_ptr<QLibrary> library;
        // Only the file at this full path is ever loaded: a library of the
        // same name elsewhere on the system must not stand in for it.
        if (QFileInfo(path).isFile()) {
            library = std::make_unique<QLibrary>(path);
            // A file that exists but fails to load is dropped here and then reported like a
            // missing one.
            if (!library->load())
                library.reset();
        }
        if (!library) {
            if (def.reportMissing && hooks.showError)
                hooks.showError(QStringLiteral("Knižnica %1 sa nenašla").arg(displayName(def.baseName)),
                                QStringLiteral("Chyba"));
            if (def.traceMissing && hooks.trace)
                hooks.trace(QString::fromLatin1(def.traceMissing));
            continue;
        }
        QLibrary* lib = library.get();
        switch (i) {
        case Ravel:
            resolve(lib, "UlozitAko", UlozitAko);
            resolve(lib, "UlozitAkoChyba", UlozitAkoChyba);
            resolve(lib, "FRDate", FRDate);
            resolve(lib, "FRText", FRText);
            resolve(lib, "FRFloat", FRFloat);
            resolve(lib, "FRInt", FRInt);
            resolve(lib, "IDPlDecode", IDPlDecode);
            resolve(lib, "getFileChangeDate", getFileChangeDate);
            break;
        case Vortel:
            resolve(lib, "FormBanking", FormBanking);
            resolve(lib, "AktualStavUctu", AktualStavUctu);
            resolve(lib, "GetObratList", GetObratList);
            // Reported once the library is loaded, even when one of its names did not resolve.
            if (hooks.splashInfo)
                hooks.splashInfo(1, QStringLiteral("Modul Databanking"));
            break;
        case Kasor:
            resolve(lib, "ShowDennik", ShowDennik);
            resolve(lib, "getNaklady", getNaklady);
            resolve(lib, "prepocKonverzMena", prepocKonverzMena);
            resolve(lib, "exportForNewYear", exportForNewYear);
            if (hooks.splashInfo)
                hooks.splashInfo(2, QStringLiteral("Peňažný denník"));
            break;
        case Zepla:
            resolve(lib, "getNewVerInfo", getNewVerInfo);
            resolve(lib, "getAktualInfo", getAktualInfo);
            resolve(lib, "aktDownload", aktDownload);
            break;
        default:
            break;
        }
        // Kept after resolving, since the bound pointers are valid only while the library stays
        // loaded.
        handles_[i] = std::move(library);
    }
}

void TBoundLibraries::clearFunctions()
{
    // An empty TBound has a null pointer and a false flag. A newly bound function needs its line
    // here too, or its pointer would outlive the library.
    UlozitAko = {};
    UlozitAkoChyba = {};
    FRDate = {};
    FRText = {};
    FRFloat = {};
    FRInt = {};
    IDPlDecode = {};
    getFileChangeDate = {};
    FormBanking = {};
    AktualStavUctu = {};
    GetObratList = {};
    ShowDennik = {};
    getNaklady = {};
    prepocKonverzMena = {};
    exportForNewYear = {};
    getNewVerInfo = {};
    getAktualInfo = {};
    aktDownload = {};
}

void TBoundLibraries::Release()
{
    // No pointer may be used once its library is gone.
    clearFunctions();
    for (auto& handle : handles_) {
        if (handle) {
            // Destroying a QLibrary does not unload it, so the explicit call is needed. The
            // emptied handle makes a second Release harmless.
            handle->unload();
            handle.reset();
        }
    }
}

TBoundLibraries& boundLibraries()
{
    // Created on the first call and destroyed at program exit, when its destructor runs Release.
    static TBoundLibraries libraries;
    return libraries;
}
