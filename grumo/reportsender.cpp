/*
 * Sends the report in two requests through one client: a GET whose body must equal the service's
 * fixed answer, then a POST with the report. Each failure returns at once with its own outcome, so
 * nothing is posted before the check has matched.
 */
#include "grumo/reportsender.h"

#include "grumo/errorreport.h"

#include "common/makerservice/httpsfetch.h"
#include "common/makerservice/makerservice.h"

namespace reportsender {

namespace {
const QString kPath = QStringLiteral("/lib/bugReport/sendBug.php");
}

Result send(const TMakerService& service, const TNetSetup& net, const QString& email, const QString& message,
            const std::function<void(Step)>& progress)
{
    // Starts as NoService, so the return just below needs no assignment.
    Result result;
    if (!service.hasService())
        return result;
    if (progress)
        progress(Step::Connecting);
    THttpsFetch client(net);
    const TFetchResult check = client.get(service.url(kPath + QStringLiteral("?bugStep=fver2008")));
    if (!check.ok) {
        result.outcome = Outcome::NotConnected;
        result.error = check.error;
        return result;
    }
    // The whole body, exactly: a line end after it is another answer.
    if (QString::fromUtf8(check.body) != service.reportAnswer) {
        result.outcome = Outcome::WrongService;
        return result;
    }
    if (progress)
        progress(Step::Sending);
    const TFetchResult sent = client.post(service.url(kPath), errorreport::sendBody(email, message),
                                          "application/x-www-form-urlencoded; charset=UTF-8");
    if (!sent.ok) {
        result.outcome = Outcome::SendFailed;
        result.error = sent.error;
        return result;
    }
    // The comparison is exact: "OK" followed by a line end counts as Refused.
    result.outcome = sent.body == "OK" ? Outcome::Sent : Outcome::Refused;
    return result;
}

} // namespace reportsender
