#pragma once
// The turnovers of one of the client's accounts for a period, for the
// payment import and the cash journal. The status tells the caller whether
// the list is whole: after an error or a partial read it must warn, since
// payments may be missing.
#include "common/model/timpplatba.h"

#include <QDate>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

struct TGetObratySetup;
struct TProgSetup;

namespace vortel {

struct TBankEndpoint;

enum class TurnoverStatus : int {
    Ok = 0,       // the bank's list was read whole (it may be empty)
    Error = 1,    // nothing could be read: no login, a refused request, an error reply
    Partial = 2,  // the reply broke off or held an unreadable turnover
};

struct TTurnoverDownload {
    QList<TImpPlatba> turnovers;
    TurnoverStatus status = TurnoverStatus::Error;
    QString message;  // why, when the status is not Ok (no secrets, no query)
};

// `account` is the position in the bank's account list (as the balance text
// lists them); a position outside that list fails the call. `progress` (may
// be empty) receives 5, 25, 45, 55, 85 and 100.
TTurnoverDownload downloadTurnovers(const TBankEndpoint& endpoint, const TProgSetup& setup,
                                    const TGetObratySetup& filter, int account,
                                    const std::function<void(int)>& progress = {},
                                    const std::atomic<bool>* cancel = nullptr);

// The query of a turnover request, in the service's order; dates day first
// without leading zeros, joined by the regional date separator.
QList<std::pair<QString, QString>> turnoverQuery(const TGetObratySetup& filter);

// A date of a query: day and month without leading zeros and the year in
// four digits, joined by the regional date separator.
QString regionalQueryDate(const QDate& day);

// One turnover element's content as a record; false when its date cannot be read.
bool readTurnover(QStringView turnover, TImpPlatba* record);
// An amount text ("1234.50", "-12,3") in whole cents; 0 when it is no amount.
int64_t amountInCents(const QString& text);

} // namespace vortel
