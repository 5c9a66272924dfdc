#pragma once
// What the program holds and writes, to compare before and after a road:
// the association's data as the program's own data-file writer writes it,
// every file in the walk's folders (the data file and its journal as
// stored, the settings, the banking window's offline list, what was printed
// or exported), and what the stand-in bank was sent. The bytes are kept
// whole, so that a figure typed can be looked for in what was stored.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class YpxModel;

namespace crawler {

struct HeldState {
    QByteArray model;
    // Each file of the folders by its name (relative to its folder, after
    // the folder's place in the list).
    std::map<QString, QByteArray> files;
    // What the stand-in bank holds of what it was sent (orders received,
    // signed, cancelled, batches confirmed); empty without a bank.
    QByteArray bank;
    bool operator==(const HeldState&) const = default;
};

HeldState heldState(YpxModel& model, const QStringList& folders, const QByteArray& bank = {});

// What differs: "údaje spoločenstva", "súbory: pod-hajom.acc", "banka".
QString whatDiffers(const HeldState& before, const HeldState& after);

// Whether what changed from `before` to `after` holds the figure in a form
// the program stores numbers in: the data file's binary double, float or
// whole int32, or a text ("12,5", "12.5", "12.50") in a text file or the
// bank's orders. Yes when some form of it occurs more often after than
// before.
enum class Stored { Figure, OtherFigure, NotFound };
// OtherFigure: the figure is not found, but what a store that rounds or
// cuts it to whole units would hold instead (12 or 13 for 12,5) is.
Stored storedFigure(const HeldState& before, const HeldState& after, double figure, int decimals);
// The same for a text, as code page 1250 bytes (the data file's and the
// settings' encoding); nullopt when the text has characters the code page
// lacks (it cannot be looked for).
std::optional<bool> storedText(const HeldState& before, const HeldState& after, const QString& text);

} // namespace crawler
