#pragma once
// Small operations over the global lists that several windows share.
#include "common/model/modellists.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

// Removes every prescription of the owner at selIndex (nothing for -1).
void DelSelectPredpis(int selIndex, const NajomnikList* owners, PredpisList* prescriptions);
// Removes the owner's billings of the house consumption dates, then every
// house consumption record whose date no billing has any more.
void DelSelectVyuct(int selIndex, const NajomnikList* owners, PredpisList* billings, SpDomuList_t* houseConsumption);
// Removes the water items whose owner no longer exists; house items stay.
void DelVodaBezNaj(VodaList_t* waterItems, const NajomnikList* owners);

// Renames a payment purpose in every payment row, or in every 13th-payment row.
void ZmenTextPlatieb(const QString& oldText, const QString& newText, PlatbaList* payments);
void ZmenText13Platieb(const QString& oldText, const QString& newText, PlatbaList* payments);

// Whether the account at ownerIndex has a payment of that amount (to the
// cent) on that day.
bool ExistPlatba(int ownerIndex, double date, double amount, const PlatbaList* payments);

// The owner whose ID text is "000123-007" or "000123-7"; -1 none.
int getNajIndexByID(const QString& idText, const NajomnikList* owners);

// The house's total areas {CP, UP} of the owners living there on the
// reference day of the year (today, brought into the year).
std::pair<float, float> CountPlochaDomu(const NajomnikList* owners, int year);

// The name itself when no such file exists, else the first free "name N.ext".
QString CompareFileName(const QString& fileName);
// The same numbering, with what makes a name taken said by the caller (a
// data file's name is taken also by its journal).
QString CompareFileName(const QString& fileName, const std::function<bool(const QString&)>& taken);

// Cuts the blank at position length-1 of a text read from a data file and
// the blanks directly before it. Never touches bytes outside the text.
QByteArray& TrimRightBuf(QByteArray& text, int length);
