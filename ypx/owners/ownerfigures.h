#pragma once
// What the owner windows' typed figures hold, one description for the new
// owner's pages, the editor and the change of owner alike: persons and the
// floor whole, areas in square metres with the three decimals they are shown
// with (a person may write "m2" after them), the ownership share with six.
#include "common/text/numberinput.h"

#include <QString>

class QWidget;

namespace mesgo {
class TNumberField;
}

namespace ownerfigures {

// "Počet osôb v byte": a whole number of 0 or more, required.
numinput::Limits persons();
// "Číslo bytu", "Číslo vchodu": whole, 0 or more, at most three digits.
numinput::Limits flatOrEntrance();
// The change of owner's "Číslo bytu": the spin edit's 1 to 9999.
numinput::Limits changedFlat();
// "Podlažie": whole, below ground too; an empty field is the ground floor.
numinput::Limits floor();
// "Celková plocha (CP)", "Úžitková plocha (UP)"; empty is no area (0).
numinput::Limits area();
// "Vlastnícky podiel (VP)"; empty is no share (0).
numinput::Limits share();
// A water meter's first state on the new owner's page.
numinput::Limits meterStart();

// A field that reads its figure with `limits` and names itself `fieldName`
// in its refusals.
mesgo::TNumberField* field(QWidget* parent, const QString& objectName, const QString& fieldName,
                           const numinput::Limits& limits, int maxLength = 40);

} // namespace ownerfigures
