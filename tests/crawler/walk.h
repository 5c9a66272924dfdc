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
//     asked about, never dropped.
#include "crawl.h"
#include "heldstate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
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

private:
    struct Road;
    struct Step;
    void step(QWidget& window, const FoundWindow& found, const Step& step, const std::vector<Road>& roads);
    std::vector<Step> stepsFor(QWidget& window);
    static bool takeRoad(QWidget& window, const Road& road, bool* cancel);

    WalkOptions options_;
    std::vector<Finding> findings_;
    QStringList notWalked_;
    int roads_ = 0;
    int fields_ = 0;
    bool changed_ = false;
    // The roads of the window being walked that change what the program
    // holds with nothing typed.
    // What each such road leaves the program holding.
    std::map<std::size_t, HeldState> changesByItself_;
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
