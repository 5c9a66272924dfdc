#include "vortel/orderstore.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/orderroad.h"
#include "vortel/orderstorewrites.h"

#include "common/io/fileerror.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vortel {
namespace {

using orderroadformat::Step;

constexpr int kStoreSchemaVersion = 3;

const char* const kStoreSchema = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE orders(
  id INTEGER PRIMARY KEY,
  state INTEGER NOT NULL,
  finished INTEGER NOT NULL DEFAULT 0,
  batch INTEGER NOT NULL DEFAULT 0,
  place INTEGER NOT NULL DEFAULT 0,
  where_ TEXT NOT NULL DEFAULT '',
  out_of_list INTEGER NOT NULL DEFAULT 0,
  cents INTEGER NOT NULL DEFAULT 0,
  content BLOB);
CREATE INDEX orders_on_the_way ON orders(id) WHERE finished = 0;
CREATE TABLE steps(
  seq INTEGER PRIMARY KEY,
  order_id INTEGER NOT NULL REFERENCES orders(id),
  step INTEGER NOT NULL,
  batch INTEGER NOT NULL DEFAULT 0,
  place INTEGER NOT NULL DEFAULT 0,
  where_ TEXT NOT NULL DEFAULT '',
  cents INTEGER,
  content BLOB);
CREATE INDEX steps_of_order ON steps(order_id, seq);
CREATE TABLE list_versions(
  seq INTEGER PRIMARY KEY,
  hash TEXT NOT NULL,
  generation INTEGER NOT NULL);
CREATE TABLE list_entries(
  generation INTEGER NOT NULL,
  place INTEGER NOT NULL,
  order_id INTEGER NOT NULL,
  added_at INTEGER,
  gone_at INTEGER,
  PRIMARY KEY(generation, place)) WITHOUT ROWID;
CREATE INDEX list_entries_of_order ON list_entries(generation, order_id);
CREATE INDEX list_entries_gone ON list_entries(gone_at) WHERE gone_at IS NOT NULL;
)sql";

// The second version keeps the roads of the list's orders: their steps in
// `road`, and each list version those steps announce in `list_versions`
// (with whether all its entries are known) and its entries, each with the
// mark it was written with, in `list_entries`.
const char* const kStoreSchemaRoads = R"sql(
ALTER TABLE list_versions ADD COLUMN whole INTEGER NOT NULL DEFAULT 1;
ALTER TABLE list_entries ADD COLUMN mark_where TEXT NOT NULL DEFAULT '';
ALTER TABLE list_entries ADD COLUMN mark_place INTEGER NOT NULL DEFAULT 0;
CREATE TABLE road(
  seq INTEGER PRIMARY KEY,
  step INTEGER NOT NULL,
  order_id INTEGER NOT NULL,
  batch INTEGER NOT NULL DEFAULT 0,
  place INTEGER NOT NULL DEFAULT 0,
  where_ TEXT NOT NULL DEFAULT '',
  content BLOB);
CREATE INDEX road_versions ON road(seq) WHERE step IN (14, 15);
)sql";

// The third version reads the roads by what is still on them: where each
// order's road stands now (`road_orders`: its last state, whether it is
// out of the list, its `where`, and whether it is settled, so that no
// reading of the road needs its steps any more), and indexes that read an
// order's steps, the orders a record or a mark names, the last batch and
// the last old generation without walking the road's history.
const char* const kStoreSchemaRoadReading = R"sql(
CREATE TABLE road_orders(
  order_id INTEGER PRIMARY KEY,
  step INTEGER NOT NULL,
  out_of_list INTEGER NOT NULL DEFAULT 0,
  where_ TEXT NOT NULL DEFAULT '',
  settled INTEGER NOT NULL DEFAULT 0);
CREATE INDEX road_orders_open ON road_orders(order_id) WHERE settled = 0;
CREATE INDEX road_orders_where ON road_orders(where_);
CREATE INDEX road_of_order ON road(order_id, seq);
CREATE INDEX road_batches ON road(batch);
CREATE INDEX road_named ON road(where_, place);
CREATE INDEX road_old_generations ON road(seq) WHERE step = 17;
)sql";

