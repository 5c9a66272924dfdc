// The frame: a document printed to PDF and read back, a failed drawing that
// leaves no file and reports the error's class and message, the modes that
// do nothing, and the preview on a machine without printers: opened on its
// first page before the rest is laid out, its count found while it waits,
// and a document that fails after its first pages.
#include "common/io/fileerror.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "printout/progresssteps.h"
#include "printout/showform.h"
#include "testsupport/printout/pdftext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Drives printframe::printToPdf and printframe::run with small drawing callbacks and judges them
// from outside: PDFs are parsed back with pdftext, messages are read from a ScriptedDialogs object
// created before the call, and preview controls are found by object name. A preview holds run in a
// modal loop until it closes, so the tests that operate one queue a zero-delay timer first. Its
// lambda waits for the window, works it, and passes what it saw to the test body through captured
// locals, which are checked after run returns. Oops supplies a failure whose class name and text
// can be recognised in the message.
struct Oops : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Three pages of numbered lines with a page footer "Strana N z M".
void threePages(TPrintJob& job)
{
    TCanvas& c = job.canvas();
    const TScale s = job.scale();
    // The footer prints the page count, which is known only once the section is complete, so it
    // may run after threePages has returned. Hence the scale is captured by value and the canvas
    // comes in as a parameter; a reference to a local here would dangle.
    job.startSection([s](TCanvas& fc, const TPageEnd& end) {
        fc.setFontHeight(s.y(80));
        fc.textOut(s.x(300), s.y(6400), QStringLiteral("Strana %1 z %2").arg(end.page).arg(end.pageCount));
    });
    c.setFont(TFontSpec{QStringLiteral("Arial CE"), s.y(100), true});
    for (int page = 1; page <= 3; ++page) {
        // The accented letters and the dash are deliberate test data: reading them back shows that
        // characters outside ASCII survive the way into the PDF.
        c.textOut(s.x(300), s.y(300), QStringLiteral("Vyúčtovanie č. %1 – žlťučký kôň").arg(page));
        // Also called after the third page, yet the tests expect exactly 3 pages: a closing
        // endPage must not add an empty fourth one.
        job.endPage();
    }
}

// The timer can fire before the preview has become modal, so this keeps processing events for up
// to 5 seconds until some modal window is active. It takes whichever window that is; callers that
// need a TShowForm cast it themselves.
QWidget* waitForModal()
{
    // Null when none came: the callers' checks fail on it.
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000))
        return nullptr;
    return QApplication::activeModalWidget();
}

} // namespace

TEST(PrintFrame, PdfHoldsEveryPageWithItsTextAndCount)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doklad.pdf"));
    mesgo::ScriptedDialogs dialogs;
    // The third argument comes back below as the title stored in the PDF.
    ASSERT_TRUE(printframe::printToPdf(file, threePages, QStringLiteral("Skúška")));
    EXPECT_TRUE(dialogs.shown().empty());
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 3);
    EXPECT_EQ(pdf.title, QStringLiteral("Skúška"));
    EXPECT_TRUE(pdf.pages[1].contains(QStringLiteral("Vyúčtovanie č. 2 – žlťučký kôň")));
    // Page 3 is the telling one for the footer: it needs the right current number and the right
    // total together.
    EXPECT_TRUE(pdf.pages[2].contains(QStringLiteral("Strana 3 z 3")));
    // 300 units from the printable edge, which lies 1/6 inch in: 0.6667 in.
    bool found = false;
    for (const pdftext::Word& w : pdf.words[0]) {
        if (w.text == QStringLiteral("Vyúčtovanie")) {
            // PDF coordinates are points, 72 to the inch. With 600 units to the inch the expected
            // left edge is 400 / 600 inch, or 48 points, give or take one.
            EXPECT_NEAR(w.box.left(), 72.0 * (300 + 100) / 600.0, 1.0);
            found = true;
        }
    }
    // Without this flag the loop would pass silently if the word were missing from the first page.
    EXPECT_TRUE(found);
}

