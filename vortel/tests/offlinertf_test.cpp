/*
 * Tests the RTF export of offline payment lists at three levels: the escaping of a single text,
 * the bytes of a whole document, and the files that an export writes. Documents are checked twice,
 * by raw byte searches for the header and escapes, and by visibleText(), a small RTF reader whose
 * plain text is compared with the expected page. The file tests work in temporary folders, and the
 * naming test holds the clock still so that names can be foretold. Orders come from
 * numberedOrder() where only their number matters, and are filled field by field where the columns
 * do.
 */
#include "common/time/clock.h"
#include "vortel/offlinelistfile.h"
#include "vortel/offlinertf.h"
#include "testsupport/qstringprint.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vortel {

namespace {

// What a reader of the document shows: the text of the body, cells ended by
// "|", rows and paragraphs by a line break; the tables, the information and
// the skippable groups left out. Fails the test on a brace out of place.
QString visibleText(const QByteArray& rtf)
{
    QString out;
    int depth = 0;
    int skipDepth = -1;  // inside a group that is not shown
    int fallback = 0;    // characters to drop after \uN
    for (qsizetype i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{' || c == '}') {
            // Depth is changed before the checks below, so after a closing brace it is the depth
            // of the enclosing group.
            depth += c == '{' ? 1 : -1;
            EXPECT_GE(depth, 0) << "at " << i;
            // A hidden group ends when the depth falls below the one it began at. With a font
            // table at depth 2, closing a font entry goes from 3 to 2 and keeps hiding; closing
            // the table goes to 1 and shows text again.
            if (c == '}' && skipDepth > depth)
                skipDepth = -1;
            ++i;
            continue;
        }
        // Nothing outside the document's group is shown.
        const bool shown = skipDepth < 0 && depth > 0;
        // Raw line breaks in the source are no text in RTF; only control words break a line. They
        // do not use up the pending fallback either.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (shown && fallback-- <= 0)
                out += QChar(uchar(c) < 0x80 ? QChar(c) : QChar(0xfffd));
            ++i;
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            if (shown && fallback-- <= 0)
                out += QLatin1Char(next);
            i += 2;
            continue;
        }
        if (next == '\'') {
            if (shown && fallback-- <= 0)
                out += QChar(0xfffd);
            i += 4;
            continue;
        }
        // The mark says that a reader may ignore the group, so the rest of it is hidden. An outer
        // hidden group keeps its own depth, or the text would reappear too early.
        if (next == '*') {
            if (skipDepth < 0)
                skipDepth = depth;
            i += 2;
            continue;
        }
        // A control word is letters, then an optional signed number, then at most one space, which
        // belongs to the word. So "\par }" leaves no space in the output, while a second space
        // would be text.
        qsizetype end = i + 1;
        while (end < rtf.size() && std::isalpha(uchar(rtf[end])))
            ++end;
        const QByteArray word = rtf.mid(i + 1, end - i - 1);
        qsizetype numberEnd = end;
        if (numberEnd < rtf.size() && rtf[numberEnd] == '-')
            ++numberEnd;
        while (numberEnd < rtf.size() && std::isdigit(uchar(rtf[numberEnd])))
            ++numberEnd;
        const QByteArray param = rtf.mid(end, numberEnd - end);
        i = numberEnd < rtf.size() && rtf[numberEnd] == ' ' ? numberEnd + 1 : numberEnd;
        if (skipDepth < 0 && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info"))
            skipDepth = depth;
        if (!shown)
            continue;
        // Any shown control word ends the wait for a fallback character, so the drop cannot reach
        // text beyond it.
        fallback = 0;
        if (word == "u") {
            // The cast wraps negative numbers, the RTF form of code units above 32767: -3 becomes
            // 65533.
            out += QChar(char16_t(param.toInt()));
            fallback = 1;
        } else if (word == "cell") {
            out += QLatin1Char('|');
        } else if (word == "row" || word == "par") {
            out += QLatin1Char('\n');
        } else if (word == "page") {
            out += QStringLiteral("<page>\n");
        }
    }
    EXPECT_EQ(depth, 0);
    return out;
}

