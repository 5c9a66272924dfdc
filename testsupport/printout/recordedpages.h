#pragma once
// Reading a laid-out document in the print-out tests: the texts of a page,
// a text looked up on any page.
#include "printout/recordingcanvas.h"

#include <QStringList>
#include <vector>

namespace recordedpages {

QStringList texts(const TRecordedPage& page);
// Every text of every page, page after page.
QStringList texts(const std::vector<TRecordedPage>& pages);

// The page (from 0) and text op of the first text equal to `text` (or
// containing it); page -1 and null when none.
struct Found {
    int page = -1;
    const TRecordedOp* op = nullptr;
};
Found find(const std::vector<TRecordedPage>& pages, const QString& text, bool contains = false);

// Where two pages differ: the first operation or field that is not the
// same, in words; empty when every field of every operation is the same.
QString difference(const TRecordedPage& a, const TRecordedPage& b);

} // namespace recordedpages
