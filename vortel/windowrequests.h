#pragma once
// What the banking window sends and reads, without the window: the login
// query of the two login methods, the reading of the login reply, the
// window's turnover filter and the texts of one turnover row.
#include "vortel/bankclient.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>

namespace vortel {

// The two ways of logging in: a code of the client's code calculator (EOK)
// or the client's password. None when neither box is ticked.
enum class TLoginMethod { None, Eok, Password };

// "user_id", "tap", "autc", "ac", "pwd", "lng2" in the service's order;
// empty with no method.
TQuery loginQuery(const QString& clientId, const QString& secret, TLoginMethod method);

// What a login reply says.
struct TLoginReply {
    enum Kind { Refused, Accepted, Unrecognised } kind = Unrecognised;
    QString clientName;  // Accepted: title (when any) name surname
    QString error;       // Refused: the service's error text
};
// A login is accepted only on the service's "result"; an "error" refuses
// it; anything else (a proxy's or a maintenance page) is not a login.
TLoginReply readLoginReply(QStringView reply);

// The filter bar of the turnovers page.
struct TTurnoverFilter {
    QDate from, to;
    bool credits = true, debits = true, fees = true, foreign = true, domestic = true, cards = true,
         ebOrders = true, priority = true, others = true;
    QString ks, vs, ss, counterPrefix, counterNumber, counterBank, currency = QStringLiteral("EUR");
};
// The query of the window's turnover request, in the service's order.
TQuery windowTurnoverQuery(const TTurnoverFilter& filter);

// The texts of the columns 1 to 4 of one turnover's row; lines joined by "#".
using TTurnoverCells = std::array<QString, 4>;
TTurnoverCells turnoverCells(QStringView turnover);

// The part before the first separator and the rest after it; without the
// separator the whole text and an empty rest.
std::pair<QString, QString> SplitCellText(const QString& text, const QString& separator = QStringLiteral("#"));

} // namespace vortel