// One prepared statement, finalised when it goes out of scope.
class StoreStatement {
public:
    StoreStatement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~StoreStatement() { sqlite3_finalize(stmt_); }
    StoreStatement(const StoreStatement&) = delete;
    StoreStatement& operator=(const StoreStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* handle() const { return stmt_; }
    StoreStatement& bind(int i, qint64 value)
    {
        if (stmt_)
            sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    StoreStatement& bind(int i, const QString& text)
    {
        if (stmt_) {
            const QByteArray utf8 = text.toUtf8();
            sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    StoreStatement& bindBlob(int i, const QByteArray& bytes)
    {
        if (stmt_) {
            if (bytes.isNull())
                sqlite3_bind_null(stmt_, i);
            else
                sqlite3_bind_blob(stmt_, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    StoreStatement& bindNull(int i)
    {
        if (stmt_)
            sqlite3_bind_null(stmt_, i);
        return *this;
    }
    void reset()
    {
        if (stmt_)
            sqlite3_reset(stmt_);
    }
    // SQLITE_ROW, SQLITE_DONE or the error.
    int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column));
    }
    QByteArray blob(int column) const
    {
        if (isNull(column))
            return {};
        const void* data = sqlite3_column_blob(stmt_, column);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, column));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

QByteArray storedContentBytes(const std::optional<TPlatbaData>& content)
{
    if (!content)
        return {};
    TOfflineList one;
    one.add(*content);
    return offlinelistformat::toBytes(one);
}

// The statement that appends a step to the road, and one step appended
// by it (false when it could not be).
const char* const kInsertRoadStep = "INSERT INTO road(step, order_id, batch, place, where_, content) "
                                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
bool insertRoadStep(StoreStatement& row, const orderroadformat::Frame& frame)
{
    row.reset();
    row.bind(1, qint64(frame.step))
        .bind(2, qint64(frame.order))
        .bind(3, frame.batch)
        .bind(4, frame.place)
        .bind(5, frame.where)
        .bindBlob(6, storedContentBytes(frame.content));
    return row.run();
}

// The content a row holds; none when it holds none or what it holds is no
// order (a damaged database is told by the queries, not taken for an order).
std::optional<TPlatbaData> storedContentOf(const QByteArray& bytes)
{
    if (bytes.isNull())
        return std::nullopt;
    const offlinelistformat::ReadResult read = offlinelistformat::read(bytes);
    if (!read.ok() || read.list.count() != 1)
        return std::nullopt;
    return read.list.at(0);
}

bool isFinishedStep(Step step) { return step == Step::Done || step == Step::Removed || step == Step::Dropped; }

// The row of `orders` read by the queries below, its columns in the order
// "id, state, batch, place, where_, out_of_list, cents, content".
TStoredOrder storedOrderOf(const StoreStatement& row)
{
    TStoredOrder order;
    order.id = quint64(row.integer(0));
    order.state = Step(row.integer(1));
    order.batch = quint32(row.integer(2));
    order.place = quint32(row.integer(3));
    order.where = row.text(4);
    order.outOfList = row.integer(5) != 0;
    order.cents = row.integer(6);
    order.content = storedContentOf(row.blob(7));
    return order;
}

// The reason SQLite gave, in the words of the program's other file
// messages.
QString storeReasonOf(sqlite3* db, int code)
{
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return fileerror::reason(ENOSPC);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return fileerror::reason(EACCES);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("súbor nie je záznam príkazov alebo je poškodený");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("záznam práve používa iný program");
    default:
        break;
    }
    if (db) {
        if (const int system = sqlite3_system_errno(db))
            return fileerror::reason(system);
    }
    return (code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_CANTOPEN ? fileerror::writeFailed()
                                                                            : QString::fromUtf8(sqlite3_errstr(code));
}

} // namespace

bool TStoredOrder::finished() const { return isFinishedStep(state); }

// BEGIN IMMEDIATE ... COMMIT; anything not committed is rolled back, and a
// commit that failed is looked at again: SQLite may have made it before the
// call that failed (the journal gone, its folder not synced), and then it
// is told as made, since it is.
class TOrderStore::Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db)
    {
        begun_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!begun_)
            code_ = sqlite3_extended_errcode(db_);
    }
    ~Transaction()
    {
        if (begun_ && !sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool begun() const { return begun_; }
    // The result code of a failed beginning or commit (the rollback
    // after it resets the connection's own).
    int code() const { return code_; }
    // `stands`: whether what the transaction wrote is in the database,
    // asked after a failed commit (none: nothing to look for).
    bool commit(const std::function<bool()>& stands = {})
    {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return true;
        code_ = sqlite3_extended_errcode(db_);
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return stands && stands();
    }
    // The same, looked for by the last step row written.
    bool commit(qint64 stepSeq)
    {
        return commit([this, stepSeq] {
            StoreStatement stands(db_, "SELECT 1 FROM steps WHERE seq = ?1");
            stands.bind(1, stepSeq);
            return stands.step() == SQLITE_ROW;
        });
    }

private:
    sqlite3* db_;
    bool begun_ = false;
    int code_ = SQLITE_OK;
};

TOrderStore::TOrderStore(const QString& folder) : folder_(folder) {}

TOrderStore::~TOrderStore() { sqlite3_close_v2(db_); }

QString TOrderStore::filePath() const { return QDir(folder_).filePath(fileName()); }

bool TOrderStore::exists() const { return QFileInfo::exists(filePath()); }

QString TOrderStore::failure(const QString& what, int code) const
{
    if (code < 0)
        code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    return QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ %2 (%3).")
        .arg(QDir::toNativeSeparators(filePath()), what, storeReasonOf(db_, code));
}

bool TOrderStore::exec(const char* sql) const
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

TStoreResult TOrderStore::open()
{
    if (db_)
        return {true, {}};
    const QString notOpened = QStringLiteral("sa nedá otvoriť");
    const QByteArray path = QFile::encodeName(filePath());
    // Made owner-only before SQLite writes a byte into it (its journal
    // takes the same permissions); anything but a regular file is refused,
    // a FIFO or a folder in its place included.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá otvoriť (nie je to "
                                          "obyčajný súbor).")
                               .arg(QDir::toNativeSeparators(filePath()))};
        if ((st.st_mode & 0777) != 0600 && ::chmod(path.constData(), 0600) != 0)
            return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá otvoriť (%2).")
                               .arg(QDir::toNativeSeparators(filePath()), fileerror::reason(errno))};
    } else {
        const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá otvoriť (%2).")
                               .arg(QDir::toNativeSeparators(filePath()), fileerror::reason(errno))};
        ::close(fd);
    }
    const int rc = sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                   orderstorewrites::vfsName());
    if (rc != SQLITE_OK) {
        const TStoreResult result{false, failure(notOpened)};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return result;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the program writing a step at the same moment is
    // waited for a while before the step is told as not written.
    sqlite3_busy_timeout(db_, 3000);
    // A rollback journal synced at every commit, and its folder synced
    // once it is removed (EXTRA): a commit is on the disk when it returns.
    // The memory-mapped reads stay off so that every write passes the seam.
    if (!exec("PRAGMA journal_mode=DELETE") || !exec("PRAGMA synchronous=EXTRA") || !exec("PRAGMA mmap_size=0")
        || !exec("PRAGMA foreign_keys=ON")) {
        const TStoreResult result{false, failure(notOpened)};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return result;
    }
    // Read before anything is written, their statements done with.
    bool known = false, versionReadable = false, empty = false, tablesReadable = false;
    qint64 older = 0;
    {
        StoreStatement version(db_, "SELECT value FROM meta WHERE key = 'schema'");
        versionReadable = version.ok();
        const bool read = versionReadable && version.step() == SQLITE_ROW;
        known = read && version.integer(0) == kStoreSchemaVersion;
        if (read && version.integer(0) >= 1 && version.integer(0) < kStoreSchemaVersion)
            older = version.integer(0);
    }
    if (known)
        return {true, {}};
    // A database of the first version (single orders only) gets the
    // tables of the list's roads; one of the second, where each road
    // stands, folded once from its steps here.
    if (older != 0) {
        Transaction tx(db_);
        if (tx.begun() && (older >= 2 || exec(kStoreSchemaRoads)) && exec(kStoreSchemaRoadReading)
            && refoldRoadOrders(nullptr) && exec("UPDATE meta SET value = 3 WHERE key = 'schema'") && tx.commit())
            return {true, {}};
        const TStoreResult result{false, failure(QStringLiteral("sa nedá zapísať"),
                                                 tx.code() != SQLITE_OK ? tx.code() : -1)};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return result;
    }
    // Only a database without any table is made here: one of another
    // program or version is never written over.
    int readCode = SQLITE_OK;
    {
        StoreStatement tables(db_, "SELECT count(*) FROM sqlite_schema");
        tablesReadable = tables.ok() && tables.step() == SQLITE_ROW;
        empty = tablesReadable && tables.integer(0) == 0;
        if (!tablesReadable)
            readCode = sqlite3_extended_errcode(db_);
    }
    TStoreResult result;
    if (empty) {
        Transaction tx(db_);
        if (tx.begun() && exec(kStoreSchema) && exec(kStoreSchemaRoads) && exec(kStoreSchemaRoadReading)) {
            StoreStatement meta(db_, "INSERT INTO meta(key, value) VALUES('schema', ?1)");
            meta.bind(1, kStoreSchemaVersion);
            if (meta.run() && tx.commit())
                return {true, {}};
        }
        result = {false, failure(QStringLiteral("sa nedá založiť"),
                                 tx.code() != SQLITE_OK ? tx.code() : -1)};
    } else if (tablesReadable) {
        result = {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je záznam inej verzie "
                                        "programu. Program doň nezapisuje a nič neodošle.")
                             .arg(QDir::toNativeSeparators(filePath()))};
    } else {
        result = {false, failure(notOpened, readCode != SQLITE_OK ? readCode : -1)};
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return result;
}

