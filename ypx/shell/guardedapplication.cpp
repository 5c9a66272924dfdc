#include "ypx/shell/guardedapplication.h"

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return errorguard::deliver(receiver, [&]() { return QApplication::notify(receiver, event); });
}
