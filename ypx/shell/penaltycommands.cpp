// The account overview and the penalty details of the selected owner: the
// penalty library's two windows, shown over the main window.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/mainform.h"
#include "ypx/shell/shellwidgets.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/model/penaltyrecords.h"
#include "penvo/ui/penvowindows.h"

#include <QLabel>
#include <QToolButton>
#include <memory>

namespace {

bool ownerChosen(TMainForm& window)
{
    const int i = window.selectedOwner();
    return window.model().NajomniciList.Count() > 0 && i >= 0 && i < window.model().NajomniciList.Count();
}

void showAccountOverview(TMainForm& window)
{
    if (!ownerChosen(window))
        return;
    YpxModel& m = window.model();
    PlPrehlad(&window, window.selectedOwner(), &m.NajomniciList, &m.PlatbyList, &m.VyuctovaniaList, m.ypx,
              &window.setup(), m.plText);
}

void showPenaltyDetails(TMainForm& window)
{
    if (!ownerChosen(window))
        return;
    YpxModel& m = window.model();
    if (!m.omeskList)
        m.omeskList = std::make_shared<TOmeskList>();
    if (!m.omesk)
        m.omesk = std::make_shared<TPoplatkyOmesk>();
    // The window takes its texts as arguments; the bundle's sets stay at
    // their defaults and it names no folder.
    TDataFile bundle = m.bundle();
    bundle.plText = TPlText();
    bundle.plText2 = TPlText();
    if (auto* name = window.findChild<QLabel*>(QStringLiteral("LMenoYpx")))
        bundle.nazovYpx = name->text();
    OmeskPrehlad(&window, window.selectedOwner(), bundle, *m.omeskList, *m.omesk, &window.setup(), m.ypx, m.plText,
                 m.plText2);
}

bool penaltyButtonEnabled(TMainForm& window)
{
    auto* button = window.findChild<QToolButton*>(QStringLiteral("ToolButton24"));
    return button && button->isEnabled();
}

} // namespace

void mainform::connectPenaltyCommands(TMainForm& window)
{
    mainform::onReadingCommand(window, QStringLiteral("Prehadtu1"), [&window]() { showAccountOverview(window); });
    mainform::onReadingCommand(window, QStringLiteral("ToolButton15"), [&window]() { showAccountOverview(window); });
    // The discounts given in the details change the fees the card shows.
    mainform::onDataCommand(window, QStringLiteral("ToolButton24"), [&window]() { showPenaltyDetails(window); });
    // The menu entry follows the tool button's state.
    mainform::onDataCommand(window, QStringLiteral("Poplatkyzomekania1"), [&window]() {
        if (penaltyButtonEnabled(window))
            showPenaltyDetails(window);
    });
    mainform::onDataLink(window, window.findChild<TLinkLabel*>(QStringLiteral("Label39")),
                         [&window]() { showPenaltyDetails(window); });
}