bool TOrderStore::insertStep(quint64 order, const TStoredStep& step)
{
    StoreStatement current(db_, "SELECT id, state, batch, place, where_, out_of_list, cents, content "
                           "FROM orders WHERE id = ?1");
    current.bind(1, qint64(order));
    if (current.step() != SQLITE_ROW)
        return false;
    TStoredOrder now = storedOrderOf(current);

    // The amount of the content the step carries (none: it carries none).
    const bool hasCents = step.cents.has_value() || step.content.has_value();
    const qint64 cents = step.cents.has_value() ? step.cents.value()
                       : step.content           ? qint64(amountCents(step.content->Suma))
                                                : 0;
    StoreStatement history(db_, "INSERT INTO steps(order_id, step, batch, place, where_, cents, content) "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    history.bind(1, qint64(order)).bind(2, qint64(step.step)).bind(3, step.batch).bind(4, step.place).bind(5, step.where);
    if (hasCents)
        history.bind(6, cents);
    else
        history.bindNull(6);
    history.bindBlob(7, storedContentBytes(step.content));
    if (!history.run())
        return false;

    // Where the order stands after the step, as the road's reading folds
    // its steps (orderroadformat::fold).
    orderroadformat::OrderState state;
    state.step = now.state;
    state.outOfList = now.outOfList;
    if (step.step == Step::OutOfList) {
        now.outOfList = true;
    } else if (step.step == Step::Removed && state.bankMayHave()) {
        now.outOfList = true;
    } else {
        now.state = step.step;
        if (step.step == Step::Refused || step.step == Step::Listed)
            now.outOfList = false;
        if (step.batch != 0)
            now.batch = step.batch;
        if (!step.where.isEmpty()) {
            now.where = step.where;
            now.place = step.place;
        }
        if (step.content) {
            now.content = step.content;
            now.cents = cents;
        }
    }
    StoreStatement update(db_, "UPDATE orders SET state = ?2, finished = ?3, batch = ?4, place = ?5, where_ = ?6, "
                          "out_of_list = ?7, cents = ?8, content = ?9 WHERE id = ?1");
    update.bind(1, qint64(order))
        .bind(2, qint64(now.state))
        .bind(3, now.finished() ? 1 : 0)
        .bind(4, now.batch)
        .bind(5, now.place)
        .bind(6, now.where)
        .bind(7, now.outOfList ? 1 : 0)
        .bind(8, now.cents)
        .bindBlob(9, storedContentBytes(now.content));
    return update.run();
}

quint64 TOrderStore::add(const TStoredStep& first, TStoreResult* result)
{
    const auto told = [&](bool ok, const QString& message) {
        if (result)
            *result = {ok, message};
    };
    const QString notKept = QStringLiteral("sa nedá zapísať");
    if (!db_) {
        told(false, failure(notKept));
        return 0;
    }
    Transaction tx(db_);
    if (!tx.begun()) {
        told(false, failure(notKept, tx.code()));
        return 0;
    }
    StoreStatement row(db_, "INSERT INTO orders(state) VALUES(?1)");
    row.bind(1, qint64(first.step));
    if (!row.run()) {
        told(false, failure(notKept));
        return 0;
    }
    const quint64 added = quint64(sqlite3_last_insert_rowid(db_));
    if (!insertStep(added, first)) {
        told(false, failure(notKept));
        return 0;
    }
    if (!tx.commit(sqlite3_last_insert_rowid(db_))) {
        told(false, failure(notKept, tx.code()));
        return 0;
    }
    told(true, {});
    return added;
}

TStoreResult TOrderStore::record(const QList<std::pair<quint64, TStoredStep>>& steps)
{
    const QString notKept = QStringLiteral("sa nedá zapísať");
    if (!db_)
        return {false, failure(notKept)};
    if (steps.isEmpty())
        return {true, {}};
    Transaction tx(db_);
    if (!tx.begun())
        return {false, failure(notKept, tx.code())};
    for (const auto& [order, step] : steps)
        if (!insertStep(order, step))
            return {false, failure(notKept)};
    if (!tx.commit(sqlite3_last_insert_rowid(db_)))
        return {false, failure(notKept, tx.code())};
    return {true, {}};
}

QList<TStoredOrder> TOrderStore::waiting(QString* error) const
{
    QList<TStoredOrder> orders;
    if (!db_) {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return orders;
    }
    StoreStatement query(db_, "SELECT id, state, batch, place, where_, out_of_list, cents, content FROM orders "
                         "INDEXED BY orders_on_the_way WHERE finished = 0 ORDER BY id");
    int rc = SQLITE_ROW;
    while ((rc = query.step()) == SQLITE_ROW)
        orders << storedOrderOf(query);
    if (rc != SQLITE_DONE && error)
        *error = failure(QStringLiteral("sa nedá prečítať"));
    return orders;
}

} // namespace vortel

