#pragma once
// The offline order list in its file. The file is the only state: every
// operation reads it afresh (or, marking an entry of a list it read or
// wrote, checks that the file is still that one) and every change rewrites
// it whole, through the checked safe save, so a failed write leaves the
// file as it was. Two
// generations live in the per-user data folder: "OffData.bnk", the orders
// waiting to be sent, and "OldData.bnk", the list as it was last handed over
// (sent, or deleted as a whole).
//
// Beside the list, "OffData.bnk.odovzdane" keeps the marks of its orders
// the bank has or may have (offlinelist.h: a send that could not rewrite
// the list, or a run that ended first, leaves them standing there), and of
// every other order of it, whose mark names its road (orderroad.h) while
// it waits to be sent. The
// marks hold for the one version of the list file they were written with
// (its bytes, and the file itself: its inode and the time it was written); a list
// file changed without them turns them into lost marks, whose orders can no
// longer be told from other orders equal to them, unless the orders' road
// (orderroad.h) holds the very version of the list the file is: its marks
// are then rebuilt from the road, which names each entry's order.
#include "vortel/offlinelist.h"

#include <QByteArray>
#include <QString>

namespace vortel {

// The largest order is under 3 KB: a file larger than this holds no list and
// is not read.
constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

struct TListLoad {
    enum class State {
        Absent,        // no list file: an empty list
        Read,
        OtherVersion,  // a file of a version this program does not know
        Damaged,       // counts or lengths the file cannot hold
        Unreadable,    // the file cannot be opened or read, or is far too large
    };
    State state = State::Absent;
    TOfflineList list;  // empty unless Read
    QString message;    // for the user, unless Absent or Read
    // Read: the version of the file read (its bytes and the file itself),
    // for saveMarks and isVersion without reading it again.
    QByteArray version;
    // Read by TOffLineFile::load: the SHA-256 of the file's bytes, in hex
    // (what the orders' road names a list version by).
    QString hash;

    // The list may be shown and changed: the file is absent or was read.
    bool ok() const { return state == State::Absent || state == State::Read; }
};

struct TListResult {
    bool ok = false;
    // For the user when not ok; empty when nothing was there to do (an
    // index of -1).
    QString message;

    explicit operator bool() const { return ok; }
};

class TOffLineFile {
public:
    static QString listFileName() { return QStringLiteral("OffData.bnk"); }
    static QString oldListFileName() { return QStringLiteral("OldData.bnk"); }
    static QString marksFileName() { return QStringLiteral("OffData.bnk.odovzdane"); }

    // The files in `folder`; by default the per-user data folder.
    TOffLineFile();
    explicit TOffLineFile(const QString& folder);

    QString folder() const { return folder_; }
    QString filePath() const;
    QString oldFilePath() const;
    QString marksPath() const;

    // The list with the marks of its orders (see above).
    TListLoad load() const;

    // Rewrites the list file with `list`, always in the current version,
    // then its marks. Should only the marks fail, the list is written and
    // its marks are lost marks from then on: the result is still true.
    // `version`, when given, gets the version of the file written (empty
    // when it could not be told).
    TListResult save(const TOfflineList& list, QByteArray* version = nullptr) const;
    // The same with the list's bytes (offlinelistformat::toBytes) made
    // already, and their SHA-256 in hex where known (else made here, for
    // the marks).
    TListResult save(const TOfflineList& list, const QByteArray& bytes, const QString& hash,
                     QByteArray* version = nullptr) const;
    // Rewrites only the marks of the list file, which must still hold the
    // orders of `list` (false, with a message, when it does not or the
    // marks cannot be written).
    TListResult saveMarks(const TOfflineList& list) const;
    // The same where the caller knows the file held `list` at `version`
    // (what load read or save wrote): while the file is still that one
    // (isVersion), the list is not read again, so that marking one entry
    // of a long list costs the marks alone; otherwise as saveMarks(list).
    TListResult saveMarks(const TOfflineList& list, const QByteArray& version) const;
    // Whether the list file is still the file of `version`: the same file
    // (inode), of the same size, written at the same time. A list written
    // anew is another file (the safe save renames a new one over it); one
    // that nevertheless passed for it with other bytes has marks whose
    // version names other bytes, which load then takes as lost marks.
    bool isVersion(const QByteArray& version) const;
    // The hash of the bytes a version names (as TOrderRoad::listVersion
    // names them).
    static QString versionHash(const QByteArray& version);
    // The list file was replaced as a whole (an import): no mark holds.
    void dropMarks() const;
    // Removes the temporary files that saves of the list, its old
    // generation or its marks killed before their rename left.
    void removeLeftovers() const;
    // Appends the order to what the file holds now (the file is made when
    // there is none). A file that cannot be read is never overwritten by it.
    TListResult add(const TPlatbaData& order) const;
    // Overwrites the order at index (keeping its Klient and Doklad, see
    // TOfflineList::replace) and rewrites the file; the result is that of
    // the rewrite. False, with a message, for an index the list has not.
    TListResult replace(int index, const TPlatbaData& order) const;
    // Deletes the order at index and rewrites the file. Index -1 (no row
    // chosen) neither reads nor writes and gives false without a message.
    TListResult remove(int index) const;

    // Hands the whole list over: the list file becomes the old generation in
    // one rename that replaces the former old generation, so that one stays
    // whole until the new one is in place. False without a list file.
    TListResult moveToOld() const;
    // Hands over the orders of `list` the bank accepted (marked) after a run
    // that stopped early: the list file keeps the unmarked ones, and the
    // marked ones become the old generation. The list file is rewritten
    // first, so an order the bank has is never left waiting to be sent
    // again. With every order marked this is moveToOld; with none, nothing
    // is done. Refused when the file no longer holds the orders of `list`.
    TListResult handOverMarked(const TOfflineList& list) const;

private:
    QString folder_;
};

// Reads a whole list file (the list file, the old generation or a copy
// chosen for import) with the checks of load.
TListLoad loadListFile(const QString& path);
// The same check of bytes already read from `path` (named in the messages).
TListLoad listFromFileBytes(const QByteArray& bytes, const QString& path);
// Writes a whole list file in the current version through the safe save.
TListResult saveListFile(const QString& path, const TOfflineList& list);

} // namespace vortel
