#pragma once
// The program's application object: an error (exception) that an event
// handler lets escape ends in the handler of errorguard (the main window's,
// or the open journal's), instead of tearing through the toolkit's event
// delivery. Every command a person gives settles its window first
// (mesgo/commandgate.h).
#include "common/platform/errorguard.h"
#include "mesgo/commandgate.h"

class TGuardedApplication : public mesgo::TSettlingApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
