#pragma once
// The bank password in the system keyring (Secret Service or KWallet
// through QtKeychain), never in a file of the program. Where no keyring
// runs, nothing is kept: the banking window asks for the password at login.
//
// A keyring may answer at once, or only once a person has answered its own
// prompt (the password of a keyring made anew, an unlock), which takes as
// long as the person takes. So every request is asynchronous: the program
// goes on (its windows paint and take input) while the keyring asks, the
// request lives until the keyring has answered, and the answer reaches the
// caller on the window thread, and only while the caller's context object
// still lives. After a keyring was found missing (or refused a request) the
// process stops asking it, so that no further prompt comes in this run.
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace keyring {

// What the keyring answered to a request.
enum class Answer {
    Done,      // read, kept or removed
    NotFound,  // nothing is kept for that client ID
    Refused,   // the person cancelled the keyring's prompt, or it denied access
    NoKeyring, // no keyring runs here, or it failed
};

// A keyring to ask: the system's (QtKeychain), or a stand-in a test puts in
// its place. Each request calls its `done` exactly once, at once or later,
// on the window thread.
class Backend {
public:
    virtual ~Backend() = default;
    using ReadDone = std::function<void(Answer answer, const QString& secret)>;
    using Done = std::function<void(Answer answer)>;
    virtual void read(const QString& key, ReadDone done) = 0;
    virtual void write(const QString& key, const QString& secret, Done done) = 0;
    virtual void remove(const QString& key, Done done) = 0;
};

// Asks for the password kept for that client ID: `done` gets it, or an empty
// one when none is kept, the keyring refused or none runs. Nothing is called
// once `context` is gone.
void readBankPassword(const QString& clientId, QObject* context, std::function<void(const QString& password)> done);

// Keeps the password for that client ID (an empty one removes it). `done`,
// when given, gets the keyring's answer, unless `context` is gone by then.
void keepBankPassword(const QString& clientId, const QString& password, QObject* context = nullptr,
                      std::function<void(Answer answer)> done = {});

// What a person who asked for the password to be kept is told when the
// keyring did not take it; empty for an answer that kept it.
QString notKeptMessage(Answer answer);

// Tests and programs without a desktop session switch the keyring off: every
// request is answered at once with NoKeyring.
void setEnabled(bool enabled);
bool isEnabled();

// Puts a keyring in the system's place (tests); null brings the system's
// back. Requests already asked are answered by the keyring they were put to.
void setBackend(std::shared_ptr<Backend> backend);

} // namespace keyring