// An order told apart by its number in the name, amount and account. Fields not set here keep
// their defaults, which the expected page shows as empty cells, "Nie" and "-".
TPlatbaData numberedOrder(int n)
{
    TPlatbaData o;
    o.Klient = QStringLiteral("Vlastník %1").arg(n);
    o.Suma = float(n);
    o.Mena = QStringLiteral("EUR");
    o.Cislo = QString::number(n);
    o.KodBanky = QStringLiteral("0900");
    o.DatumValuty = QStringLiteral("15.1.2026");
    return o;
}

} // namespace

TEST(OfflineRtf, EscapesTheLettersAndTheCharactersThatWouldChangeTheDocument)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"Úhrada ťava", "\\u218\\'dahrada \\u357\\'9dava"},
        {"ŠŤŽšťžĽľÁĹČÉÍĎŇÓÚÝáäĺčéíďňóôúý", "\\u352\\'8a\\u356\\'8d\\u381\\'8e\\u353\\'9a\\u357\\'9d\\u382\\'9e"
                                            "\\u317\\'bc\\u318\\'be\\u193\\'c1\\u313\\'c5\\u268\\'c8\\u201\\'c9"
                                            "\\u205\\'cd\\u270\\'cf\\u327\\'d2\\u211\\'d3\\u218\\'da\\u221\\'dd"
                                            "\\u225\\'e1\\u228\\'e4\\u314\\'e5\\u269\\'e8\\u233\\'e9\\u237\\'ed"
                                            "\\u271\\'ef\\u328\\'f2\\u243\\'f3\\u244\\'f4\\u250\\'fa\\u253\\'fd"},
        // Letters outside the table are escaped the same way.
        {"ÄÔŔŕ€", "\\u196\\'c4\\u212\\'d4\\u340\\'c0\\u341\\'e0\\u8364\\'80"},
        {"{\\field{\\*\\fldinst x}}", "\\{\\\\field\\{\\\\*\\\\fldinst x\\}\\}"},
        {"100% a 5 %s", "100% a 5 %s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfText(QString::fromUtf8(c.text)), QByteArray(c.rtf)) << c.text;
}