// The drawing throws on its second page, after output has begun. The exception must not leave
// printToPdf: it becomes a false result and a single message, and the file that stood under that
// name keeps its bytes.
TEST(PrintFrame, FailedDrawingLeavesNoFileAndNamesTheError)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doklad.pdf"));
    {
        // The inner block closes the file before printing, so its bytes are on disk when the print
        // is to replace them.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("predošlý súbor");
    }
    mesgo::ScriptedDialogs dialogs;
    const bool ok = printframe::printToPdf(file, [](TPrintJob& job) {
        job.canvas().textOut(0, 0, QStringLiteral("prvá strana"));
        job.endPage();
        job.canvas().textOut(0, 0, QStringLiteral("druhá"));
        throw Oops("papier došiel");
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
    // The class name is expected in readable form with its namespace, as the GCC and Clang
    // runtimes spell it, followed by the exception's what() in brackets.
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(QStringLiteral("\n\nChyba: (anonymous namespace)::Oops (papier došiel)")))
        << dialogs.shown()[0].text.toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("predošlý súbor"));
    // One file in the folder means that no partly written output was left next to the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// A disk that fills up while the PDF is written: the file already there
// stays byte for byte, nothing is left beside it, and the message names the
// file and why instead of a printer. A new file is its owner's only.
TEST(PrintFrame, PdfThatCannotBeWrittenLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doklad.pdf"));
    ASSERT_TRUE(printframe::printToPdf(file, threePages));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray old = written.readAll();
    written.close();
    // Only the read bits of group and others are tested; any one of them set makes the masked
    // value non-zero.
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // Three points of failure: at the first byte, in the middle, and one byte short of the end.
    // The last counts on the same drawing giving a file of about the same length as the first
    // print.
    for (const qint64 room : {qint64(0), qint64(old.size() / 2), qint64(old.size() - 1)}) {
        // Made anew in each round, so that the message count starts from zero and exactly one is
        // expected each time.
        mesgo::ScriptedDialogs dialogs;
        bool ok = true;
        {
            // The limit object lives only for the print call; its block ends before the messages
            // and the old file are checked.
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            ok = printframe::printToPdf(file, threePages);
        }
        EXPECT_FALSE(ok) << room;
        ASSERT_EQ(dialogs.shown().size(), 1u) << room;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
        // The file and why; the limit stands in for a full disk.
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Dokument sa nepodarilo uložiť do súboru „") + file
                                               + QStringLiteral("“ (") + fileerror::reason(EFBIG)
                                               + QStringLiteral("). Pôvodný súbor zostal bez zmeny."))
            << room;
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), old) << room;
        written.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doklad.pdf")});
    }
    // With false as the last argument the text must not claim that an original file was kept,
    // since there was none.
    EXPECT_FALSE(printframe::pdfNotSavedText(file, fileerror::reason(EFBIG), false).contains(QStringLiteral("Pôvodný")));

    // A new file that cannot be written: none is left.
    const QString other = dir.filePath(QStringLiteral("novy.pdf"));
    mesgo::ScriptedDialogs dialogs;
    {
        // 1000 bytes are too few for the three-page document, so the write fails although no
        // earlier file exists. The message then ends after the reason, without the sentence about
        // the original file.
        fixtures::FileSizeLimit limit(rlim_t(1000));
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(printframe::printToPdf(other, threePages));
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Dokument sa nepodarilo uložiť do súboru „") + other
                                           + QStringLiteral("“ (") + fileerror::reason(EFBIG) + QStringLiteral(")."));
    EXPECT_FALSE(QFile::exists(other));
}

// A 300-character error text pushes the message over the limit. The opening sentence must survive,
// so the cut falls at the end; a short message keeps its whole tail.
TEST(PrintFrame, FailureTextIsCutAt255)
{
    const QString text = printframe::drawingFailureText(QStringLiteral("EPrinter"), QString(300, QLatin1Char('x')));
    EXPECT_EQ(text.size(), 255);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Počas pokusu o tlač vznikla chyba")));
    EXPECT_TRUE(printframe::drawingFailureText(QStringLiteral("E"), QStringLiteral("m"))
                    .endsWith(QStringLiteral("k počítaču.\n\nChyba: E (m)")));
}

