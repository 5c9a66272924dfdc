#pragma once
// The journal's handler of errors that escape an event handler of its
// window or dialogs. The trace goes to "pde.rpt" in the per-user data
// folder and the error report is shown, from which the report can also be
// passed on to the maker (through the proxy of the program's settings). The
// user either goes on, or has the journal in memory saved as a rescue copy
// beside the journal file ("ZACHRANENE_<name>.acc"), the program's own
// rescue copy saved as the program's handler saves it, and the program
// ended.
#include "common/platform/errorguard.h"

#include <QString>
#include <exception>

class QObject;

namespace kasor {

// Where the report goes.
QString reportPath();

void DennikExceptionHandler(QObject* sender, std::exception_ptr error);

// Installs the handler for its lifetime: the journal window keeps one while
// it is open.
class JournalErrorGuard {
public:
    JournalErrorGuard();

private:
    errorguard::ScopedHandler handler_;
};

} // namespace kasor