namespace vortel {

using orderroadformat::Frame;
using orderroadformat::OrderState;

bool roadOrderSettled(const OrderState& order)
{
    if (order.step == Step::Removed)
        return true;
    if (order.step != Step::Done && order.step != Step::Dropped)
        return false;
    // Carried out or given up, it is still read while the list file may
    // hold it: a list's order until the list was rewritten without it.
    return order.outOfList
        || (!THandOverRecord::isRecordName(order.where) && order.where != TOrderRoad::inListWhere());
}

namespace {

// The road's row of the query's columns "seq, step, order_id, batch, place,
// where_, content".
std::pair<qint64, Frame> roadRowOf(const StoreStatement& row)
{
    Frame frame;
    frame.step = Step(row.integer(1));
    frame.order = quint64(row.integer(2));
    frame.batch = quint32(row.integer(3));
    frame.place = quint32(row.integer(4));
    frame.where = row.text(5);
    frame.content = storedContentOf(row.blob(6));
    return {row.integer(0), std::move(frame)};
}

const char* const kRoadRowColumns = "seq, step, order_id, batch, place, where_, content";
// The same without the content, where only where an order stands is read.
const char* const kRoadRowColumnsBare = "seq, step, order_id, batch, place, where_, NULL";
// The orders a reading of the road holds: those not settled, and those the
// list versions kept name.
const char* const kRoadOrdersOnTheWay = "SELECT order_id FROM road_orders INDEXED BY road_orders_open "
                                        "WHERE settled = 0 UNION SELECT order_id FROM list_entries "
                                        "WHERE order_id != 0";

} // namespace

bool TOrderStore::keepRoadOrders(const QMap<quint64, OrderState>& orders)
{
    StoreStatement keep(db_, "INSERT OR REPLACE INTO road_orders(order_id, step, out_of_list, where_, settled) "
                             "VALUES(?1, ?2, ?3, ?4, ?5)");
    for (const OrderState& order : orders) {
        keep.reset();
        keep.bind(1, qint64(order.order))
            .bind(2, qint64(order.step))
            .bind(3, order.outOfList ? 1 : 0)
            .bind(4, order.where)
            .bind(5, roadOrderSettled(order) ? 1 : 0);
        if (!keep.run())
            return false;
    }
    return true;
}

bool TOrderStore::refoldRoadOrders(const QList<quint64>* ids)
{
    // Folded from their steps as a reading of the whole road would.
    QMap<quint64, OrderState> orders;
    const auto foldRows = [&orders](StoreStatement& rows) {
        int rc = SQLITE_ROW;
        QList<Frame> frames;
        while ((rc = rows.step()) == SQLITE_ROW) {
            Frame frame;
            frame.step = Step(rows.integer(0));
            frame.order = quint64(rows.integer(1));
            frame.where = rows.text(2);
            frames << frame;
        }
        orderroadformat::foldOnto(orders, frames);
        return rc == SQLITE_DONE;
    };
    if (!ids) {
        StoreStatement rows(db_, "SELECT step, order_id, where_ FROM road ORDER BY seq");
        if (!exec("DELETE FROM road_orders") || !foldRows(rows))
            return false;
        return keepRoadOrders(orders);
    }
    StoreStatement rows(db_, "SELECT step, order_id, where_ FROM road WHERE order_id = ?1 ORDER BY seq");
    StoreStatement gone(db_, "DELETE FROM road_orders WHERE order_id = ?1");
    for (const quint64 id : *ids) {
        rows.reset();
        rows.bind(1, qint64(id));
        if (!foldRows(rows))
            return false;
        if (!orders.contains(id)) {
            gone.reset();
            gone.bind(1, qint64(id));
            if (!gone.run())
                return false;
        }
    }
    return keepRoadOrders(orders);
}

bool TOrderStore::roadBegun(QString* error) const
{
    if (!db_) {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    }
    StoreStatement begun(db_, "SELECT value FROM meta WHERE key = 'road'");
    const int rc = begun.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && error)
        *error = failure(QStringLiteral("sa nedá prečítať"));
    return rc == SQLITE_ROW;
}

bool TOrderStore::insertRoadVersion(const Frame& frame, qint64 seq, bool whole)
{
    StoreStatement version(db_, "INSERT INTO list_versions(seq, hash, generation, whole) VALUES(?1, ?2, ?3, ?4)");
    version.bind(1, seq).bind(2, frame.where);
    if (frame.step != Step::ListLayout || frame.order == 0)
        return version.bind(3, seq).bind(4, whole ? 1 : 0).run();
    // The version before it without the entry of the order: whole only
    // where that one was whole and held it.
    StoreStatement last(db_, "SELECT seq, generation, whole FROM list_versions WHERE seq < ?1 ORDER BY seq DESC LIMIT 1");
    last.bind(1, seq);
    const int rc = last.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    if (rc == SQLITE_ROW && last.integer(2) != 0) {
        const qint64 before = last.integer(0);
        const qint64 generation = last.integer(1);
        last.reset();
        StoreStatement entry(db_, "SELECT place FROM list_entries WHERE generation = ?1 AND order_id = ?2 "
                                  "AND (added_at IS NULL OR added_at <= ?3) AND (gone_at IS NULL OR gone_at > ?3) "
                                  "ORDER BY place LIMIT 1");
        entry.bind(1, generation).bind(2, qint64(frame.order)).bind(3, before);
        const int found = entry.step();
        if (found != SQLITE_ROW && found != SQLITE_DONE)
            return false;
        if (found == SQLITE_ROW) {
            const qint64 place = entry.integer(0);
            entry.reset();
            StoreStatement gone(db_, "UPDATE list_entries SET gone_at = ?3 WHERE generation = ?1 AND place = ?2");
            gone.bind(1, generation).bind(2, place).bind(3, seq);
            return gone.run() && version.bind(3, generation).bind(4, 1).run();
        }
    }
    return version.bind(3, seq).bind(4, 0).run();
}