TEST(PrintFrame, OtherModesDoNothing)
{
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    // Windows are counted before and after, because a mode that does nothing must not leave even a
    // hidden top-level window behind.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    bool drawn = false;
    for (int mode : {0, 3, -1})
        EXPECT_FALSE(printframe::run(nullptr, mode, [&](TPrintJob&) { drawn = true; }));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(files.requests().empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(PrintFrame, WithoutPrintersPrintGoesToTheChosenPdfFile)
{
    // The path tested here, asking for a PDF file instead of printing, is taken only where no
    // printer is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tlac"));
    filedialogs::Scripted files;
    // Two answers are queued in order: the first run gets the path, the second gets a cancelled
    // dialog.
    files.choose(file + QStringLiteral(".pdf")).cancel();
    ASSERT_TRUE(printframe::run(nullptr, printframe::kPrint, threePages));
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].defaultSuffix, QStringLiteral("pdf"));
    EXPECT_EQ(pdftext::read(file + QStringLiteral(".pdf")).pages.size(), 3);
    // Cancelled: nothing is drawn.
    bool drawn = false;
    EXPECT_FALSE(printframe::run(nullptr, printframe::kPrint, [&](TPrintJob&) { drawn = true; }));
    EXPECT_FALSE(drawn);
}

TEST(PrintFrame, PreviewOpensPagesAndClosesCleanly)
{
    mesgo::ScriptedDialogs dialogs;
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    QStringList seen;
    QObject context;
    // Queued before run, because run does not return until the preview is closed. The local
    // context object ties the timer to this test: if it is destroyed first, the lambda is not
    // called any more.
    QTimer::singleShot(0, &context, [&] {
        QWidget* preview = waitForModal();
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Pohľad pred tlačou"));
        auto* from = preview->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
        auto* to = preview->findChild<QLabel*>(QStringLiteral("LPageTo"));
        auto* back = preview->findChild<QPushButton*>(QStringLiteral("Button2"));
        auto* next = preview->findChild<QPushButton*>(QStringLiteral("Button3"));
        auto* close = preview->findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_TRUE(from && to && back && next && close);
        seen << from->text() + QLatin1Char('/') + to->text();
        EXPECT_FALSE(back->isEnabled());
        EXPECT_TRUE(next->isEnabled());
        // Two clicks lead from page 1 over page 2 to page 3, the last, where the next button must
        // go off and the back button on.
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        seen << from->text();
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(back->isEnabled());
        // A number outside the pages leaves the page; letters go to page 1;
        // 2.7 from page 1 moves one page.
        for (const char* typed : {"0", "4", "-1", "abc", "2,7"}) {
            // Selecting everything first makes the typed characters replace the old number instead
            // of being added to it.
            from->selectAll();
            QTest::keyClicks(from, QString::fromLatin1(typed));
            QTest::keyClick(from, Qt::Key_Return);
            seen << from->text();
        }
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_TRUE(printframe::run(&owner, printframe::kPreview, threePages));
    // The first entry is the opening state, the second follows the two clicks, and the other five
    // belong to the typed values: 0, 4 and -1 stay on 3, abc goes to 1, and 2,7 ends on 2.
    EXPECT_EQ(seen, (QStringList{"1/3", "3", "3", "3", "3", "1", "2"}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PrintFrame, PreviewPageNumberInTheCLocale)
{
    // A default-constructed QLocale takes over the current default, so this keeps the setting to
    // be put back after the preview. Without that, later tests expecting a decimal comma would run
    // in the C locale.
    const QLocale slovak;
    QLocale::setDefault(QLocale::c());
    QString shown;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* preview = waitForModal();
        ASSERT_TRUE(preview);
        auto* from = preview->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
        from->selectAll();
        // Here the decimal separator is a point. From page 1 the distance is 1.5, which moves one
        // whole page and ends on page 2.
        QTest::keyClicks(from, QStringLiteral("2.5"));
        QTest::keyClick(from, Qt::Key_Return);
        shown = from->text();
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    printframe::run(nullptr, printframe::kPreview, threePages);
    QLocale::setDefault(slovak);
    EXPECT_EQ(shown, QStringLiteral("2"));
}

TEST(PrintFrame, PreviewOfOnePageHasBothButtonsOffAndEscCloses)
{
    // Set at the end of the timer lambda; it proves that the checks in there really ran.
    bool checked = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* preview = waitForModal();
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("LPageTo"))->text(), QStringLiteral("1"));
        EXPECT_FALSE(preview->findChild<QPushButton*>(QStringLiteral("Button2"))->isEnabled());
        EXPECT_FALSE(preview->findChild<QPushButton*>(QStringLiteral("Button3"))->isEnabled());
        checked = true;
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    // A drawing that puts nothing on the canvas still gives a document of one page.
    EXPECT_TRUE(printframe::run(nullptr, printframe::kPreview, [](TPrintJob&) {}));
    EXPECT_TRUE(checked);
}

TEST(PrintFrame, PreviewOfAFailedDocumentIsNeverShown)
{
    mesgo::ScriptedDialogs dialogs;
    // No timer is queued to close a window here: a preview that opened in spite of the error would
    // keep run from returning.
    EXPECT_FALSE(printframe::run(nullptr, printframe::kPreview, [](TPrintJob& job) {
        job.canvas().textOut(0, 0, QStringLiteral("x"));
        throw Oops("chyba kreslenia");
    }));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("chyba kreslenia")));
}

