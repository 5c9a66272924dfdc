#pragma once
// The data of the next association year built from the open year: the
// owners still living in their flats with their heat items, last meter
// readings and last valid prescriptions, and what the administrator chose to
// carry (payments of the new year, the constants, the footer, the last
// billing). The open data are not changed.
#include <QString>
#include <functional>
#include <memory>

class YpxModel;

struct TNewYearOptions {
    int newYear = 0;
    // Payment rows dated in the new year and every 13th-payment row.
    bool payments = true;
    // The carried prescription becomes valid from 1 January of the new year
    // (otherwise it keeps its date).
    bool prescriptionFromJanuary = true;
    bool constants = true;
    bool footer = true;
    // The last billing and its house consumption, as the previous year's.
    bool lastBilling = false;
};

// Called once for every owner, payment account and heat item walked and
// every carried owner of the prescription, billing and water steps.
using TNewYearStep = std::function<void()>;

// The new year's model: its own lists, an association record of the new year
// (payment-symbol masks copied), both payment-text sets of the open year, the
// constants and footer as chosen, and the penalty rules without the owners'
// overrides.
std::unique_ptr<YpxModel> buildNewYearModel(const YpxModel& open, const TNewYearOptions& options,
                                            const TNewYearStep& step = {});

// The progress bar's maximum for the steps above.
int newYearStepCount(const YpxModel& open);

// The name the new year's file is written under: the name typed or chosen,
// with the data file's extension ".ypx" added when it lacks it (without it
// the open dialog would not list the file, nor would a journal follow it),
// when neither it nor its journal exists, else the first free numbered one
// as CompareFileName makes them, free for the data file and its journal
// both, so that the export never writes over a file nor hands a journal
// that is there already to the new data file. An empty name stays empty.
QString freeNewYearName(const QString& typed);