bool TOrderStore::insertAddedVersion(const Frame& frame, qint64 seq, const QList<Frame>& entries, bool* added)
{
    *added = false;
    StoreStatement last(db_, "SELECT seq, generation, whole FROM list_versions WHERE seq < ?1 ORDER BY seq DESC LIMIT 1");
    last.bind(1, seq);
    int rc = last.step();
    if (rc == SQLITE_DONE)
        return true;
    if (rc != SQLITE_ROW)
        return false;
    if (last.integer(2) == 0)
        return true;
    const qint64 before = last.integer(0);
    const qint64 generation = last.integer(1);
    last.reset();
    // A generation an entry went from names an order no later version
    // does: it is not carried on.
    StoreStatement gone(db_, "SELECT 1 FROM list_entries WHERE generation = ?1 AND gone_at IS NOT NULL LIMIT 1");
    gone.bind(1, generation);
    rc = gone.step();
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        return false;
    // The last version's entries, each as the new layout has it before
    // the one added at its end.
    StoreStatement kept(db_, "SELECT order_id, mark_where, mark_place, place FROM list_entries "
                             "WHERE generation = ?1 AND (added_at IS NULL OR added_at <= ?2) ORDER BY place");
    kept.bind(1, generation).bind(2, before);
    qsizetype i = 0;
    while ((rc = kept.step()) == SQLITE_ROW) {
        if (i >= entries.size() - 1)
            return true;
        const Frame& entry = entries.at(i++);
        if (quint64(kept.integer(0)) != entry.order || kept.text(1) != entry.where
            || quint32(kept.integer(2)) != entry.batch || quint32(kept.integer(3)) != entry.place)
            return true;
    }
    if (rc != SQLITE_DONE)
        return false;
    if (i != entries.size() - 1 || (i > 0 && entries.at(i).place <= entries.at(i - 1).place))
        return true;
    const Frame& entry = entries.constLast();
    StoreStatement version(db_, "INSERT INTO list_versions(seq, hash, generation, whole) VALUES(?1, ?2, ?3, 1)");
    version.bind(1, seq).bind(2, frame.where).bind(3, generation);
    StoreStatement row(db_, "INSERT INTO list_entries(generation, place, order_id, mark_where, mark_place, added_at) "
                            "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    row.bind(1, generation)
        .bind(2, entry.place)
        .bind(3, qint64(entry.order))
        .bind(4, entry.where)
        .bind(5, entry.batch)
        .bind(6, seq);
    if (!version.run() || !row.run())
        return false;
    *added = true;
    return true;
}

bool TOrderStore::keepRoadOrdersAfter(const QList<Frame>& frames)
{
    QMap<quint64, OrderState> orders;
    StoreStatement now(db_, "SELECT step, out_of_list, where_ FROM road_orders WHERE order_id = ?1");
    for (const Frame& frame : frames) {
        if (!orderroadformat::isOrderStep(frame.step) || orders.contains(frame.order))
            continue;
        now.reset();
        now.bind(1, qint64(frame.order));
        const int rc = now.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return false;
        OrderState& order = orders[frame.order];
        order.order = frame.order;
        if (rc == SQLITE_ROW) {
            order.step = Step(now.integer(0));
            order.outOfList = now.integer(1) != 0;
            order.where = now.text(2);
        }
    }
    orderroadformat::foldOnto(orders, frames);
    return keepRoadOrders(orders);
}

bool TOrderStore::keepLastListVersions()
{
    // The last three versions are kept: a run that ends between a step and
    // the list file's write leaves the file at the one before, and a step
    // taken back leaves the two before it.
    // An entry gone from a version stays while its generation is kept:
    // the places of the entries after it in the versions since are its
    // own less the entries gone before them.
    StoreStatement third(db_, "SELECT seq FROM list_versions ORDER BY seq DESC LIMIT 1 OFFSET 2");
    const int rc = third.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return false;
    const qint64 keptFrom = rc == SQLITE_ROW ? third.integer(0) : 0;
    third.reset();
    if (keptFrom == 0)
        return true;
    StoreStatement oldVersions(db_, "DELETE FROM list_versions WHERE seq < ?1");
    oldVersions.bind(1, keptFrom);
    StoreStatement oldEntries(db_, "DELETE FROM list_entries WHERE generation < "
                                   "(SELECT min(generation) FROM list_versions)");
    return oldVersions.run() && oldEntries.run();
}

TStoreResult TOrderStore::appendAddedAtListEnd(const QList<Frame>& steps, const TOfflineList& list,
                                               const QString& listHash, const QString& readHash, bool* applies,
                                               std::pair<qint64, qint64>* span)
{
    *applies = false;
    const QString notKept = QStringLiteral("sa nedá zapísať");
    const int added = list.count() - 1;
    const std::optional<THandOverMark> addedMark = added >= 0 ? list.markOf(added) : std::nullopt;
    if (!db_ || !addedMark || steps.isEmpty())
        return {true, {}};
    // Looked at and written in one transaction: what is looked at is what
    // the entry is added to.
    Transaction tx(db_);
    if (!tx.begun())
        return {false, failure(notKept, tx.code())};
    const auto unreadable = [this] { return TStoreResult{false, failure(QStringLiteral("sa nedá prečítať"))}; };
    qint64 version = 0, generation = 0;
    {
        StoreStatement last(db_, "SELECT seq, hash, generation, whole FROM list_versions ORDER BY seq DESC LIMIT 1");
        const int rc = last.step();
        if (rc == SQLITE_DONE)
            return {true, {}};
        if (rc != SQLITE_ROW)
            return unreadable();
        if (last.integer(3) == 0 || last.text(1) != readHash)
            return {true, {}};
        version = last.integer(0);
        generation = last.integer(2);
    }
    {
        // Written by an add: insertAddedVersion kept its entries only where
        // they were those of the layout of the whole reading, and the entry
        // it added is its generation's last.
        StoreStatement lastAdded(db_, "SELECT added_at FROM list_entries WHERE generation = ?1 "
                                      "ORDER BY place DESC LIMIT 1");
        lastAdded.bind(1, generation);
        int rc = lastAdded.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return unreadable();
        if (rc == SQLITE_DONE || lastAdded.isNull(0) || lastAdded.integer(0) != version)
            return {true, {}};
        // As insertAddedVersion: a generation an entry went from is not
        // carried on.
        StoreStatement gone(db_, "SELECT 1 FROM list_entries WHERE generation = ?1 AND gone_at IS NOT NULL LIMIT 1");
        gone.bind(1, generation);
        rc = gone.step();
        if (rc != SQLITE_DONE)
            return rc == SQLITE_ROW ? TStoreResult{true, {}} : unreadable();
        // Since it, only steps that leave every order where it stood (no
        // file named), of the orders of its entries: the order a mark
        // names is then still the one its entry says, and no other order
        // came into the reading that could be named instead.
        StoreStatement since(db_, "SELECT 1 FROM road WHERE seq > ?1 AND (where_ != '' OR order_id NOT IN "
                                  "(SELECT order_id FROM list_entries WHERE generation = ?2)) LIMIT 1");
        since.bind(1, version).bind(2, generation);
        rc = since.step();
        if (rc != SQLITE_DONE)
            return rc == SQLITE_ROW ? TStoreResult{true, {}} : unreadable();
    }
    // Its entries are the marks the list was read with, place by place.
    int marked = 0;
    {
        StoreStatement entries(db_, "SELECT place, mark_where, mark_place FROM list_entries WHERE generation = ?1 "
                                    "ORDER BY place");
        entries.bind(1, generation);
        QByteArray lastWhere;  // most marks name the same file: compared as bytes
        QString lastRecord;
        int i = 0;
        int rc = SQLITE_ROW;
        while ((rc = entries.step()) == SQLITE_ROW) {
            while (i < added && !list.isMarked(i))
                ++i;
            if (i >= added || entries.integer(0) != i)
                return {true, {}};
            const std::optional<THandOverMark> mark = list.markOf(i);
            if (mark->record != lastRecord) {
                lastRecord = mark->record;
                lastWhere = lastRecord.toUtf8();
            }
            const char* where = reinterpret_cast<const char*>(sqlite3_column_text(entries.handle(), 1));
            const int whereBytes = sqlite3_column_bytes(entries.handle(), 1);
            if (whereBytes != lastWhere.size() || (whereBytes > 0 && std::memcmp(where, lastWhere.constData(), whereBytes) != 0)
                || entries.integer(2) != mark->order)
                return {true, {}};
            ++marked;
            ++i;
        }
        if (rc != SQLITE_DONE)
            return unreadable();
        for (; i < added; ++i)
            if (list.isMarked(i))
                return {true, {}};
    }
    Frame layout;
    layout.step = Step::ListLayout;
    layout.where = listHash;
    layout.place = quint32(marked + 1);
    StoreStatement row(db_, kInsertRoadStep);
    qint64 first = 0, last = 0;
    for (const Frame& frame : steps + QList{layout}) {
        if (!insertRoadStep(row, frame))
            return {false, failure(notKept)};
        last = sqlite3_last_insert_rowid(db_);
        first = first ? first : last;
    }
    // The order added is the one its mark names: no other was given its
    // identity.
    const quint64 order = steps.constFirst().order;
    StoreStatement versionRow(db_, "INSERT INTO list_versions(seq, hash, generation, whole) VALUES(?1, ?2, ?3, 1)");
    versionRow.bind(1, last).bind(2, layout.where).bind(3, generation);
    StoreStatement entry(db_, "INSERT INTO list_entries(generation, place, order_id, mark_where, mark_place, added_at) "
                              "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    entry.bind(1, generation)
        .bind(2, added)
        .bind(3, qint64(order))
        .bind(4, addedMark->record)
        .bind(5, addedMark->order)
        .bind(6, last);
    if (!versionRow.run() || !entry.run() || !keepRoadOrdersAfter(steps) || !keepLastListVersions())
        return {false, failure(notKept)};
    const bool committed = tx.commit([this, last] {
        StoreStatement stands(db_, "SELECT 1 FROM road WHERE seq = ?1");
        stands.bind(1, last);
        return stands.step() == SQLITE_ROW;
    });
    if (!committed)
        return {false, failure(notKept, tx.code())};
    *applies = true;
    if (span)
        *span = {first, last};
    return {true, {}};
}

TStoreResult TOrderStore::appendRoad(const QList<Frame>& frames, bool begin, std::pair<qint64, qint64>* span)
{
    const QString notKept = QStringLiteral("sa nedá zapísať");
    if (!db_)
        return {false, failure(notKept)};
    if (frames.isEmpty() && !begin)
        return {true, {}};
    Transaction tx(db_);
    if (!tx.begun())
        return {false, failure(notKept, tx.code())};
    StoreStatement row(db_, kInsertRoadStep);
    StoreStatement entry(db_, "INSERT OR REPLACE INTO list_entries(generation, place, order_id, mark_where, mark_place) "
                              "VALUES(?1, ?2, ?3, ?4, ?5)");
    qint64 first = 0, last = 0;
    qint64 layout = 0;  // the version the entries that follow belong to
    bool versions = false;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames.at(i);
        if (frame.step == Step::ListEntry) {
            if (layout == 0)
                continue;
            entry.reset();
            entry.bind(1, layout).bind(2, frame.place).bind(3, qint64(frame.order)).bind(4, frame.where).bind(5, frame.batch);
            if (!entry.run())
                return {false, failure(notKept)};
            continue;
        }
        if (frame.step == Step::Reserve)
            continue;
        if (!insertRoadStep(row, frame))
            return {false, failure(notKept)};
        const qint64 seq = sqlite3_last_insert_rowid(db_);
        first = first ? first : seq;
        last = seq;
        layout = 0;
        if (frame.step != Step::ListVersion && frame.step != Step::ListLayout)
            continue;
        // Whole when every entry it names follows it.
        qsizetype entries = 0;
        for (qsizetype j = i + 1; j < frames.size() && frames.at(j).step == Step::ListEntry; ++j)
            ++entries;
        const bool whole = frame.step == Step::ListLayout && entries == qsizetype(frame.place);
        versions = true;
        if (whole && frame.order == 0 && entries > 0) {
            bool added = false;
            if (!insertAddedVersion(frame, seq, frames.mid(i + 1, entries), &added))
                return {false, failure(notKept)};
            if (added)
                continue;  // its entries are the last version's and the one added
        }
        if (!insertRoadVersion(frame, seq, whole))
            return {false, failure(notKept)};
        if (frame.step == Step::ListLayout && frame.order == 0)
            layout = seq;
    }
    if (begin && !exec("INSERT OR REPLACE INTO meta(key, value) VALUES('road', 1)"))
        return {false, failure(notKept)};
    // Where the orders the steps are of stand now, in the same transaction.
    if (!keepRoadOrdersAfter(frames) || (versions && !keepLastListVersions()))
        return {false, failure(notKept)};
    const bool committed = tx.commit([this, last, begin] {
        StoreStatement stands(db_, last != 0 ? "SELECT 1 FROM road WHERE seq = ?1"
                                             : "SELECT 1 FROM meta WHERE key = 'road'");
        if (last != 0)
            stands.bind(1, last);
        return (last != 0 || begin) && stands.step() == SQLITE_ROW;
    });
    if (!committed)
        return {false, failure(notKept, tx.code())};
    if (span)
        *span = {first, last};
    return {true, {}};
}

TStoreResult TOrderStore::takeBackRoad(const std::pair<qint64, qint64>& span)
{
    const QString notBack = QStringLiteral("sa nedá vrátiť");
    if (!db_)
        return {false, failure(notBack)};
    Transaction tx(db_);
    if (!tx.begun())
        return {false, failure(notBack, tx.code())};
    {
        StoreStatement last(db_, "SELECT max(seq) FROM road");
        if (last.step() != SQLITE_ROW)
            return {false, failure(notBack)};
        if (span.first <= 0 || last.isNull(0) || last.integer(0) != span.second)
            return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa zatiaľ zmenil.")
                               .arg(QDir::toNativeSeparators(filePath()))};
    }
    // The orders whose steps go are folded again from those that stay.
    QList<quint64> touched;
    {
        StoreStatement orders(db_, "SELECT DISTINCT order_id FROM road WHERE seq >= ?1");
        orders.bind(1, span.first);
        int rc = SQLITE_ROW;
        while ((rc = orders.step()) == SQLITE_ROW)
            touched << quint64(orders.integer(0));
        if (rc != SQLITE_DONE)
            return {false, failure(notBack)};
    }
    StoreStatement steps(db_, "DELETE FROM road WHERE seq >= ?1");
    StoreStatement versions(db_, "DELETE FROM list_versions WHERE seq >= ?1");
    StoreStatement entries(db_, "DELETE FROM list_entries WHERE generation >= ?1");
    StoreStatement back(db_, "UPDATE list_entries SET gone_at = NULL WHERE gone_at >= ?1");
    StoreStatement unadded(db_, "DELETE FROM list_entries WHERE added_at >= ?1");
    for (StoreStatement* statement : {&steps, &versions, &entries, &back, &unadded}) {
        statement->bind(1, span.first);
        if (!statement->run())
            return {false, failure(notBack)};
    }
    if (!refoldRoadOrders(&touched))
        return {false, failure(notBack)};
    const bool committed = tx.commit([this, &span] {
        StoreStatement stands(db_, "SELECT 1 FROM road WHERE seq >= ?1");
        stands.bind(1, span.first);
        return stands.step() == SQLITE_DONE;
    });
    if (!committed)
        return {false, failure(notBack, tx.code())};
    return {true, {}};
}

