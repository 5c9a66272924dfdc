/*
 * Builds an RTF document as one byte string and saves it under a name not yet taken. The string
 * grows strictly in order: font, colour and style tables first, since the later control words
 * refer to them by number, then the paper and page header, then the table rows page by page. A row
 * is its definition with one \cellx per cell, then the same number of cells, then \row; the
 * helpers each add a part of that sequence. The export overloads all end in the one taking a list
 * and a folder, which picks the name before it renders.
 */
#include "vortel/offlinertf.h"

#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/text/cp1250.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "vortel/offlinelistfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vortel {

namespace {

// Page breaks are written explicitly after this many orders, two rows each, and the page total in
// the header is computed from it. A number too large for the paper would spill the table onto
// pages the total doesn't count.
constexpr int kOrdersPerPage = 11;
// In twips, as all the measures here: the paper width less both side margins, 16837 - 850 - 850 =
// 15137.
constexpr int kTableRight = 15137;
// Right edges counted from the table's left, not widths: the second column is 1943 - 853 = 1090
// wide. The edges must ascend, and their count must match kColumnHeadings and the cells dataRow
// writes.
constexpr int kColumnRight[13] = {853, 1943, 3224, 4817, 5799, 6651, 7503, 8357, 11777, 12618, 13458, 14298, kTableRight};
// The most documents one minute can take before the export gives up.
constexpr int kMaxCounter = 999;

const char* const kCrlf = "\r\n";

const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1051\\deflangfe1051 ";

const char* const kFontTable =
    "{\\fonttbl "
    "{\\f0\\froman\\fprq2\\fcharset238 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset238 Times New Roman;}"
    "{\\f2\\fswiss\\fprq2\\fcharset238 Arial;}{\\f3\\fswiss\\fprq2\\fcharset128 Arial;}"
    "{\\f4\\fswiss\\fprq2\\fcharset128 Tahoma;}{\\f5\\froman\\fprq2\\fcharset238 Times New Roman;}"
    "{\\f6\\fnil\\fprq2\\fcharset238 Lucida Sans Unicode;}{\\f7\\fnil\\fprq2\\fcharset238 MS Mincho;}"
    "{\\f8\\fnil\\fprq0\\fcharset238 Tahoma;}{\\f9\\fnil\\fprq2\\fcharset238 Tahoma;}"
    "}";

// The empty entry before the first semicolon is colour 0, the automatic one. So 1 is the black of
// the borders, 2 the light grey of the page header and 3 the darker grey of the heading rows.
const char* const kColourTable =
    "{\\colortbl; \\red0\\green0\\blue0;\\red230\\green230\\blue230;\\red192\\green192\\blue192;"
    "\\red128\\green128\\blue128;}";

const char* const kStyleSheet =
    "{\\stylesheet "
    "{\\ql \\widctlpar\\f0\\fs24\\lang1029 \\snext0 Normal;}"
    "{\\s19\\ql \\widctlpar\\f0\\fs24\\lang1051 \\sbasedon1 \\snext19 Table Contents;}"
    "{\\s20\\qc \\widctlpar\\b\\i\\f0\\fs24\\lang1051 \\sbasedon19 \\snext20 Table Heading;}"
    "{\\s21\\ql \\widctlpar\\tqc\\tx7568\\tqr\\tx15137\\f0\\fs24 \\sbasedon1 \\snext21 header;}"
    "}";

const char* const kInfo = "{\\info {\\author Ypx Menvor}{\\company Ypx Menvor}{\\vern110}}";

// Shared by the page style and the section; rtfDocument repeats the same size and side margins in
// its document-wide words, so a change of paper must be made in both places.
const char* const kPaper = "\\pgwsxn16837\\pghsxn11905\\marglsxn850\\margrsxn850";

// Already RTF, so it goes to cell() directly: RtfText would double its backslashes. \' takes
// exactly two hex digits, which is why the "AD" after \'3f stays text.
const char* const kTitle = " PREH\\u317\\'3fAD PLATOBN\\u221\\'3fCH PR\\u205\\'3fKAZOV";
const char* const kClientHeading =
    "\\u218\\'3fdaje o klientovi (Meno, adresa, I\\u268\\'3fO, DI\\u268\\'3f, I\\u268\\'3fDPH)";
const char* const kColumnHeadings[13] = {
    "Doklad", "D\\u225\\'3ftum", "Suma", "\\u268\\'3f\\u237\\'3fslo \\u250\\'3f\\u269\\'3ftu", "Banka", "KS", "VS",
    "\\u352\\'3fS", "Spr\\u225\\'3fva", "Zr\\u253\\'3fchl.", "Odvol.", "Opak.", "",
};
const char* const kYes = "\\u193\\'3fno";
const char* const kNo = "Nie";

QByteArray number(qint64 value) { return QByteArray::number(value); }

// A paragraph in a table cell: style 19, font 4 (Tahoma) at 10 pt unless
// told, bold when asked, ended by the cell mark.
QByteArray cell(const QByteArray& text, bool bold, const char* align = "\\ql", const char* font = "\\f4\\fs20")
{
    // \pard and \plain drop the settings of the cell before, so its bold or alignment doesn't
    // carry over; \intbl has to follow, because \pard clears that too.
    QByteArray out = "\\pard\\plain \\s19\\intbl";
    out += align;
    out += ' ';
    out += font;
    // The space ends the control word. Without it the text "123" after \fs20 would be read as
    // \fs20123.
    out += bold ? "\\b " : " ";
    out += text;
    out += "\\cell";
    return out;
}

// Starts a row definition; the caller must add the \cellx edges, the cells and \row. Height 0
// leaves the row to its content, a positive one is a minimum, a negative one is exact: -340 keeps
// a row at 340 twips and cuts off longer text.
QByteArray rowStart(int padding, int height)
{
    QByteArray out = "\\trowd\\trql\\trleft0";
    // For "l" and 55 this gives \trpaddl55\trpaddfl3, where unit 3 means twips.
    for (const char* side : {"l", "r", "t", "b"})
        out += "\\trpadd" + QByteArray(side) + number(padding) + "\\trpaddf" + QByteArray(side) + "3";
    if (height != 0)
        out += "\\trrh" + number(height);
    return out;
}

// The page header's row: three light grey cells, vertically centred.
QByteArray pageHeaderRow(const QByteArray& date, const QByteArray& pageCell)
{
    QByteArray out = rowStart(0, 0);
    for (int right : {5045, 10091, kTableRight})
        out += "\\clvertalc\\clcbpat2\\cellx" + number(right);
    out += kCrlf;
    out += cell(kTitle, true, "\\ql", "\\f3\\fs21");
    out += cell(date, true, "\\qc", "\\f3\\fs21");
    out += cell(pageCell, true, "\\qr", "\\f4\\fs20");
    out += "\\row";
    out += kCrlf;
    // A paragraph outside the table closes it within the header.
    out += "\\pard\\plain \\s21\\par";
    return out;
}

// The reader works out the page number, and the 1 is only the stored result until it does. The
// total after the slash is plain text the caller adds.
QByteArray pageField() { return "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}} / "; }

// The full-width heading row: grey, a bottom line 20 wide.
QByteArray headingRowDefinition()
{
    // Only the definition: rtfDocument adds the cell and \row, so this must come right before the
    // first cell of every page.
    return rowStart(55, 0) + "\\clbrdrb\\brdrs\\brdrw20\\brdrcf1\\clcbpat3\\cellx" + number(kTableRight) + kCrlf;
}

QByteArray columnHeaderRow()
{
    QByteArray out = rowStart(55, 283);
    for (int right : kColumnRight)
        out += "\\clcbpat3\\cellx" + number(right);
    out += kCrlf;
    for (const char* heading : kColumnHeadings)
        out += cell(heading, true);
    out += "\\row";
    out += kCrlf;
    return out;
}

QByteArray clientRow(const TPlatbaData& order)
{
    QByteArray out = rowStart(55, -340) + "\\cellx" + number(kTableRight) + kCrlf;
    out += cell(RtfText(order.Klient), true);
    out += "\\row";
    out += kCrlf;
    return out;
}

// The same rule as in the bank query: a value other than 1 counts as no.
QByteArray flag(uint8_t value) { return value == 1 ? kYes : kNo; }

QByteArray dataRow(const TPlatbaData& order, const QLocale& locale)
{
    const QByteArray line = "\\brdrs\\brdrw1\\brdrcf1";
    QByteArray out = rowStart(55, -340);
    for (int right : kColumnRight) {
        // Border words apply to the next \cellx, so they come before it. Each cell's left line
        // also serves as its neighbour's right one; only the last column needs its own.
        out += "\\clbrdrt" + line + "\\clbrdrl" + line + "\\clbrdrb" + line;
        if (right == kTableRight)
            out += "\\clbrdrr" + line;
        out += "\\cellx" + number(right);
    }
    out += kCrlf;
    // The dash is written only when there is a prefix, so an account without one doesn't start
    // with "-".
    const QByteArray account = order.Predcislo.isEmpty() ? RtfText(order.Cislo)
                                                         : RtfText(order.Predcislo) + "-" + RtfText(order.Cislo);
    const QByteArray amount = RtfText(numfmt::formatFloat(QStringLiteral("0.00"), double(amountCents(order.Suma)) / 100.0, locale)
                                      + QLatin1Char(' ') + order.Mena);
    out += cell("{\\*\\bkmkstart DDE_LINK2}" + RtfText(order.Doklad), false);
    out += cell(RtfText(order.DatumValuty), false);
    out += cell(amount, true);
    out += cell(account, false);
    out += cell(RtfText(order.KodBanky), false);
    out += cell(RtfText(order.KS), false);
    out += cell(RtfText(order.VS), false);
    out += cell(RtfText(order.SS), false);
    out += cell(RtfText(order.Poznamka), false);
    out += cell(flag(order.ZrPr) + "\\par\\par", false);
    out += cell(flag(order.Odvol), false);
    out += cell(flag(order.Opak), false);
    // The number of days is shown only for a repeated order; otherwise a dash hides whatever
    // number is stored.
    out += cell(order.Opak == 1 ? number(order.OpakDni) : QByteArray("-"), false);
    out += "\\row";
    out += kCrlf;
    return out;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

QByteArray RtfText(const QByteArray& cp1250)
{
    QByteArray out;
    out.reserve(cp1250.size());
    for (const char c : cp1250) {
        // Plain char may be signed, and then a byte such as 0x8A would be negative and fail the
        // comparison with 0x80.
        const auto byte = uchar(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80) {
            // \u takes a signed 16-bit number; every letter of the code page
            // lies below 0x8000.
            out += "\\u" + number(cp1250::toUnicode(byte).unicode()) + "\\'" + QByteArray::number(byte, 16);
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray RtfText(const QString& text) { return RtfText(cp1250::fromUnicode(text)); }

QByteArray rtfDocument(const TOfflineList& list, const QDateTime& time, const QLocale& locale)
{
    // Rounds up: 11 orders give 1 page, 12 give (12 + 10) / 11 = 2, and none give 0, so the page
    // loop doesn't run.
    const int pages = (list.count() + kOrdersPerPage - 1) / kOrdersPerPage;
    QByteArray out;
    out += kHeader;
    out += kCrlf;
    out += kFontTable;
    out += kColourTable;
    out += kStyleSheet;
    out += kInfo;
    out += "\\deftab709";
    out += kCrlf;

    // The page style for readers that know it; the others skip the group.
    out += "{\\*\\pgdsctbl{\\pgdsc0\\pgdscuse195\\lndscpsxn";
    out += kPaper;
    out += "\\margtsxn704\\margbsxn1134\\headery704{\\header ";
    out += pageHeaderRow("10. febru\\u225\\'3fra 2006", pageField() + "1");
    out += "}\\pgdscnxt0 Standard;}}";
    out += kCrlf;

    out += "\\landscape\\paperw16837\\paperh11905\\margl850\\margr850\\margt704\\margb1134";
    out += "\\sectd\\sbknone\\lndscpsxn";
    out += kPaper;
    // The body starts at 1297 and the header at 704, which leaves 593 twips for the header row.
    out += "\\margtsxn1297\\margbsxn1134\\headery704";
    out += kCrlf;
    out += "{\\header ";
    out += pageHeaderRow(RtfText(time.toString(QStringLiteral("dd.MM.yyyy hh:mm"))), pageField() + number(pages));
    out += "}";
    out += kCrlf;

    out += headingRowDefinition();
    for (int page = 0; page < pages; ++page) {
        out += cell(kClientHeading, true);
        out += "\\row";
        out += kCrlf;
        out += columnHeaderRow();
        const int first = page * kOrdersPerPage;
        // The last page may be short: with 12 orders the second page runs from 11 to 12 and holds
        // one.
        const int last = std::min(list.count(), first + kOrdersPerPage);
        for (int i = first; i < last; ++i) {
            out += clientRow(list.at(i));
            out += dataRow(list.at(i), locale);
        }
        // Without \intbl this paragraph ends the table, so the page break below falls outside it.
        out += "\\pard\\plain    \\par";
        out += kCrlf;
        // Breaks only between pages; one after the last would add an empty page.
        if (page + 1 < pages) {
            out += "\\pard\\plain \\page";
            out += kCrlf;
            out += headingRowDefinition();
        }
    }
    out += "\\par } ";
    out += kCrlf;
    return out;
}

QByteArray rtfDocument(const TOfflineList& list, const QDateTime& time) { return rtfDocument(list, time, QLocale()); }

QString rtfFileName(const QDateTime& time, int counter)
{
    QString name = time.toString(QStringLiteral("yyMMdd_hhmm"));
    // Two digits are a minimum width: 7 gives "_07" and 123 gives "_123".
    if (counter > 0)
        name += QStringLiteral("_%1").arg(counter, 2, 10, QLatin1Char('0'));
    return name + QStringLiteral(".rtf");
}

QString rtfFolder() { return QDir(apppaths::userDataDir()).filePath(QStringLiteral("Rtf")); }

TRtfExport exportRtf(const TOfflineList& list, const QString& folder)
{
    TRtfExport result;
    // The documents hold the association's payments: their folder is its
    // owner's only, as the rest of the program's data is.
    if (!apppaths::makePrivateFolder(folder)) {
        result.message = QStringLiteral("Nepodarilo sa vytvoriť adresár pre ukladanie rtf dokumentov. "
                                        "Dokument nebude pravdepodobne uložený.");
        return result;
    }
    const QDir dir(folder);
    QDateTime time = ypxclock::now();
    QString path = dir.filePath(rtfFileName(time, 0));
    // The plain name is tried first, then _01 to _999, so 1000 names in all. The counter keeps
    // rising even if the minute changes meanwhile.
    for (int counter = 1; QFileInfo::exists(path); ++counter) {
        if (counter > kMaxCounter) {
            result.message = QStringLiteral("V adresári „%1“ už nie je voľný názov pre rtf dokument.").arg(shown(folder));
            return result;
        }
        time = ypxclock::now();
        path = dir.filePath(rtfFileName(time, counter));
    }
    // Rendered with the same time the chosen name was made from, so the page header and the file
    // name agree.
    if (const safesave::Result saved = safesave::save(path, rtfDocument(list, time)); !saved) {
        result.message = QStringLiteral("Rtf dokument „%1“ sa nepodarilo uložiť (%2).").arg(shown(path), saved.error);
        return result;
    }
    result.ok = true;
    result.filePath = path;
    // The folder lies in the per-user data, out of a person's sight: the
    // document is named too, so it can be found.
    result.message = QStringLiteral("Platby boli uložené do rtf dokumentu do adresáru: [%1]\nDokument: %2")
                         .arg(shown(folder), QFileInfo(path).fileName());
    return result;
}

TRtfExport exportRtf(const TOfflineList& list) { return exportRtf(list, rtfFolder()); }

// These documents go into "Rtf" beside the list file, not into rtfFolder(). A failed load passes
// its message on, with ok left false.
TRtfExport exportRtf(const TOffLineFile& file)
{
    const TListLoad loaded = file.load();
    if (!loaded.ok()) {
        TRtfExport result;
        result.message = loaded.message;
        return result;
    }
    return exportRtf(loaded.list, QDir(file.folder()).filePath(QStringLiteral("Rtf")));
}

} // namespace vortel