TEST(OfflineRtf, TheDocumentOfAFixtureListShowsItsOrdersOnPagesOfEleven)
{
    TOfflineList list;
    TPlatbaData first;
    // The braces and backslash here, and the "\par" in the note, would alter the document's
    // structure if they were copied unescaped.
    first.Klient = QStringLiteral("Ťava {s.r.o.} \\ Úhrada");
    // Exactly representable as a float, so the expected "1234,50" does not hang on rounding.
    first.Suma = 1234.5f;
    first.Mena = QStringLiteral("EUR");
    first.Predcislo = QStringLiteral("19");
    first.Cislo = QStringLiteral("123");
    first.KodBanky = QStringLiteral("0900");
    first.KS = QStringLiteral("0308");
    first.VS = QStringLiteral("2026");
    first.SS = QStringLiteral("7");
    first.Poznamka = QStringLiteral("Vrátenie {x} \\par");
    first.Doklad = QStringLiteral("PD/1");
    first.DatumValuty = QStringLiteral("15.1.2026");
    first.Odvol = 1;
    first.Opak = 1;
    first.ZrPr = 2;
    first.OpakDni = 30;
    list.add(first);
    TPlatbaData second = numberedOrder(2);
    second.OpakDni = 30;  // shown only for a repeating order
    list.add(second);
    // The locale is passed in so that the decimal comma does not depend on the machine running the
    // test.
    const QByteArray rtf = rtfDocument(list, QDateTime(QDate(2026, 1, 15), QTime(9, 30)), QLocale(QLocale::Slovak));

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1051\\deflangfe1051 \r\n{\\fonttbl "));
    EXPECT_TRUE(rtf.contains("{\\f3\\fswiss\\fprq2\\fcharset128 Arial;}{\\f4\\fswiss\\fprq2\\fcharset128 Tahoma;}"));
    EXPECT_TRUE(rtf.contains("\\red230\\green230\\blue230;\\red192\\green192\\blue192;"));
    EXPECT_TRUE(rtf.contains("\\landscape\\paperw16837\\paperh11905\\margl850\\margr850\\margt704\\margb1134"));
    EXPECT_TRUE(rtf.contains("\\cellx853") && rtf.contains("\\cellx11777"));
    EXPECT_TRUE(rtf.endsWith("\\par } \r\n"));
    // Written as text: every line ends with CR LF.
    EXPECT_EQ(rtf.count('\n'), rtf.count("\r\n"));
    // The user's texts cannot start a control word or a group.
    EXPECT_TRUE(rtf.contains("\\u356\\'8dava \\{s.r.o.\\} \\\\ \\u218\\'dahrada"));
    EXPECT_TRUE(rtf.contains("Vr\\u225\\'e1tenie \\{x\\} \\\\par"));

    // Each order is a row with its client and then a row of thirteen cells, so empty fields still
    // leave their bar. The prefix 19 is joined to the account as "19-123"; the second order has
    // none and shows just "2". The payment date is printed as typed, 15.1.2026, while the
    // heading's date is padded.
    const QString expected = QStringLiteral(
        " PREHĽAD PLATOBNÝCH PRÍKAZOV|15.01.2026 09:30|1 / 1|\n\n"
        "Údaje o klientovi (Meno, adresa, IČO, DIČ, IČDPH)|\n"
        "Doklad|Dátum|Suma|Číslo účtu|Banka|KS|VS|ŠS|Správa|Zrýchl.|Odvol.|Opak.||\n"
        "Ťava {s.r.o.} \\ Úhrada|\n"
        "PD/1|15.1.2026|1234,50 EUR|19-123|0900|0308|2026|7|Vrátenie {x} \\par|Nie\n\n|Áno|Áno|30|\n"
        "Vlastník 2|\n"
        "|15.1.2026|2,00 EUR|2|0900|||||Nie\n\n|Nie|Nie|-|\n"
        "   \n\n");
    EXPECT_EQ(visibleText(rtf).toStdString(), expected.toStdString());
}

// Twelve is one more than a page holds, which gives one break and the column headings twice. The
// amounts are not checked, as no locale is passed here.
TEST(OfflineRtf, TwelveOrdersTakeTwoPagesAndAnEmptyListNone)
{
    TOfflineList list;
    for (int n = 1; n <= 12; ++n)
        list.add(numberedOrder(n));
    const QDateTime time(QDate(2026, 12, 12), QTime(23, 5));
    QString text = visibleText(rtfDocument(list, time));
    EXPECT_TRUE(text.startsWith(QStringLiteral(" PREHĽAD PLATOBNÝCH PRÍKAZOV|12.12.2026 23:05|1 / 2|")));
    EXPECT_EQ(text.count(QStringLiteral("<page>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Údaje o klientovi")), 2);
    // The bar after each name makes the search match the end of a cell, not just the beginning of
    // a longer number.
    const QString secondPage = text.mid(text.indexOf(QStringLiteral("<page>")));
    EXPECT_TRUE(secondPage.contains(QStringLiteral("Vlastník 12|")));
    EXPECT_FALSE(secondPage.contains(QStringLiteral("Vlastník 11|")));
    EXPECT_TRUE(secondPage.contains(QStringLiteral("Doklad|Dátum|")));

    // Eleven orders are left, exactly one full page, which must not be followed by a break.
    list.remove(11);
    EXPECT_EQ(visibleText(rtfDocument(list, time)).count(QStringLiteral("<page>")), 0);

    // With no orders the heading remains, counting "1 / 0", but neither client nor column headings
    // follow.
    text = visibleText(rtfDocument(TOfflineList(), time));
    EXPECT_EQ(text.toStdString(), " PREHĽAD PLATOBNÝCH PRÍKAZOV|12.12.2026 23:05|1 / 0|\n\n\n");
}

TEST(OfflineRtf, ExportsWithinOneMinuteGetNamesOfTheirOwn)
{
    EXPECT_EQ(rtfFileName(QDateTime(QDate(2026, 12, 12), QTime(9, 30)), 0), QStringLiteral("261212_0930.rtf"));
    EXPECT_EQ(rtfFileName(QDateTime(QDate(2026, 12, 12), QTime(9, 30)), 2), QStringLiteral("261212_0930_02.rtf"));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Rtf"));
    // All three exports fall into the same minute, whatever the real time is, so only the suffix
    // can keep their names apart.
    ypxclock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 10)));
    TOfflineList list;
    list.add(numberedOrder(1));
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const TRtfExport exported = exportRtf(list, folder);
        ASSERT_TRUE(exported) << exported.message.toStdString();
        names << QFileInfo(exported.filePath).fileName();
        EXPECT_EQ(exported.message, QStringLiteral("Platby boli uložené do rtf dokumentu do adresáru: [%1]\nDokument: %2")
                                        .arg(QDir::toNativeSeparators(folder), names.last()));
    }
    ypxclock::reset();
    EXPECT_EQ(names, QStringList({QStringLiteral("261212_0930.rtf"), QStringLiteral("261212_0930_01.rtf"),
                                  QStringLiteral("261212_0930_02.rtf")}));
    // The first document is read after the later exports, which shows that they did not overwrite
    // it.
    QFile written(QDir(folder).filePath(names[0]));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Vlastn\\u237\\'edk 1"));

    // The folder cannot be made: a file holds its name.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TRtfExport refused = exportRtf(list, blocker.fileName());
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, QStringLiteral("Nepodarilo sa vytvoriť adresár pre ukladanie rtf dokumentov. "
                                              "Dokument nebude pravdepodobne uložený."));
}

