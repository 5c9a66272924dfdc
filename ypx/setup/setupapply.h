#pragma once
// "Použiť" of the association settings: the pages' values go back into the
// association, the payment and penalty texts, the penalty settings and the
// program settings; payment texts are renamed in the recorded payments on
// request, penalties computed again, the amounts converted to the new main
// currency on request, and the address book replaced.
#include "ypx/app/journalconversion.h"

#include <QString>
#include <functional>
#include <vector>

class TYpx;
class YpxModel;
struct TProgSetup;
struct TYpxSetupValues;

namespace currencyconversion {
class Log;
}

struct SetupApplyEnv {
    // The conversion's report; shown by showLog once it is complete.
    currencyconversion::Log* log = nullptr;
    std::function<void()> prepareLog;
    std::function<void()> showLog;
    // The main window's data-year label.
    std::function<void(const QString&)> showDataYear;
    // The journal converts with the data file: it is handed the converted
    // association and the payments as converted, and converts when the data
    // file is saved; true when it waits for that (conversions that cancel
    // out leave it nothing to do). Empty when the journal library is not
    // bound.
    std::function<bool(const TYpx&, const std::vector<TConvertedPayment>&)> convertJournalOnSave;
    // Keeps a changed bank-service login (name, password) in the keyring.
    std::function<void(const QString&, const QString&)> keepBankLogin;
    // Whether the keyring did not take the password last handed over for
    // that login: it is handed over again, changed or not.
    std::function<bool(const QString&)> bankPasswordNotKept;
};

// Why the values cannot be stored (shown to the administrator); empty when
// they can.
QString setupRefusal(const YpxModel& model, const TYpxSetupValues& values);

// Stores the values (the caller has checked setupRefusal). Questions and
// notices go through MyMessage. True when the amounts were converted.
bool applySetupValues(YpxModel& model, TProgSetup& setup, const TYpxSetupValues& values, SetupApplyEnv& env);

// A currency conversion is possible only between two different currencies.
bool conversionOffered(int storedMainCurrency, int chosenMainCurrency);
