#pragma once
// Bank turnovers brought into the entry dialog one by one, without the
// dialog: the list of the last import and the shown position, which
// turnovers the kind of entry takes, what a turnover puts into the entry's
// fields (date, amount in whole cents, voucher number and description when
// asked for, the entrance and flat from the payment symbol), and the
// download from the online bank through the banking library's functions.
// Nothing is recorded here: the user records each turnover with the dialog's OK.
#include "kasor/journalcontext.h"

#include "common/model/tgetobratysetup.h"
#include "common/statement/statementfile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class QProgressBar;
class TYpx;
struct TImpPlatba;
struct TProgSetup;

namespace statementimport {

// Which turnovers the import keeps, from "Vklady" and "Výbery": both 12
// (all), credits alone 2, debits alone 1, neither 2.
int directionFilter(bool vklady, bool vybery);
// Whether the turnover's kind passes the filter.
bool passes(const TImpPlatba& turnover, int filter);

// A message to show: caption and text.
struct Message {
    QString caption;
    QString text;
};

// What a statement reader's result tells the user; nothing when the file
// was read (or none was chosen). A damaged file's message names the record
// and what is wrong with it (`damage`, from the reader).
std::optional<Message> readResultMessage(int result, const QString& damage = {});
// The banking library is not bound: the online bank cannot be reached.
Message bankNotAvailable();
// The download gave no turnover.
Message nothingDownloaded();
// The bank broke the list off: payments may be missing.
Message incompleteDownload();
// The chosen statement holds no turnover of the kind the entry takes.
Message noTurnoverInStatement(bool vklady, bool vybery);

// The turnovers of the last import and the one shown.
class TTurnoverList {
public:
    // A new import: its turnovers in the order given, the first one shown.
    void replace(statement::TurnoverList turnovers);
    void clear();

    int count() const { return int(items_.size()); }
    int index() const { return index_; }
    bool empty() const { return items_.empty(); }
    // The shown turnover; null when the list is empty.
    const TImpPlatba* current() const;
    bool hasNext() const { return index_ + 1 < count(); }
    bool hasPrevious() const { return index_ > 0 && !items_.empty(); }
    // Steps without recording; false (and no move) at either end.
    bool next();
    bool previous();
    // "2/3": the shown position counted from 1, and the count.
    QString counterText() const;

private:
    statement::TurnoverList items_;
    int index_ = 0;
};

// The turnover's texts as the turnover panel shows them: outside texts cut
// to 255 characters; the amount signed as the bank gives it (a debit
// negative) with the association's currency; the date "dd.MM.yyyy"; and,
// for a turnover of another year than the association's data year, a
// warning (empty otherwise): it would be booked into the wrong year's
// journal.
struct TurnoverLabels {
    QString cisloUctu, doklad, suma, vs, ks, ss, datum, text, mimoRoka;
};
TurnoverLabels turnoverLabels(const TImpPlatba& turnover, const TYpx& ypx);

// What the shown turnover puts into the entry.
struct TurnoverFill {
    double datum = 0.0;
    // The entry amount, positive also for a debit, in whole cents, and as
    // the amount box shows it ("0.00" with the locale's decimal separator).
    int64_t centy = 0;
    QString suma;
    // Only when the box "Použiť číslo dokladu do PD" / "Použiť text ako
    // popis do PD" is ticked; cut to 255.
    std::optional<QString> doklad;
    std::optional<QString> popis;
    // The entrance and the flat the association's payment symbol names
    // through its chosen mask (common/statement/paymentmatch.h); -1 where
    // it names none.
    int vchod = -1;
    int cisloBytu = -1;
    // A credit is split by the owner's prescription and also written to his
    // account; a debit is neither.
    bool prijem = false;
};
TurnoverFill turnoverFill(const TImpPlatba& turnover, const TYpx& ypx, bool useNumber, bool useText);

// The download's period as typed: both days given, the first not after the
// last, neither after today (the bank has nothing later). `refusal` says
// what is wrong and `field` which day to correct; empty when it is right.
struct Period {
    enum class Field { Od, Do };
    QString refusal;
    Field field = Field::Od;
};
Period checkPeriod(double od, double po, double today);

// The download filter of the online bank: the period, every kind of
// turnover, narrowed by the two direction boxes as the service takes it,
// and the association's main currency.
TGetObratySetup downloadFilter(const QDate& from, const QDate& to, bool vklady, bool vybery, const TYpx& ypx);

struct Download {
    enum class Status { Read, NotAvailable, Nothing, Incomplete };
    Status status = Status::NotAvailable;
    // What passed the direction filter, in the bank's order.
    statement::TurnoverList turnovers;
};
// Downloads the turnovers of the account at `account` (its position in the
// bank's account list). A bank that also sends turnovers of the other
// direction has them left out here. Incomplete: the bank broke the list
// off; what came is kept. NotAvailable: no banking library.
Download downloadTurnovers(kasor::GetObratListFn getObratList, TProgSetup* setup, TGetObratySetup filter,
                           int account, int directionFilter, QProgressBar* progress);

// Whether the banking library's account list is a real one: its own
// messages come as one entry headed "Databanking", which names no account.
bool listsAccounts(const QStringList& entries);

} // namespace statementimport
