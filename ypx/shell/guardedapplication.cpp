#include "ypx/shell/guardedapplication.h"

namespace errorguard {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
bool handling = false;
} // namespace

void setHandler(Handler h)
{
    handler() = std::move(h);
}

bool hasHandler()
{
    return bool(handler());
}

bool deliver(QObject* receiver, const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (...) {
        if (!handler())
            throw;
        if (handling)
            return false;
        handling = true;
        try {
            handler()(receiver, std::current_exception());
        } catch (...) {
        }
        handling = false;
        return false;
    }
}

} // namespace errorguard

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return errorguard::deliver(receiver, [&]() { return QApplication::notify(receiver, event); });
}
