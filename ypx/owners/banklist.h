#pragma once
// The banks offered in the owner windows, each entry the four-digit bank
// code, " - " and the bank's name, the last entry a single blank.
#include <QStringList>

const QStringList& bankList();
// The bank code of an entry or a typed text: its first four characters.
QString kodBankyZTextu(const QString& text);