namespace {

// Owners of one page each, "Vlastník N, strana 1 z 1", with a progress bar
// as the statements walk it; records whether the preview was on the screen
// when the sixth owner was laid out, and can fail at one owner.
struct ManyOwners {
    int owners = 300;
    // Zero-based index of the owner to fail at; -1 never matches, as the walk starts at 0.
    int failAt = -1;
    // Counts owners over all runs of draw and is never reset, so a document laid out twice counts
    // its owners twice.
    int begun = 0;
    bool windowBeforeSixth = false;
    QProgressBar* progress = nullptr;

    void draw(TPrintJob& job)
    {
        // Tied to the scope of draw, so it ends with the walk even when an exception cuts that
        // short. Without a bar, as in the failing-document test, progress is null.
        TProgressSteps steps(progress, owners);
        const TScale s = job.scale();
        for (int k = 0; k < owners; ++k) {
            steps.step();
            ++begun;
            // Index 5 is the sixth owner. The window must already be up at this point, with at
            // most five owners laid out before it.
            if (k == 5)
                windowBeforeSixth = qobject_cast<TShowForm*>(QApplication::activeModalWidget()) != nullptr;
            if (k == failAt)
                throw Oops("papier došiel");
            // Both values are captured by copy, since the footer may be drawn after the loop has
            // moved on. Page and count restart with each section, hence "strana 1 z 1" for every
            // owner, while k + 1 equals the page's number in the whole document. No endPage is
            // called: starting the next section has to close the page before it.
            job.startSection([s, k](TCanvas& c, const TPageEnd& end) {
                c.textOut(s.x(300), s.y(6400), QStringLiteral("Vlastník %1, strana %2 z %3").arg(k + 1).arg(end.page).arg(end.pageCount));
            });
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vyúčtovanie %1").arg(k + 1));
        }
    }
};

// Identifies the page on display by its footer, looking through the recorded text operations for
// the first that starts with "Vlastník". Gives an empty string when no page is shown or none
// matches. The widget must be a TShowForm, as the cast result is used unchecked.
QString shownOwner(QWidget* preview)
{
    const auto page = qobject_cast<TShowForm*>(preview)->shownPage();
    if (!page)
        return {};
    for (const TRecordedOp* op : page->texts())
        if (op->text.startsWith(QStringLiteral("Vlastník")))
            return op->text;
    return {};
}

void enterPage(QWidget* preview, const QString& number)
{
    auto* from = preview->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
    from->selectAll();
    QTest::keyClicks(from, number);
    QTest::keyClick(from, Qt::Key_Return);
}

} // namespace