bool TOrderStore::roadRowsAfter(qint64 after, QList<std::pair<qint64, Frame>>* out, QString* error) const
{
    StoreStatement rows(db_, "SELECT seq, step, order_id, batch, place, where_, content FROM road WHERE seq > ?1 "
                             "ORDER BY seq");
    rows.bind(1, after);
    int rc = SQLITE_ROW;
    while ((rc = rows.step()) == SQLITE_ROW)
        out->append(roadRowOf(rows));
    if (rc != SQLITE_DONE) {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    }
    return true;
}

bool TOrderStore::lastRoadVersions(QList<TRoadVersion>* out, QString* error) const
{
    const auto failed = [&] {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    };
    struct Version {
        qint64 seq = 0;
        qint64 generation = 0;
        bool whole = false;
    };
    QList<Version> versions;
    {
        StoreStatement last(db_, "SELECT seq, generation, whole FROM list_versions ORDER BY seq DESC LIMIT 2");
        int rc = SQLITE_ROW;
        while ((rc = last.step()) == SQLITE_ROW)
            versions << Version{last.integer(0), last.integer(1), last.integer(2) != 0};
        if (rc != SQLITE_DONE)
            return failed();
    }
    StoreStatement row(db_, "SELECT step, order_id, batch, place, where_ FROM road WHERE seq = ?1");
    StoreStatement entries(db_, "SELECT order_id, mark_where, mark_place, place, gone_at FROM list_entries "
                                "WHERE generation = ?1 AND (added_at IS NULL OR added_at <= ?2) ORDER BY place");
    // Oldest first.
    for (qsizetype v = versions.size() - 1; v >= 0; --v) {
        const Version& version = versions.at(v);
        TRoadVersion got;
        got.seq = version.seq;
        row.reset();
        row.bind(1, version.seq);
        const int rc = row.step();
        if (rc == SQLITE_DONE)
            continue;
        if (rc != SQLITE_ROW)
            return failed();
        Frame& frame = got.frame;
        frame.step = Step(row.integer(0));
        frame.order = quint64(row.integer(1));
        frame.batch = quint32(row.integer(2));
        frame.place = quint32(row.integer(3));
        frame.where = row.text(4);
        // The last version as written; the one before it with its entries,
        // as the version the last one may take one order out of.
        const bool isLast = v == 0;
        got.expanded = frame.step == Step::ListLayout && (frame.order == 0 || (!isLast && version.whole));
        if (got.expanded) {
            entries.reset();
            entries.bind(1, version.generation).bind(2, version.seq);
            int entryRc = SQLITE_ROW;
            qint64 goneBefore = 0;
            while ((entryRc = entries.step()) == SQLITE_ROW) {
                // Gone at or before this version: the entries after it
                // one place up.
                if (!entries.isNull(4) && entries.integer(4) <= version.seq) {
                    ++goneBefore;
                    continue;
                }
                Frame entry;
                entry.step = Step::ListEntry;
                entry.place = quint32(entries.integer(3) - goneBefore);
                entry.order = quint64(entries.integer(0));
                entry.where = entries.text(1);
                entry.batch = quint32(entries.integer(2));
                got.entries << entry;
            }
            if (entryRc != SQLITE_DONE)
                return failed();
            if (frame.order != 0) {
                frame.order = 0;
                frame.place = quint32(got.entries.size());
            }
        }
        out->append(got);
    }
    return true;
}