// The documents hold the association's payments: on a desktop whose umask
// lets others read what is made, their folder is still its owner's only,
// and so is each document.
TEST(OfflineRtf, TheFolderMadeForTheDocumentsIsPrivate)
{
    // This mask would normally give folders mode 755 and files 644, so privacy can only come from
    // the export itself. The old mask is kept because it belongs to the whole process.
    const mode_t before = ::umask(022);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Rtf"));
    TOfflineList list;
    list.add(numberedOrder(1));
    const TRtfExport exported = exportRtf(list, folder);
    const TOffLineFile file(dir.path());
    file.add(numberedOrder(2));
    const TRtfExport besideList = exportRtf(file);
    ::umask(before);
    // Checked only once the mask is restored, since a failing ASSERT leaves the test at once.
    ASSERT_TRUE(exported) << exported.message.toStdString();
    ASSERT_TRUE(besideList) << besideList.message.toStdString();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Qt also reports what the current user may do, in bits of their own; the mask leaves just
    // owner, group and others to compare.
    EXPECT_EQ(QFileInfo(folder).permissions() & (ownerOnly | others), ownerOnly);
    EXPECT_EQ(QFile::permissions(exported.filePath) & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(QFileInfo(besideList.filePath).absolutePath()).permissions() & (ownerOnly | others), ownerOnly);
}

TEST(OfflineRtf, TheListFileIsExportedBesideItAndADamagedOneIsNot)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    file.add(numberedOrder(1));
    const TRtfExport exported = exportRtf(file);
    ASSERT_TRUE(exported) << exported.message.toStdString();
    EXPECT_EQ(QFileInfo(exported.filePath).absolutePath(), QDir(dir.path()).filePath(QStringLiteral("Rtf")));
    // The default folder is the per-user data folder's "Rtf".
    EXPECT_TRUE(rtfFolder().endsWith(QStringLiteral("/Rtf")));

    QFile damaged(file.filePath());
    // Opening for writing empties the valid list first, so the bytes below are all it holds.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    damaged.write("\xcd\xcc\xcc\xcc\xcc\xcc\x00\x40\x05\x00", 10);
    damaged.close();
    const TRtfExport refused = exportRtf(file);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("poškodený"))) << refused.message.toStdString();
}

} // namespace vortel
