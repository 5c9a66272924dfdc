#pragma once
// The example association without its owners: what an administrator has
// before his first owner, when the new owner's window starts as the
// new-file wizard (the association's name, the two addresses, the data
// year). Made from the example by the program's own data-file writer.
#include <QString>

namespace road {
class Program;
}

namespace crawler {

struct FoundWindow;

// Writes the example in `folder` (copied there afresh) without its owners
// and opens it in the program, as the administrator opens a file.
void openOwnerless(road::Program& program, const QString& folder);

// Narrows a window to the fields its opening and its "Ďalej" steps show:
// on the example without owners the shard is there for the new-file
// steps; the window's other pages are walked on the example with owners.
void keepFieldsOfSteps(FoundWindow& window);

} // namespace crawler
