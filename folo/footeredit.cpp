/*
 * Carries a footer's lines from TFolo into six string lists and back, and holds the menu of field
 * codes with the text functions that insert and preview them. A table of member pointers indexed
 * by Section lets reading and storing run as plain loops. An edit goes through sectionsOf, a
 * change to the lists, then store; the text functions do not touch the footer.
 */
#include "folo/footeredit.h"

#include "folo/fieldcodes.h"
#include "folo/tfolo.h"

#include <algorithm>

namespace footeredit {

namespace {

struct SectionAccess {
    std::vector<QString> TFolo::*lines;
    void (TFolo::*clear)();
    void (TFolo::*add)(const QString&);
};

// The rows must stand in the order of the Section enum, which indexes them. Two swapped rows would
// still compile, but would read and write each other's sections.
const std::array<SectionAccess, kSections> kAccess = {{
    {&TFolo::leftPLines, &TFolo::ClearLeftP, &TFolo::AddLeftPLine},
    {&TFolo::stredPLines, &TFolo::ClearStredP, &TFolo::AddStredPLine},
    {&TFolo::rightPLines, &TFolo::ClearRightP, &TFolo::AddRightPLine},
    {&TFolo::leftVLines, &TFolo::ClearLeftV, &TFolo::AddLeftVLine},
    {&TFolo::stredVLines, &TFolo::ClearStredV, &TFolo::AddStredVLine},
    {&TFolo::rightVLines, &TFolo::ClearRightV, &TFolo::AddRightVLine},
}};

// The order in which the sections are written, as the data file has them
// from the editor: left P, left V, centre P, centre V, right P, right V.
constexpr std::array<Section, kSections> kStoreOrder = {LeftP, LeftV, StredP, StredV, RightP, RightV};

// Replaces the first occurrence only and leaves a line without the code as it is.
void replaceOnce(QString& line, const QString& code, const QString& value)
{
    const qsizetype at = line.indexOf(code);
    if (at >= 0)
        line.replace(at, code.size(), value);
}

} // namespace

Sections sectionsOf(const TFolo& footer)
{
    Sections sections;
    for (int s = 0; s < kSections; ++s)
        for (const QString& line : footer.*(kAccess[std::size_t(s)].lines))
            sections[std::size_t(s)] << line;
    return sections;
}

void store(TFolo& footer, const Sections& sections, int ciaraP, int ciaraV)
{
    for (Section s : kStoreOrder) {
        const SectionAccess& a = kAccess[std::size_t(s)];
        (footer.*a.clear)();
        const QStringList& lines = sections[std::size_t(s)];
        // The count is fixed, so a section holding just "R" is stored as "R" and an empty line,
        // and a third line is left out. The clear above must come first, because add appends.
        for (int i = 0; i < kLinesPerSection; ++i)
            (footer.*a.add)(i < lines.size() ? lines.at(i) : QString());
    }
    footer.ciaraP = ciaraP;
    footer.ciaraV = ciaraV;
}

QStringList keepTwoLines(QStringList lines)
{
    while (lines.size() > kLinesPerSection)
        lines.removeLast();
    return lines;
}

const std::array<CodeItem, 15>& codeMenu()
{
    // The table is built on the first call and lives on, so the returned reference stays valid.
    static const std::array<CodeItem, 15> items = {{
        {"X1", "X", folocodes::kStrana, false},
        {"X2", "- X -", "- ##PG -", false},
        {"StranaX1", "Strana - X -", "Strana - ##PG -", false},
        {"StranaX2", "Strana X", "Strana ##PG", false},
        {"Y1", "Y", folocodes::kPocetStran, false},
        {"XY1", "X/Y", "##PG/##CPG", false},
        {"StranaXzY1", "Strana X z Y", "Strana ##PG z ##CPG", false},
        {"N1", "", "", false},
        {"Dtumaktulny1", "Dátum (aktuálny)", folocodes::kAktualnyDatum, false},
        {"DtumvypracovanialenVyt1", "Dátum vypracovania", folocodes::kDatumVypracovania, true},
        {"N2", "", "", false},
        {"Menovlastnkavetkystrany1", "Meno vlastníka (všetky strany)", folocodes::kMeno, false},
        {"Menovlastnka2aaliastrana1", "Meno vlastníka (2. a ďalšia strana)", folocodes::kMeno2, false},
        {"Prevzalprvstrana1", "Prevzal ... (prvá strana)", folocodes::kPrevzalPrvaStrana, false},
        {"Prevzalposlednstrana1", "Prevzal ... (posledná strana)", folocodes::kPrevzal, false},
    }};
    return items;
}

QString insertCode(const QString& text, int position, const QString& code)
{
    // A negative position inserts at the start, and 99 in "ab" becomes 2, the end.
    const int at = std::clamp(position, 0, int(text.size()));
    QString result = text;
    result.insert(at, code);
    return result;
}

QString expandPreview(QString line, const QString& dateText)
{
    // The value itself holds the code for a writing line, which the last replacement below turns
    // into underscores. That replacement must therefore stay after the two that insert this value.
    const QString prevzal = QStringLiteral("Prevzal") + QLatin1String(folocodes::kCiara);
    const QString meno = QStringLiteral("Meno Priezvisko");
    // "##PG" does not match inside "##CPG", where a C follows the two signs, so these two codes
    // may be replaced in either order.
    replaceOnce(line, QLatin1String(folocodes::kStrana), QStringLiteral("1"));
    replaceOnce(line, QLatin1String(folocodes::kPocetStran), QStringLiteral("2"));
    replaceOnce(line, QLatin1String(folocodes::kAktualnyDatum), dateText);
    // Were the shorter code replaced first, it would match the start of "##PREVPODPIS1STR" and
    // leave "1STR" behind in the preview.
    replaceOnce(line, QLatin1String(folocodes::kPrevzalPrvaStrana), prevzal);
    replaceOnce(line, QLatin1String(folocodes::kPrevzal), prevzal);
    replaceOnce(line, QLatin1String(folocodes::kDatumVypracovania), dateText);
    // Only one of the two name codes is replaced in a line, so "##MENO2 a ##MENO" becomes "Meno
    // Priezvisko a ##MENO".
    if (line.contains(QLatin1String(folocodes::kMeno2)))
        replaceOnce(line, QLatin1String(folocodes::kMeno2), meno);
    else
        replaceOnce(line, QLatin1String(folocodes::kMeno), meno);
    replaceOnce(line, QLatin1String(folocodes::kCiara), QStringLiteral("________"));
    return line;
}

} // namespace footeredit