TEST(PrintFrame, LongPreviewOpensOnItsFirstPageAndCountsThePagesWhileItWaits)
{
    mesgo::ScriptedDialogs dialogs;
    QWidget owner;
    QProgressBar bar(&owner);
    // A child widget counts as visible only while its parent is shown. Without this the final
    // check that the bar is hidden would hold whatever happened.
    owner.show();
    ManyOwners doc;
    doc.progress = &bar;
    QStringList seen;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* preview = waitForModal();
        ASSERT_TRUE(preview);
        auto* to = preview->findChild<QLabel*>(QStringLiteral("LPageTo"));
        auto* back = preview->findChild<QPushButton*>(QStringLiteral("Button2"));
        auto* next = preview->findChild<QPushButton*>(QStringLiteral("Button3"));
        seen << shownOwner(preview);
        EXPECT_TRUE(next->isEnabled());
        EXPECT_FALSE(back->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        seen << shownOwner(preview);
        // The count appears once the pages are all known.
        EXPECT_TRUE(QTest::qWaitFor([to] { return to->text() == QStringLiteral("300"); }, 60000)) << to->text().toStdString();
        // The jump waits until the count is known, so 300 is accepted as the last page and the
        // next button must go off.
        enterPage(preview, QStringLiteral("300"));
        seen << shownOwner(preview);
        EXPECT_FALSE(next->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        seen << shownOwner(preview);
        // Far back: laid out again from the first page.
        enterPage(preview, QStringLiteral("7"));
        seen << shownOwner(preview);
        // One past the end: the entry is refused and page 7 stays, which is why the expected list
        // ends with the same owner twice.
        enterPage(preview, QStringLiteral("301"));
        seen << shownOwner(preview);
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    EXPECT_TRUE(printframe::run(&owner, printframe::kPreview, [&](TPrintJob& job) { doc.draw(job); }));
    EXPECT_TRUE(doc.windowBeforeSixth);
    EXPECT_EQ(seen, (QStringList{"Vlastník 1, strana 1 z 1", "Vlastník 2, strana 1 z 1", "Vlastník 300, strana 1 z 1",
                                 "Vlastník 299, strana 1 z 1", "Vlastník 7, strana 1 z 1", "Vlastník 7, strana 1 z 1"}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(bar.isVisible());
}

TEST(PrintFrame, PreviewClosedBeforeItsCountStopsTheDocument)
{
    QWidget owner;
    QProgressBar bar(&owner);
    owner.show();
    ManyOwners doc;
    // So many owners that the layout is still under way when the window is closed.
    doc.owners = 100000;
    doc.progress = &bar;
    QString count;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        QWidget* preview = waitForModal();
        ASSERT_TRUE(preview);
        count = preview->findChild<QLabel*>(QStringLiteral("LPageTo"))->text();
        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    // Closing the window early counts as a normal end: run returns true, although the drawing
    // never got to its last owner.
    EXPECT_TRUE(printframe::run(&owner, printframe::kPreview, [&](TPrintJob& job) { doc.draw(job); }));
    // Closed long before the last owner: the walk ended there, the
    // progress bar with it.
    EXPECT_NE(count, QStringLiteral("100000"));
    EXPECT_LT(doc.begun, 100000);
    EXPECT_FALSE(bar.isVisible());
}

TEST(PrintFrame, PreviewOfADocumentFailingAfterItsFirstPagesClosesAndSaysWhy)
{
    mesgo::ScriptedDialogs dialogs;
    ManyOwners doc;
    // Index 40 is the forty-first owner, so forty pages are complete and the window is already
    // open when the error comes.
    doc.failAt = 40;
    bool shown = false;
    QObject context;
    // Only waits for the window and does not close it: the failure itself must, or run would not
    // return.
    QTimer::singleShot(0, &context, [&] { shown = waitForModal() != nullptr; });
    EXPECT_FALSE(printframe::run(nullptr, printframe::kPreview, [&](TPrintJob& job) { doc.draw(job); }));
    EXPECT_TRUE(shown);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(QStringLiteral("Chyba: (anonymous namespace)::Oops (papier došiel)")))
        << dialogs.shown()[0].text.toStdString();
    // No printer took part: the message sends no one to check it.
    EXPECT_EQ(dialogs.shown()[0].text,
              printframe::previewFailureText(QStringLiteral("(anonymous namespace)::Oops"), QStringLiteral("papier došiel")));
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral("tlačiareň"), Qt::CaseInsensitive));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Owners that may be skipped, of which owner 11 has one page more whenever
// the document is laid out again: the preview, sent to the last page at
// once, passes owner 11 over, and the steps that fill it in find it on
// other pages. The window closes and the message tells a fault of the
// preview's layout, not of a printer.
TEST(PrintFrame, PreviewOfADocumentLaidOutToOtherPagesAgainClosesWithItsOwnMessage)
{
    mesgo::ScriptedDialogs dialogs;
    int runs = 0;
    // Made to differ between layouts: the run counter is captured by reference and goes up each
    // time the preview starts the document again.
    const auto document = [&runs](TPrintJob& job) {
        ++runs;
        const TScale s = job.scale();
        for (int k = 0; k < 300; ++k) {
            // A false result means that this section is passed over, so nothing may be drawn for
            // it.
            if (!job.startSkippableSection())
                continue;
            job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Vlastník %1").arg(k + 1));
            // Index 10 is owner 11. In the first layout it takes page 11 alone, in later ones
            // pages 11 and 12, which moves every owner after it one page on. The expected message
            // names just these numbers.
            if (k == 10 && runs > 1) {
                job.endPage();
                job.canvas().textOut(s.x(300), s.y(300), QStringLiteral("Príloha %1").arg(k + 1));
            }
        }
    };
    bool closed = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* preview = qobject_cast<TShowForm*>(waitForModal());
        ASSERT_TRUE(preview);
        // Sent at once, before the pages in between are filled in, so that owner 11 is first
        // passed over and only later drawn.
        enterPage(preview, QStringLiteral("300"));
        closed = QTest::qWaitFor([preview] { return !preview->isVisible(); }, 20000);
        // Left open, it is closed so that the checks below fail at once.
        if (!closed)
            preview->reject();
    });
    EXPECT_FALSE(printframe::run(nullptr, printframe::kPreview, document));
    EXPECT_TRUE(closed);
    // At least two layouts are needed for the page numbers to disagree.
    EXPECT_GE(runs, 2);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              printframe::previewLayoutFailureText(
                  QStringLiteral("Časť dokumentu: najprv strana 11, pri ďalšom zostavení strany 11 až 12.")));
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral("tlačiareň"), Qt::CaseInsensitive));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The layout failure names its pages whole, four-digit numbers and larger
// included; a detail too long for the message is cut at a blank.
TEST(PrintFrame, PreviewLayoutFailureKeepsItsPageNumbersWhole)
{
    // A four-digit page and the largest 32-bit signed number: even the longest page numbers must
    // fit in the 255 characters with nothing cut off.
    for (const QString& pages : {QStringLiteral("najprv strana 1191, pri ďalšom zostavení strany 1191 až 1192."),
                                 QStringLiteral("najprv strany 2147483646 až 2147483647, pri ďalšom zostavení "
                                                "strany 2147483646 až 2147483647.")}) {
        const QString detail = QStringLiteral("Časť dokumentu: ") + pages;
        const QString text = printframe::previewLayoutFailureText(detail);
        EXPECT_LE(text.size(), 255);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nChyba: ") + detail)) << text.toStdString();
    }
    // 13 characters taken 30 times make 390, so this text must be cut. Ending in "12345" shows
    // that the cut did not go through a number.
    const QString words = QStringLiteral("strana 12345 ").repeated(30);
    const QString cut = printframe::previewLayoutFailureText(words);
    EXPECT_LE(cut.size(), 255);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("12345"))) << cut.toStdString();
}

TEST(PrintFrame, PreviewMessagesAreCutAt255)
{
    EXPECT_EQ(printframe::previewFailureText(QStringLiteral("E"), QString(300, QLatin1Char('x'))).size(), 255);
    // With no blank to cut at, the layout message is cut at exactly 255 characters, even inside
    // the word.
    EXPECT_EQ(printframe::previewLayoutFailureText(QString(300, QLatin1Char('x'))).size(), 255);
    EXPECT_TRUE(printframe::previewLayoutFailureText(QStringLiteral("d")).endsWith(QStringLiteral("\n\nChyba: d")));
}
