#pragma once
// The bank's codes for turnover kinds, order process types, order states and
// transaction types, and their Slovak texts. Texts compare exactly (case and
// blanks count); a text found under two codes gives the lower one.
#include <QString>

namespace vortel {

// The kind of a turnover as the reply gives it (a number as text).
QString TurnoverKindText(const QString& code);
QString ProcessTypeText(int code);
QString OrderStateText(int code);
int OrderStateCode(const QString& text);        // -1 when not in the table
QString TransactionTypeText(int code);
int TransactionTypeCode(const QString& text);   // -1 when not in the table

} // namespace vortel
