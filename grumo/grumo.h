#pragma once
// The error-report library: the dialog shown after an error that escaped a
// command, from which the report is sent to the maker, e-mailed or saved.
#include <QString>
#include <exception>

class QObject;
struct TNetSetup;

#define GRUMO_EXPORT extern "C" __attribute__((visibility("default")))

// Shows the error report for `error`, raised while `sender` handled an event,
// with the trace of the last steps from `reportFile` and the version line.
// Returns 3 for "Uložiť údaje a zatvoriť program", 5 for "Ignorovať chybu"
// and 2 when the dialog was closed any other way.
GRUMO_EXPORT int ExceptionMsg(QObject* sender, const QString& reportFile, const QString& versionLine,
                              const std::exception_ptr& error, TNetSetup& net);