bool TOrderStore::roadReading(TRoadReading* out, QString* error) const
{
    const auto failed = [&] {
        if (error && error->isEmpty())
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    };
    if (!db_)
        return failed();
    // By row, so that the steps read by several of the queries below are
    // one step, in the road's order.
    QMap<qint64, Frame> rows;
    const auto readRows = [&rows](StoreStatement& statement) {
        int rc = SQLITE_ROW;
        while ((rc = statement.step()) == SQLITE_ROW) {
            auto [seq, frame] = roadRowOf(statement);
            rows.insert(seq, std::move(frame));
        }
        return rc == SQLITE_DONE;
    };
    // The orders not settled, and those the list versions kept name, with
    // their steps by the index of each order's.
    const QByteArray onTheWay = kRoadOrdersOnTheWay;
    QList<quint64> ids;
    {
        StoreStatement open(db_, onTheWay.constData());
        int rc = SQLITE_ROW;
        while ((rc = open.step()) == SQLITE_ROW)
            ids << quint64(open.integer(0));
        if (rc != SQLITE_DONE)
            return failed();
        StoreStatement steps(db_, (QByteArray("SELECT ") + kRoadRowColumns + " FROM road INDEXED BY road_of_order "
                                   "WHERE order_id IN (" + onTheWay + ")").constData());
        if (!ids.isEmpty() && !readRows(steps))
            return failed();
    }
    // The list versions kept, the last old generation, and the two steps
    // before the last version (the change it was written with).
    qint64 lastVersion = 0;
    {
        StoreStatement versions(db_, (QByteArray("SELECT ") + kRoadRowColumns
                                      + " FROM road INDEXED BY road_versions WHERE step IN (14, 15) AND seq >= "
                                        "(SELECT min(seq) FROM list_versions)").constData());
        StoreStatement old(db_, (QByteArray("SELECT ") + kRoadRowColumns
                                 + " FROM road INDEXED BY road_old_generations WHERE step = 17 "
                                   "ORDER BY seq DESC LIMIT 1").constData());
        StoreStatement last(db_, "SELECT max(seq) FROM list_versions");
        if (!readRows(versions) || !readRows(old) || last.step() != SQLITE_ROW)
            return failed();
        lastVersion = last.isNull(0) ? 0 : last.integer(0);
    }
    if (lastVersion != 0) {
        StoreStatement before(db_, (QByteArray("SELECT ") + kRoadRowColumns
                                    + " FROM road WHERE seq < ?1 ORDER BY seq DESC LIMIT 2").constData());
        before.bind(1, lastVersion);
        if (!readRows(before))
            return failed();
    }
    // The next identity and batch: past any the road ever gave.
    {
        StoreStatement order(db_, "SELECT max(order_id) FROM road");
        StoreStatement batch(db_, "SELECT max(batch) FROM road");
        if (order.step() != SQLITE_ROW || batch.step() != SQLITE_ROW)
            return failed();
        out->nextOrder = std::max<quint64>(1, quint64(order.integer(0)) + 1);
        out->nextBatch = std::max<quint32>(1, quint32(batch.integer(0)) + 1);
    }
    QList<TRoadVersion> versions;
    if (!lastRoadVersions(&versions, error))
        return false;
    out->orders = ids;
    out->frames.clear();
    out->frames.reserve(rows.size());
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const qint64 seq = it.key();
        const auto version = std::find_if(versions.cbegin(), versions.cend(),
                                          [seq](const TRoadVersion& v) { return v.seq == seq; });
        if (version == versions.cend() || !version->expanded)
            out->frames << it.value();
        else
            out->frames << version->frame << version->entries;
    }
    return true;
}

