/*
 * Fills and empties the footer's line lists through two shared helpers, so the length limit and
 * the matching counts are handled in one place.
 */
#include "folo/tfolo.h"

namespace {

// A footer line is a short string in the data file: 255 characters at most.
constexpr int kMaxLine = 255;

void append(std::vector<QString>& lines, int32_t& count, const QString& line)
{
    // A 300-character line keeps its first 255 characters; a shorter or empty one is stored whole.
    lines.push_back(line.left(kMaxLine));
    count = int32_t(lines.size());
}

void clear(std::vector<QString>& lines, int32_t& count)
{
    lines.clear();
    // clear() alone would keep the list's capacity; this asks for the memory back too.
    lines.shrink_to_fit();
    count = 0;
}

} // namespace

TFolo::~TFolo()
{
    ClearLeftP();
    ClearLeftV();
    ClearStredP();
    ClearStredV();
    ClearRightP();
    ClearRightV();
}

// Each call must pair a list with its own section's count; a mixed-up pair would still compile.
void TFolo::AddLeftPLine(const QString& line) { append(leftPLines, leftPCount, line); }
void TFolo::AddLeftVLine(const QString& line) { append(leftVLines, leftVCount, line); }
void TFolo::AddStredPLine(const QString& line) { append(stredPLines, stredPCount, line); }
void TFolo::AddStredVLine(const QString& line) { append(stredVLines, stredVCount, line); }
void TFolo::AddRightPLine(const QString& line) { append(rightPLines, rightPCount, line); }
void TFolo::AddRightVLine(const QString& line) { append(rightVLines, rightVCount, line); }

void TFolo::ClearLeftP() { clear(leftPLines, leftPCount); }
void TFolo::ClearLeftV() { clear(leftVLines, leftVCount); }
void TFolo::ClearStredP() { clear(stredPLines, stredPCount); }
void TFolo::ClearStredV() { clear(stredVLines, stredVCount); }
void TFolo::ClearRightP() { clear(rightPLines, rightPCount); }
void TFolo::ClearRightV() { clear(rightVLines, rightVCount); }
