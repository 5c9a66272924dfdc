/*
 * Reports a finished water computation in two steps: first the optional notice on a shared serial,
 * then the problem lines in the information window.
 */
#include "ypx/meters/waterreport.h"

#include "ypx/app/logform.h"
#include "mesgo/mesgo.h"
#include "ypx/meters/waterrecompute.h"

void showWaterReport(QDialog* logForm, const YpxModel& model, const WaterRecompute& result, bool duplicateNotice)
{
    if (duplicateNotice && result.sharedAt >= 0)
        MyMessage(duplicateSerialCaption(), duplicateSerialText(model, result.shared, result.sharedAt), mesgo::kNotice);
    const QStringList lines = problemLines(model, result.problems);
    auto* log = qobject_cast<TLogForm*>(logForm);
    // Without problems the window keeps its earlier heading and lines. The cast gives null for a
    // missing window or one of another type.
    if (lines.isEmpty() || !log)
        return;
    log->setHeading(problemsHeading());
    log->setLines(lines);
    log->showIfAny();
}
