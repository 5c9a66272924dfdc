#pragma once
// The program's application object: an error (exception) that an event
// handler lets escape ends in the one handler the main window installs,
// instead of tearing through the toolkit's event delivery.
#include <QApplication>
#include <exception>
#include <functional>

class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

namespace errorguard {

// Receives an error that escaped an event handler; `receiver` is the object
// whose event was being delivered.
using Handler = std::function<void(QObject* receiver, std::exception_ptr error)>;

// The handler for the whole run (an empty one removes it).
void setHandler(Handler handler);
bool hasHandler();

// Runs one delivery: an error it raises goes to the handler (and the
// delivery counts as not handled). Without a handler the error goes on to
// the caller. An error raised while the handler runs is not handed to it
// again but dropped, so that a failing handler cannot loop.
bool deliver(QObject* receiver, const std::function<bool()>& delivery);

} // namespace errorguard
