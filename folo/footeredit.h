#pragma once
// Editing the footer: its six sections as two-line texts, the field codes
// the editor offers, the insertion of a code into a line and the preview of
// a line with sample values in place of the codes.
#include <QString>
#include <QStringList>
#include <array>

class TFolo;

namespace footeredit {

// The sections in the editor's order: prescription left, centre, right
// (numbers 1 to 3), then billing left, centre, right (4 to 6).
enum Section { LeftP, StredP, RightP, LeftV, StredV, RightV };
inline constexpr int kSections = 6;
inline constexpr int kLinesPerSection = 2;
using Sections = std::array<QStringList, kSections>;

Sections sectionsOf(const TFolo& footer);
// Each section becomes exactly its first two lines (a missing line is
// stored empty); the separator styles are set.
void store(TFolo& footer, const Sections& sections, int ciaraP, int ciaraV);

// A section holds two lines: what comes after them is dropped.
QStringList keepTwoLines(QStringList lines);

// One entry of the field-code menu; an empty code is a separator.
struct CodeItem {
    const char* objectName;
    const char* caption;
    const char* code;
    bool billingOnly; // offered only in the billing sections
};
const std::array<CodeItem, 15>& codeMenu();

// The text with the code inserted at the position (characters from the
// start, a line break counting one); a position past the end appends.
QString insertCode(const QString& text, int position, const QString& code);

// The line as the preview shows it: page 1 of 2, the given date for both
// dates, "Prevzal" with a writing line, "Meno Priezvisko" for the owner.
// Each code is replaced once, the longer codes before those they begin with.
QString expandPreview(QString line, const QString& dateText);

} // namespace footeredit
