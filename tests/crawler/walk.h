#pragma once
// The typing walk over a window the crawl found: into each of its fields
// each text of a fixed set is typed key by key, and each road out of the
// field taken in turn (every command button clicked with the mouse, every
// other row of the window's lists clicked, the close box, Esc). After each
// road what the program holds and writes is compared with before:
//   - a text that is no figure of the field's kind changed nothing;
//   - a text refused was refused with a message naming the field (or the
//     text), or a question was asked; it was never replaced by another
//     without a word;
//   - a good figure left by a click elsewhere or by closing was stored or
//     asked about, never dropped; one stored is found in what changed, in
//     a form the program stores numbers in (not only "something changed");
//   - a text refused aloud (the field shows another text, and a message
//     named the field) is judged by what the field shows: the person saw
//     it;
//   - a command that reads nothing typed (Storno, a close let through
//     unsettled) changes nothing;
//   - a field declared to only choose what its window shows drops nothing
//     when left, but what is typed into it changes nothing held either.
#include "crawl.h"
#include "heldstate.h"

#include <QString>
#include <QStringList>

#include "common/text/numberinput.h"

#include <functional>
#include <map>
#include <set>
#include <optional>
#include <utility>
#include <vector>

namespace crawler {

// One thing found wrong: where, what was typed, which road, what happened.
struct Finding {
    QString window;
    QString field;
    QString typed;
    QString road;
    QString what;
    QString line() const;
};

struct WalkOptions {
    // What the program holds and writes now.
    std::function<HeldState()> state;
    // Takes the program back to the example; called with no window open.
    std::function<void()> backToExample;
    // Rows clicked in each list or grid besides the current one.
    int rowsPerList = 2;
    // The numeric fields, and the text fields with texts the data file
    // cannot hold.
    bool numbers = true;
    bool texts = false;
    // Only the figures whose reading hinges on the desktop's locale (a bare
    // figure with a decimal comma or point: "1.250", one decimal too many)
    // and the good figure: the others ("-5", "", a letter after a figure,
    // the text fields' texts) are refused alike on every desktop, and the
    // walk on the Slovak desktop takes them.
    bool localeDependentOnly = false;
    // Only every `parts`-th field, from the `part`-th on, counted over
    // every window walked (a long walk cut into tests run side by side).
    int parts = 1;
    int part = 0;
};

class Walk {
public:
    explicit Walk(WalkOptions options);

    // Walks every field of the window of the kinds the options name.
    void walk(const FoundWindow& window);

    const std::vector<Finding>& findings() const { return findings_; }
    // Roads taken, fields typed into, and what could not be typed into.
    int roadsTaken() const { return roads_; }
    int fieldsWalked() const { return fields_; }
    const QStringList& notWalked() const { return notWalked_; }
    // A good figure or text stored where the walk could not tell whether
    // what was stored is it (a figure stored in a form of its own).
    const QStringList& unverified() const { return unverified_; }
    // Good figures and texts stored and found in what changed.
    int storedFound() const { return storedFound_; }

private:
    struct Road;
    struct Step;
    // False when the window opened earlier is no longer as it opened (see
    // stillAsOpened): the step is taken again in the window opened anew.
    bool step(QWidget& window, const FoundWindow& found, const Step& step, const std::vector<Road>& roads,
              bool firstInOpening);
    // The fields of the window, or only those named.
    std::vector<Step> stepsFor(QWidget& window, const QStringList& onlyFields);
    static bool takeRoad(QWidget& window, const Road& road, bool* cancel);
    // A good figure left by closing, neither stored nor asked about: a
    // finding unless the window opened again shows it in its field (it
    // keeps its texts for the next opening); without that opening, one.
    struct Kept {
        Finding finding;
        QString judged;
    };
    std::optional<Kept> keptForNextOpening_;
    void checkKept(QWidget& window);
    void checkKept(const FoundWindow& notOpened);
    // A good figure or text stored: what changed holds that figure (the
    // data file's number, the text), else the finding or the note.
    void checkStored(const QString& where, const QString& field, const QString& judged, const QString& roadName,
                     const std::optional<numinput::Limits>& limits, const HeldState& before, const HeldState& after,
                     const std::function<void(const QString&)>& find);

    WalkOptions options_;
    std::vector<Finding> findings_;
    QStringList notWalked_;
    QStringList unverified_;
    int storedFound_ = 0;
    int roads_ = 0;
    int fields_ = 0;
    bool changed_ = false;
    // The fields met so far, walked or left to another part.
    int fieldsMet_ = 0;
    // What the window showed, the walked field aside, as the first step of
    // its opening was about to type: a window reused for the next step
    // must still show it.
    QString asOpened_;
    // The roads of the window being walked that change what the program
    // holds with nothing typed.
    // What each such road leaves the program holding.
    std::map<std::size_t, HeldState> changesByItself_;
    // The fields of the window being walked that its preparing hides.
    std::set<QString> hiddenByPreparing_;
    // The fields of the window being walked out of reach in it.
    std::set<QString> unreachable_;
    // The row of each grid column's cell that opens for typing.
    std::map<QString, int> cellRows_;
    // What each field showed once reached, before the typing: a field a
    // later step fills in (the new file's address) holds the program's text
    // there, not the one it held as the window opened.
    std::map<QString, QString> shownWhenReached_;
    // The roads of the window being walked that closed it, taken alone.
    std::vector<bool> closesWindow_;
    // For a road through a command of the field's part (see step): what
    // the window showed as the road was taken with the field's own text,
    // whether the road left it showing that, how often a step had the own
    // text's road taken again before it, and whether that was done in
    // this opening (the step itself comes next).
    std::map<std::pair<QString, std::size_t>, QString> ownBeganWith_;
    std::map<std::pair<QString, std::size_t>, bool> ownLeftAsBegun_;
    std::map<QString, int> ownTakenAgain_;
    bool stepAgain_ = false;
    bool tookOwnAgain_ = false;
    // What a road leaves the program holding with a field's own text
    // typed again, by field and road.
    std::map<std::pair<QString, std::size_t>, HeldState> changesByOwnText_;
};

// What the walk found and could not walk, and how much it walked.
QString walkReport(const Walk& walk);

// The texts typed into a numeric field besides its good figure.
QStringList badFigures();
// The texts typed into a text field: one longer than it holds, one with
// characters the data file cannot hold.
QStringList badTexts(int maxLength);

} // namespace crawler
