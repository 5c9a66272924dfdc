/*
 * Runs the base class's whole delivery, settling included, inside errorguard::deliver and returns
 * its result.
 */
#include "ypx/shell/guardedapplication.h"

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : mesgo::TSettlingApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return errorguard::deliver(receiver, [&]() { return mesgo::TSettlingApplication::notify(receiver, event); });
}
