/*
 * Puts an SQLite VFS in front of the system's default one. vfsName() registers the layer once and
 * fills in realVfs, so it must run before a database is opened under that name. After that SQLite
 * enters through seamOpen, which pairs its own file record with the system's and installs
 * kSeamMethods. Writes, syncs, truncations and deletions first ask the shared seam through
 * reach(), and a non-zero answer ends the call there. Reads, locks and queries go straight to the
 * system's layer.
 */
#include "vortel/orderstorewrites.h"

#include <sqlite3.h>

#include <mutex>

namespace vortel::orderstorewrites {
namespace {

// Being local to the function, the seam is built on first use, so setSeam() works even from
// another file's static initialiser.
Seam& seam()
{
    static Seam s;
    return s;
}

// SQLite opens temporary files without a name, so a null path becomes "" and a seam may compare
// the text freely. With no seam set the answer is SQLITE_OK, which is 0 and lets the caller go on.
int reach(Call call, const char* path)
{
    const Seam& s = seam();
    return s ? s(call, path ? path : "") : SQLITE_OK;
}

// The system's file follows this header in the same allocation.
struct SeamFile {
    // Must stay the first member: SQLite holds a pointer to this base, and realOf() casts it back
    // to the whole SeamFile.
    sqlite3_file base;
    sqlite3_file* real;
    // Borrowed, not copied: SQLite keeps the name given to xOpen valid until the file is closed.
    // Null for an unnamed temporary file.
    const char* path;
};

sqlite3_vfs* realVfs = nullptr;

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<SeamFile*>(file)->real; }

// Closes the system's file but frees nothing, since SQLite owns the allocation that holds both
// records.
int seamClose(sqlite3_file* file) { return realOf(file)->pMethods->xClose(realOf(file)); }
int seamRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), out, amount, offset);
}
// The seam is asked before the system's layer, so a refused write leaves the file untouched: a
// seam returning SQLITE_FULL makes SQLite see a full disk with no byte written. Sync, truncate and
// delete follow the same order.
int seamWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    if (const int rc = reach(Call::Write, reinterpret_cast<SeamFile*>(file)->path))
        return rc;
    return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
}
int seamTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int rc = reach(Call::Truncate, reinterpret_cast<SeamFile*>(file)->path))
        return rc;
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int seamSync(sqlite3_file* file, int flags)
{
    if (const int rc = reach(Call::Sync, reinterpret_cast<SeamFile*>(file)->path))
        return rc;
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int seamFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int seamLock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xLock(realOf(file), level); }
int seamUnlock(sqlite3_file* file, int level) { return realOf(file)->pMethods->xUnlock(realOf(file), level); }
int seamCheckReservedLock(sqlite3_file* file, int* out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int seamFileControl(sqlite3_file* file, int op, void* arg)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int seamSectorSize(sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); }
// Passed on unchanged, as is the sector size, because SQLite decides from them how to journal and
// sync; other values would change the very writes the seam watches.
int seamDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
// The database is kept in the rollback journal's mode (orderstore.cpp), so
// the shared-memory calls are never made; they are passed on for
// completeness, and refused where the system's layer has none.
int seamShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out)
{
    const sqlite3_io_methods* m = realOf(file)->pMethods;
    return m->iVersion >= 2 && m->xShmMap ? m->xShmMap(realOf(file), page, size, extend, out) : SQLITE_IOERR;
}
int seamShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    const sqlite3_io_methods* m = realOf(file)->pMethods;
    return m->iVersion >= 2 && m->xShmLock ? m->xShmLock(realOf(file), offset, n, flags) : SQLITE_IOERR;
}
void seamShmBarrier(sqlite3_file* file)
{
    const sqlite3_io_methods* m = realOf(file)->pMethods;
    if (m->iVersion >= 2 && m->xShmBarrier)
        m->xShmBarrier(realOf(file));
}
// Succeeds where the system's layer has no such call: nothing can have been mapped, so there is
// nothing to undo.
int seamShmUnmap(sqlite3_file* file, int deleteFlag)
{
    const sqlite3_io_methods* m = realOf(file)->pMethods;
    return m->iVersion >= 2 && m->xShmUnmap ? m->xShmUnmap(realOf(file), deleteFlag) : SQLITE_OK;
}
// No memory-mapped reads either: pages written through a mapping would
// pass by the seam.
int seamFetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    // A null page with SQLITE_OK tells SQLite that no mapping is available, and it falls back to
    // xRead.
    return SQLITE_OK;
}
int seamUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Version 3 declares the shared-memory and fetch entries present, so each slot up to xUnfetch has
// to be filled. The entries are positional and must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kSeamMethods = {
    3,
    seamClose,
    seamRead,
    seamWrite,
    seamTruncate,
    seamSync,
    seamFileSize,
    seamLock,
    seamUnlock,
    seamCheckReservedLock,
    seamFileControl,
    seamSectorSize,
    seamDeviceCharacteristics,
    seamShmMap,
    seamShmLock,
    seamShmBarrier,
    seamShmUnmap,
    seamFetch,
    seamUnfetch,
};

int seamOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* own = reinterpret_cast<SeamFile*>(file);
    // The system's record begins right behind this one, in the extra room vfsName() asks for
    // through szOsFile.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->path = name;
    // Cleared first, so that an xOpen failing before it sets any methods leaves null here and not
    // stale memory, which the test below relies on.
    own->real->pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    // SQLite closes a file whose methods are set even when its opening
    // failed; the system's layer says by its own methods whether to.
    file->pMethods = own->real->pMethods ? &kSeamMethods : nullptr;
    return rc;
}

// Deletion works by name, with no open file, so the path comes from the argument and not from a
// SeamFile.
int seamDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (const int rc = reach(Call::Delete, name))
        return rc;
    return realVfs->xDelete(realVfs, name, syncDir);
}

int seamAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return realVfs->xAccess(realVfs, name, flags, out);
}
int seamFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* seamDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void seamDlError(sqlite3_vfs*, int size, char* out) { realVfs->xDlError(realVfs, size, out); }
void (*seamDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void seamDlClose(sqlite3_vfs*, void* handle) { realVfs->xDlClose(realVfs, handle); }
int seamRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }
int seamSleep(sqlite3_vfs*, int micro) { return realVfs->xSleep(realVfs, micro); }
int seamCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int seamGetLastError(sqlite3_vfs*, int size, char* out)
{
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, size, out) : 0;
}
int seamCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return realVfs->xCurrentTimeInt64(realVfs, out);
}

// Not const and of static lifetime: SQLite keeps the pointer after registration and links the
// record into its own list through it.
sqlite3_vfs seamVfs{};

} // namespace

// Replaces the previous seam; an empty function turns the watching off.
void setSeam(Seam s) { seam() = std::move(s); }

// Callers arriving together wait until the first has finished registering, so the name returned
// can be used at once.
const char* vfsName()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        // Null asks for the default VFS. It is looked up before this layer is registered, so the
        // layer can't find itself.
        realVfs = sqlite3_vfs_find(nullptr);
        seamVfs.iVersion = 2;
        // SQLite allocates this many bytes per file. If SeamFile took 24 and the system's record
        // 120, it would reserve 144, with the system's record starting at byte 24.
        seamVfs.szOsFile = int(sizeof(SeamFile)) + realVfs->szOsFile;
        seamVfs.mxPathname = realVfs->mxPathname;
        seamVfs.zName = "ypx-orderstore";
        seamVfs.xOpen = seamOpen;
        seamVfs.xDelete = seamDelete;
        seamVfs.xAccess = seamAccess;
        seamVfs.xFullPathname = seamFullPathname;
        seamVfs.xDlOpen = seamDlOpen;
        seamVfs.xDlError = seamDlError;
        seamVfs.xDlSym = seamDlSym;
        seamVfs.xDlClose = seamDlClose;
        seamVfs.xRandomness = seamRandomness;
        seamVfs.xSleep = seamSleep;
        seamVfs.xCurrentTime = seamCurrentTime;
        seamVfs.xGetLastError = seamGetLastError;
        seamVfs.xCurrentTimeInt64 = seamCurrentTimeInt64;
        // The 0 keeps the system's VFS as the default: a connection passes through the seam when
        // it is opened with this name.
        sqlite3_vfs_register(&seamVfs, 0);
    });
    return seamVfs.zName;
}

} // namespace vortel::orderstorewrites
