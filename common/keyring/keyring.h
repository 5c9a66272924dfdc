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
// still lives.
//
// A keyring found missing is asked no more in this run. One whose prompt
// was cancelled, or that refused or failed a request, gets no further
// request of the program's own in this run (no prompt the person did not
// ask for): those are answered at once with the reason it gave. A request
// the person made (a password applied in the settings) is put to it again,
// and once it keeps one, the program's own requests go to it again too.
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace keyring {

// What the keyring answered to a request.
enum class Answer {
    Done,      // read, kept or removed
    NotFound,  // nothing is kept for that client ID
    Cancelled, // the person cancelled the keyring's own prompt
    Refused,   // the keyring denied access
    Failed,    // a keyring runs but did not do what was asked
    NoKeyring, // no keyring runs here
};

// Who wants a password kept: the person, who applied it and may answer the
// keyring's prompt, or the program on its own.
enum class AskedBy { Program, Person };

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
// one when none is kept, the keyring refused or none runs. A password handed
// over in this run that the keyring did not take (or with no keyring) is
// held until the program ends and given at once. Nothing is called once
// `context` is gone.
void readBankPassword(const QString& clientId, QObject* context, std::function<void(const QString& password)> done);

// Keeps the password for that client ID (an empty one removes it). `done`,
// when given, gets the keyring's answer, unless `context` is gone by then.
void keepBankPassword(const QString& clientId, const QString& password, AskedBy askedBy, QObject* context = nullptr,
                      std::function<void(Answer answer)> done = {});

// True while the password last handed over for that client ID was not taken
// by a keyring that runs (its prompt cancelled, access refused, a failure):
// the person's next request for that login is worth putting to it again.
bool passwordNotKept(const QString& clientId);

// What a person who asked for the password to be kept is told when the
// keyring did not take it; empty for an answer that kept it.
QString notKeptMessage(Answer answer);

// What a person is told when the password an older data file held was
// handed to the keyring on opening and not taken (the file is saved without
// it); empty for an answer that kept it.
QString fileNotKeptMessage(Answer answer);

// Tests and programs without a desktop session switch the keyring off: every
// request is answered at once with NoKeyring. Either switch drops the
// passwords held; switching it on also forgets what it answered before.
void setEnabled(bool enabled);
bool isEnabled();

// Puts a keyring in the system's place (tests); null brings the system's
// back. Requests already asked are answered by the keyring they were put to.
void setBackend(std::shared_ptr<Backend> backend);

} // namespace keyring
