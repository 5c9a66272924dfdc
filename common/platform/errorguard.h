#pragma once
// Where an error (exception) that an event handler lets escape ends: the
// program's application object hands every delivery to `deliver`, which
// passes an escaped error to one handler instead of letting it tear through
// the toolkit's event delivery. The program installs its handler for the
// whole run; a library window that has its own (the journal) installs it for
// as long as it is open, and it takes precedence meanwhile.
//
// A library's handler that ends the program asks the program first to save
// its own rescue copy, so that "save and close" never drops the program's
// data: the program registers that action and how it ends.
#include <exception>
#include <functional>

class QObject;

namespace errorguard {

// Receives an error that escaped an event handler; `receiver` is the object
// whose event was being delivered.
using Handler = std::function<void(QObject* receiver, std::exception_ptr error)>;

// The handler for the whole run (an empty one removes it).
void setHandler(Handler handler);
bool hasHandler();

// A handler that takes precedence over the run's handler while it lives;
// the innermost one wins.
class ScopedHandler {
public:
    explicit ScopedHandler(Handler handler);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;
};

// Runs one delivery: an error it raises goes to the handler (and the
// delivery counts as not handled). Without a handler the error goes on to
// the caller. An error raised while the handler runs is not handed to it
// again but dropped, so that a failing handler cannot loop.
bool deliver(QObject* receiver, const std::function<bool()>& delivery);

// The program's rescue: saving its open data as a rescue copy (true when
// written, or when there was nothing to save), and ending the program
// without its closing questions.
struct ProgramRescue {
    std::function<bool()> saveRescueCopy;
    std::function<void()> endProgram;
};
void setProgramRescue(ProgramRescue rescue);
// False when no rescue is registered or it failed.
bool saveProgramRescueCopy();
// The registered end, else the application's event loops are left.
void endProgram();

} // namespace errorguard
