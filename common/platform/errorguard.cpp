/*
 * Runs event deliveries inside a catch-all and passes an escaped exception to the handler in
 * force, the innermost scoped one before the run's own. It also keeps the program's rescue
 * actions, which a handler can call before ending the program. All state is static and nothing
 * here locks, so the calls belong on one thread.
 */
#include "common/platform/errorguard.h"

#include <QCoreApplication>
#include <vector>

namespace errorguard {

namespace {
Handler& runHandler()
{
    static Handler h;
    return h;
}
std::vector<Handler>& scopedHandlers()
{
    static std::vector<Handler> handlers;
    return handlers;
}
ProgramRescue& programRescue()
{
    static ProgramRescue rescue;
    return rescue;
}
bool handling = false;

const Handler* currentHandler()
{
    if (!scopedHandlers().empty())
        return &scopedHandlers().back();
    return runHandler() ? &runHandler() : nullptr;
}
} // namespace

void setHandler(Handler h)
{
    runHandler() = std::move(h);
}

bool hasHandler()
{
    return currentHandler() != nullptr;
}

ScopedHandler::ScopedHandler(Handler handler)
{
    scopedHandlers().push_back(std::move(handler));
}

ScopedHandler::~ScopedHandler()
{
    // Removes the last entry, whichever it is, so these objects must be destroyed in the reverse
    // order of their creation, as nested scopes do.
    scopedHandlers().pop_back();
}

bool deliver(QObject* receiver, const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (...) {
        const Handler* handler = currentHandler();
        if (!handler)
            throw;
        // Reached when the running handler itself causes deliveries, for instance through a
        // dialog's event loop, and one of them throws.
        if (handling)
            return false;
        handling = true;
        // A copy: the handler may end the window that installed it.
        const Handler h = *handler;
        try {
            h(receiver, std::current_exception());
        } catch (...) {
        }
        handling = false;
        return false;
    }
}

void setProgramRescue(ProgramRescue rescue)
{
    programRescue() = std::move(rescue);
}

bool saveProgramRescueCopy()
{
    const ProgramRescue& r = programRescue();
    if (!r.saveRescueCopy)
        return false;
    try {
        return r.saveRescueCopy();
    } catch (...) {
        return false;
    }
}

void endProgram()
{
    const ProgramRescue& r = programRescue();
    if (r.endProgram)
        r.endProgram();
    else
        QCoreApplication::exit(0);
}

} // namespace errorguard
