#pragma once
// Sends an error report to the maker's report service: a check that the
// service is the maker's (its fixed answer), then the report in a POST body.
// Blocks the calling thread for at most the client's time-outs.
#include <QString>
#include <functional>

struct TMakerService;
struct TNetSetup;

namespace reportsender {

enum class Outcome {
    NoService,      // no address set: nothing was sent
    NotConnected,   // the check could not reach the service
    WrongService,   // the check's answer was not the maker's
    Sent,           // the service answered "OK"
    Refused,        // the send was answered with anything but "OK"
    SendFailed,     // the send could not reach the service
};

struct Result {
    Outcome outcome = Outcome::NoService;
    QString error;  // the transport's failure, without the address
};

// `progress` is told "connecting" (before the check) and "sending".
enum class Step { Connecting, Sending };
Result send(const TMakerService& service, const TNetSetup& net, const QString& email, const QString& message,
            const std::function<void(Step)>& progress = {});

} // namespace reportsender
