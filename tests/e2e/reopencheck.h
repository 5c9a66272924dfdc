#pragma once
// What an administrator sees of an association's data that the program
// works out rather than reads as stored, gathered from a model without a
// window: every owner's prescribed months, his card month by month (sums,
// differences and which of them are drawn red), the side bar, the account
// overview, his late-payment cases and their total, his water billing rows
// and the totals of his prescriptions; the house's floor areas, its water
// rows and the advances the house is prescribed over the year. A model is
// compared with the same data written by the data-file writer and read back
// as an opening reads it.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class YpxModel;

namespace road {

// Each figure under a name that says whose it is and where it shows
// ("Novák 01-000001-001: karta, marec: Rozdiel"); owners are named by their
// ID, so the order of the owner list does not matter.
using Figures = std::map<QString, QString>;
Figures derivedFigures(const YpxModel& model);
// The name of the owner's figures.
QString ownerTitle(const YpxModel& model, int ownerIndex);
// A difference as the figures write one drawn red.
QString drawnRed(const QString& text, bool red);

// The model written to a file in the folder by the data-file writer and
// opened again as the program opens a stored file, on the same day.
std::unique_ptr<YpxModel> savedAndReopened(YpxModel& model, const QString& folder);

// One line for every figure that differs or that only one side has:
// "figure: shown …, after reopening …".
QStringList differences(const Figures& shown, const Figures& reopened);

} // namespace road