bool TOrderStore::roadPlaces(TRoadPlaces* out, QString* error) const
{
    const auto failed = [&] {
        if (error && error->isEmpty())
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    };
    if (!db_)
        return failed();
    out->orders.clear();
    // By the index of each order's steps, an order's steps together and in
    // the road's order: each order is folded from its own steps alone.
    StoreStatement steps(db_, (QByteArray("SELECT ") + kRoadRowColumnsBare
                               + " FROM road INDEXED BY road_of_order WHERE order_id IN (" + kRoadOrdersOnTheWay
                               + ") ORDER BY order_id, seq").constData());
    QList<Frame> ofOrder;
    const auto foldOrder = [&] {
        if (!ofOrder.isEmpty())
            orderroadformat::foldOnto(out->orders, ofOrder);
        ofOrder.clear();
    };
    int rc = SQLITE_ROW;
    while ((rc = steps.step()) == SQLITE_ROW) {
        Frame frame = roadRowOf(steps).second;
        if (!ofOrder.isEmpty() && ofOrder.constLast().order != frame.order)
            foldOrder();
        ofOrder << std::move(frame);
    }
    if (rc != SQLITE_DONE)
        return failed();
    foldOrder();
    StoreStatement order(db_, "SELECT max(order_id) FROM road");
    if (order.step() != SQLITE_ROW)
        return failed();
    out->nextOrder = std::max<quint64>(1, quint64(order.integer(0)) + 1);
    return true;
}

bool TOrderStore::roadRowsOfOrdersNamed(const QStringList& wheres, std::optional<quint32> place, qint64 before,
                                        QList<std::pair<qint64, Frame>>* out, QString* error) const
{
    const auto failed = [&] {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    };
    if (!db_)
        return failed();
    // An order's step names the file it went into; a list version or an
    // old generation names no order.
    QSet<quint64> ids;
    {
        StoreStatement named(db_, place ? "SELECT DISTINCT order_id FROM road WHERE where_ = ?1 AND place = ?2 "
                                          "AND step NOT IN (13, 14, 15, 16, 17)"
                                        : "SELECT DISTINCT order_id FROM road WHERE where_ = ?1 "
                                          "AND step NOT IN (13, 14, 15, 16, 17)");
        for (const QString& where : wheres) {
            named.reset();
            named.bind(1, where);
            if (place)
                named.bind(2, qint64(*place));
            int rc = SQLITE_ROW;
            while ((rc = named.step()) == SQLITE_ROW)
                ids.insert(quint64(named.integer(0)));
            if (rc != SQLITE_DONE)
                return failed();
        }
    }
    QMap<qint64, Frame> rows;
    StoreStatement steps(db_, (QByteArray("SELECT ") + kRoadRowColumns
                               + " FROM road WHERE order_id = ?1 AND (?2 = 0 OR seq < ?2) ORDER BY seq").constData());
    for (const quint64 id : std::as_const(ids)) {
        steps.reset();
        steps.bind(1, qint64(id)).bind(2, before);
        int rc = SQLITE_ROW;
        while ((rc = steps.step()) == SQLITE_ROW) {
            auto [seq, frame] = roadRowOf(steps);
            rows.insert(seq, std::move(frame));
        }
        if (rc != SQLITE_DONE)
            return failed();
    }
    for (auto it = rows.begin(); it != rows.end(); ++it)
        out->append({it.key(), it.value()});
    return true;
}

std::optional<bool> TOrderStore::roadOrderNamedNow(const QStringList& wheres, QString* error) const
{
    if (!db_) {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return std::nullopt;
    }
    StoreStatement named(db_, "SELECT 1 FROM road_orders WHERE where_ = ?1 LIMIT 1");
    for (const QString& where : wheres) {
        named.reset();
        named.bind(1, where);
        const int rc = named.step();
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE) {
            if (error)
                *error = failure(QStringLiteral("sa nedá prečítať"));
            return std::nullopt;
        }
    }
    return false;
}

std::optional<quint64> TOrderStore::roadNextOrder(QString* error) const
{
    if (db_) {
        StoreStatement order(db_, "SELECT max(order_id) FROM road");
        if (order.step() == SQLITE_ROW)
            return std::max<quint64>(1, quint64(order.integer(0)) + 1);
    }
    if (error)
        *error = failure(QStringLiteral("sa nedá prečítať"));
    return std::nullopt;
}

bool TOrderStore::lastListVersionHolding(quint64 order, QString* hash, bool* holds, QString* error) const
{
    const auto failed = [&] {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return false;
    };
    hash->clear();
    *holds = false;
    if (!db_)
        return failed();
    StoreStatement last(db_, "SELECT seq, hash, generation, whole FROM list_versions ORDER BY seq DESC LIMIT 1");
    const int rc = last.step();
    if (rc == SQLITE_DONE)
        return true;
    if (rc != SQLITE_ROW)
        return failed();
    *hash = last.text(1);
    if (last.integer(3) == 0)
        return true;
    // Its entries as insertRoadVersion finds the one a version after it
    // takes out: of its generation, there at its row.
    StoreStatement entry(db_, "SELECT 1 FROM list_entries WHERE generation = ?1 AND order_id = ?2 "
                              "AND (added_at IS NULL OR added_at <= ?3) AND (gone_at IS NULL OR gone_at > ?3) LIMIT 1");
    entry.bind(1, last.integer(2)).bind(2, qint64(order)).bind(3, last.integer(0));
    const int found = entry.step();
    if (found != SQLITE_ROW && found != SQLITE_DONE)
        return failed();
    *holds = found == SQLITE_ROW;
    return true;
}

std::optional<std::pair<qint64, QString>> TOrderStore::lastOldGeneration(QString* error) const
{
    if (!db_) {
        if (error)
            *error = failure(QStringLiteral("sa nedá prečítať"));
        return std::nullopt;
    }
    // By its index: without it, a road without one would be read whole.
    StoreStatement old(db_, "SELECT seq, where_ FROM road INDEXED BY road_old_generations WHERE step = 17 "
                            "ORDER BY seq DESC LIMIT 1");
    const int rc = old.step();
    if (rc == SQLITE_ROW)
        return std::pair{old.integer(0), old.text(1)};
    if (rc != SQLITE_DONE && error)
        *error = failure(QStringLiteral("sa nedá prečítať"));
    return std::nullopt;
}

std::optional<QList<Frame>> TOrderStore::roadFrames(QString* error) const
{
    QString begunError;
    if (!roadBegun(&begunError)) {
        if (!begunError.isEmpty() && error)
            *error = begunError;
        return std::nullopt;
    }
    QList<std::pair<qint64, Frame>> rows;
    QList<TRoadVersion> versions;
    if (!roadRowsAfter(0, &rows, error) || !lastRoadVersions(&versions, error))
        return std::nullopt;
    QList<Frame> frames;
    frames.reserve(rows.size());
    for (auto& [seq, frame] : rows) {
        const auto version = std::find_if(versions.cbegin(), versions.cend(),
                                          [at = seq](const TRoadVersion& v) { return v.seq == at; });
        if (version == versions.cend() || !version->expanded)
            frames << std::move(frame);
        else
            frames << version->frame << version->entries;
    }
    return frames;
}

} // namespace vortel
