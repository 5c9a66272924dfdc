// The journal print dialog and the voucher form, driven as a person does:
// the book chosen, the page range typed key by key, printed into a PDF file
// that is read back; vouchers put on the sheet, printed and cancelled.
#include "kasor/journalbalances.h"
#include "kasor/journalcontext.h"
#include "kasor/ui/printdial.h"
#include "kasor/vouchersheet.h"
#include "kasor/ui/vydajprijemprint.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/typx.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "printout/journalpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The tests that print choose a PDF file through the scripted file dialog, and they run only on a
// machine without printers; elsewhere they are skipped, so that nothing goes to a real one.
bool noPrinters() { return QPrinterInfo::availablePrinterNames().isEmpty(); }

// The library's journal holds the print fixture.
struct LoadedJournal {
    // Fills the global context, which the dialogs read directly, and resets it on destruction.
    // Declare it before the dialog, so that the dialog is destroyed first and never outlives the
    // journal it shows.
    explicit LoadedJournal(int entries = 20)
    {
        auto j = fixtures::printJournal(entries);
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.DefDennik = std::make_unique<TDefHlavickaDennik>(j->def);
        // The entries are moved out of the fixture while the definition and balances are copied,
        // so j->entries must not be used after this line.
        c.DennikList = std::make_unique<TDennikList>(std::move(j->entries));
        c.PocZostatky = j->balances;
        c.DennikYpx.nazov = QStringLiteral("SVB Pod Hájom");
        c.DennikYpx.rok = 2024;
        c.DennikYpx.hlavnaMena = 1;
    }
    ~LoadedJournal() { kasor::context().startCall(); }
};

// Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A wrong name is
// reported here, but the null pointer still goes back to the caller.
template <typename T>
T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

} // namespace

TEST(JournalPrintDialog, BooksShowTheirOptionsAndAccounts)
{
    LoadedJournal journal;
    TuctPrintSetup dialog;
    dialog.show();
    auto* list = child<QListWidget>(dialog, "printMoznost");
    auto* ok = child<QPushButton>(dialog, "ButtonOK");
    auto* preview = child<QToolButton>(dialog, "BtPrew");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Peňažný denník"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(child<QCheckBox>(dialog, "pd2diel")->isVisible());
    EXPECT_FALSE(child<QComboBox>(dialog, "cbUcet")->isVisible());

    // Row 2 is the bank book. It needs an account to be chosen and has no parts to pick, so the
    // two controls change places.
    list->setCurrentRow(2);
    auto* accounts = child<QComboBox>(dialog, "cbUcet");
    EXPECT_TRUE(accounts->isVisible());
    EXPECT_FALSE(child<QCheckBox>(dialog, "pd2diel")->isVisible());
    ASSERT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->itemText(0), QStringLiteral("Bežný účet (2620012345/1100)"));
    EXPECT_EQ(accounts->itemText(1), QStringLiteral("Fond opráv – účet (19 - 4001234567/0900)"));
    accounts->setCurrentIndex(1);
    TPrintDennikSetup setup = dialog.makeSetup();
    // The setup carries the account's id, not its position in the box.
    EXPECT_EQ(setup.idUcet, kasor::context().PocZostatky.ucty[1].id);
    EXPECT_EQ(setup.nadpis, QStringLiteral("Kniha účet v banke"));
    // The boxes for the parts are hidden for this book, yet all three parts stay switched on in
    // the setup.
    EXPECT_TRUE(setup.diel1 && setup.diel2 && setup.diel3);

    // Without bank accounts the bank book cannot start; another book can.
    kasor::context().PocZostatky.ucty.clear();
    // Selecting the row that is already current sends no signal, so the test goes to another book
    // and back to make the dialog read the emptied account list.
    list->setCurrentRow(1);
    list->setCurrentRow(2);
    EXPECT_EQ(accounts->count(), 0);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(preview->isEnabled());
    list->setCurrentRow(1);
    EXPECT_TRUE(ok->isEnabled() && preview->isEnabled());
    EXPECT_EQ(dialog.makeSetup().nadpis, QStringLiteral("Pokladničná kniha"));
}

class JournalPrintRange : public fixtures::DesktopLocaleTest {};

TEST_P(JournalPrintRange, PageRangeTypedKeyByKey)
{
    LoadedJournal journal;
    TuctPrintSetup dialog;
    dialog.show();
    // Without an active window the edits get no focus events, and the range is checked and ordered
    // when an edit loses the focus.
    QApplication::setActiveWindow(&dialog);
    auto* from = child<QLineEdit>(dialog, "lbFrom");
    auto* to = child<QLineEdit>(dialog, "lbTo");
    EXPECT_FALSE(from->isEnabled());
    from->setText(QStringLiteral("7"));
    EXPECT_EQ(dialog.makeSetup().pageFrom, -1); // all pages whatever the edits hold
    // keyClicks adds to the text that is there; with the "7" left in, the 5 typed below would make
    // "75".
    from->clear();
    QTest::mouseClick(child<QRadioButton>(dialog, "sel2"), Qt::LeftButton);
    ASSERT_TRUE(from->isEnabled());
    from->setFocus();
    QTest::keyClicks(from, QStringLiteral("5"));
    QTest::keyClick(from, Qt::Key_Tab);
    to->setFocus();
    QTest::keyClicks(to, QStringLiteral("3"));
    QTest::keyClick(to, Qt::Key_Tab);
    // Typed as 5 to 3, the range is turned into 3 to 5 in the edits themselves when the field is
    // left, so the person sees what will be printed.
    EXPECT_EQ(from->text(), QStringLiteral("3"));
    EXPECT_EQ(to->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.makeSetup().pageFrom, 3);
    EXPECT_EQ(dialog.makeSetup().pageTo, 5);
    // od 5 and an empty do prints page 5 alone.
    from->setText(QStringLiteral("5"));
    to->clear();
    EXPECT_EQ(dialog.makeSetup().pageFrom, 5);
    EXPECT_EQ(dialog.makeSetup().pageTo, 5);
    // What is no page number is named when the field is left; the field keeps
    // the focus and the range stays as it was.
    mesgo::ScriptedDialogs dialogs;
    // Page numbers are whole and start at 1, so "0" is refused as well as a negative number, a
    // decimal and a number too large to be a page.
    for (const char* typed : {"abc", "-5", "2,50", "99999999999", "0"}) {
        const std::size_t told = dialogs.shown().size();
        to->setFocus();
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(to, QString::fromLatin1(typed));
        QTest::keyClick(to, Qt::Key_Tab);
        // The message does not come within the key press but later from the event loop, so the
        // test waits for the count to grow before it reads the last one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > told; })) << typed;
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("„%1“ v poli „Rozsah tlače do“").arg(QString::fromLatin1(typed))))
            << dialogs.shown().back().text.toStdString();
        EXPECT_TRUE(to->hasFocus()) << typed;
        // The edit still shows the refused text, while the setup keeps the end page 5 from the
        // last valid range.
        EXPECT_EQ(dialog.makeSetup().pageTo, 5) << typed;
    }
    // One message for each of the five texts: pulling the focus back into the field must not set
    // off a second one.
    EXPECT_EQ(dialogs.shown().size(), 5u);
    // Esc over the text typed asks first; the person closes the dialog.
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 6u);
    EXPECT_EQ(dialogs.shown().back().text, mesgo::closeOverTypedWorkQuestion());
}

// "od" typed after "do" and printed by every road: the pages printed are
// the range shown when "Tlač" was given. Leaving the field puts the range
// in order; the click or Enter that left it prints nothing then, and the
// range put in order is printed by the next.
TEST_P(JournalPrintRange, EveryRoadPrintsTheRangeShown)
{
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        // The journal and dialog are new for each road, so no range or printout is carried over.
        // The 120 entries give each part enough pages for a range of two.
        LoadedJournal journal(120);
        TuctPrintSetup dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* from = child<QLineEdit>(dialog, "lbFrom");
        auto* to = child<QLineEdit>(dialog, "lbTo");
        QTest::mouseClick(child<QRadioButton>(dialog, "sel2"), Qt::LeftButton);
        // "do" gets 1 first and "od" gets 2 last, so the command is given while the range reads 2
        // to 1 and the focus is still in "od".
        fixtures::clickAndTypeOver(to, QStringLiteral("1"));
        fixtures::clickAndTypeOver(from, QStringLiteral("2"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dennik.pdf"));
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(file);
        fixtures::RoadWindow window;
        window.field = from;
        window.command = child<QPushButton>(dialog, "ButtonOK");
        // Enter pressed in the edit counts as giving "Tlač", so that road is held to the same
        // result as the click.
        window.enterGivesCommand = true;
        // The range as the pages it names.
        window.shown = [&] {
            return QStringList{QStringLiteral("%1 strán").arg(to->text().toInt() - from->text().toInt() + 1)};
        };
        // As long as there is no file, nothing counts as printed. That is how a command which only
        // put the range in order is told from one that printed.
        window.recorded = [&]() -> std::optional<QStringList> {
            if (!QFile::exists(file))
                return std::nullopt;
            // The journal's three parts, each over the range.
            return QStringList{QStringLiteral("%1 strán").arg(pdftext::read(file).pages.size() / 3)};
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("2 strán")});
        // A reversed range is put in order without a word; only a text that is no page number
        // brings a message.
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

YPX_IN_BOTH_LOCALES(JournalPrintRange);

TEST(JournalPrintDialog, PrintsTheCashBookWithTheJournalsBalance)
{
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    LoadedJournal journal;
    TuctPrintSetup dialog;
    child<QListWidget>(dialog, "printMoznost")->setCurrentRow(1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kniha.pdf"));
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(file);
    QTest::mouseClick(child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    const kasor::TJournalContext& c = kasor::context();
    // The expected balance is worked out from the same context the dialog prints from, so the test
    // holds if the fixture's amounts change.
    const QString closing =
        journalpage::amountText(GetZostatok(0, dennikzostatok::kPokladnica, *c.DennikList, c.PocZostatky));
    EXPECT_TRUE(pdf.pages.last().contains(QStringLiteral("Pokladničná kniha")));
    // The amount alone is enough, as text read back from a PDF need not keep a label and its
    // amount side by side.
    EXPECT_TRUE(pdf.pages.last().contains(QStringLiteral("Konečný stav pokladnice ") + closing) ||
                pdf.pages.last().contains(closing));
}

namespace {

// ClearDoklad() comes before the setters of the voucher's contents, since it would wipe what they
// had filled in. The payee is set from nothing and stays empty, so that the test can type it.
void fillVoucher(TVydajPrijemPrintForm& form, const TYpx& ypx, int porCislo, double suma)
{
    form.fType->setText(QStringLiteral("VÝDAVKOVÝ"));
    form.SetTyp(2);
    form.ClearDoklad();
    form.SetAdresa(ypx);
    form.SetPrijateOd(nullptr, 0, 0, 0, -1);
    form.SetUcel(QStringLiteral("Oprava osvetlenia"));
    form.SetSuma(suma, ypx);
    form.SetCislo(porCislo, QStringLiteral("V-%1").arg(porCislo));
    form.SetDatum(45356.0);
}

} // namespace

TEST(VoucherForm, SheetFillsPrintsOnlyWhenPrintedAndKeepsOnCancel)
{
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    // The sheet is global and outlives the form, so vouchers left by an earlier test would take up
    // places here.
    kasor::clearDokladStrana();
    TYpx ypx;
    ypx.nazov = QStringLiteral("SVB Pod Hájom");
    ypx.psc = 1001;
    ypx.mesto = QStringLiteral("Žilina");
    ypx.hlavnaMena = 1;
    TVydajPrijemPrintForm form(ypx);
    form.show();
    fillVoucher(form, ypx, 7, -86.4);
    // The amount goes in as -86.4 but is shown and spelled out without its sign; that money was
    // paid out is told by the labels "VÝDAVKOVÝ" and "Vyplatené:".
    EXPECT_EQ(child<QLabel>(form, "Suma")->text(), QStringLiteral("86,40 €"));
    EXPECT_EQ(child<QPlainTextEdit>(form, "mSumaSlovom")->toPlainText(),
              QStringLiteral("Osemdesiatšesť € a 40 cent"));
    EXPECT_EQ(child<QLabel>(form, "Label11")->text(), QStringLiteral("Vyplatené:"));
    EXPECT_EQ(child<QLabel>(form, "Label6")->text(), QStringLiteral("pokladničný doklad (Interný)"));
    // The postcode is held as the number 1001 and must be filled up to five digits, "01001". The
    // empty middle line is the part of the address that was not set.
    EXPECT_EQ(child<QPlainTextEdit>(form, "mAdresa")->toPlainText(),
              QStringLiteral("SVB Pod Hájom\n\n01001 Žilina"));
    // Two lines typed into the payee's memo.
    auto* payee = child<QPlainTextEdit>(form, "mPrijateOd");
    payee->setFocus();
    QTest::keyClicks(payee, QStringLiteral("Elektro s.r.o."));
    QTest::keyClick(payee, Qt::Key_Return);
    QTest::keyClicks(payee, QStringLiteral("Hlavna 12"));

    // Nothing on the sheet yet: the form says how a voucher gets there, and
    // the preview shows the voucher on the form instead of an empty page.
    EXPECT_EQ(child<QLabel>(form, "LStatus")->text(),
              QStringLiteral("Stránka je prázdna: doklad na ňu pridáte tlačidlom „Pridať na stránku“. Náhľad ukáže "
                             "tento doklad."));
    // The sheet is empty, so the preview builds a temporary one with the form's voucher in the
    // first place and leaves the other two free.
    const kasor::TDokladStrana preview = form.previewSheet();
    EXPECT_TRUE(preview[0].obsadene);
    EXPECT_EQ(preview[0].porCislo, 7);
    EXPECT_EQ(preview[0].sumaSlovom, QStringLiteral("Osemdesiatšesť € a 40 cent"));
    EXPECT_FALSE(preview[1].obsadene || preview[2].obsadene);
    // The preview is modal and the click below does not return until it is closed. The timer has
    // to be set beforehand: it fires inside the preview's own event loop and closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* shown = QApplication::activeModalWidget())
            shown->close();
    });
    QTest::mouseClick(child<QToolButton>(form, "BtPrew"), Qt::LeftButton);
    for (const TPrijVydFormData& place : kasor::DokladStrana())
        EXPECT_FALSE(place.obsadene) << "the preview puts nothing on the sheet";

    auto* add = child<QPushButton>(form, "btAddDoklad");
    mesgo::ScriptedDialogs dialogs;
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(child<QLabel>(form, "LStatus")->text(), QStringLiteral("Ešte voľné miesto na stránke"));
    // The sheet has three places. This voucher takes the last one, which brings the one message,
    // disables the button and changes the status line.
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(child<QLabel>(form, "LStatus")->text(), QStringLiteral("Stránka je plná, pre pokračovanie ju vytlačte"));
    EXPECT_EQ(child<QLabel>(form, "sh3")->text(), QStringLiteral("Pč: 7"));
    // The memo separates its lines with "\n" but the sheet stores "\r\n"; the end of the test
    // checks that no "\r" reaches the print.
    EXPECT_EQ(kasor::DokladStrana()[0].prijateOd, QStringLiteral("Elektro s.r.o.\r\nHlavna 12"));

    // With vouchers on it the preview shows the sheet as it is.
    EXPECT_EQ(form.previewSheet()[1].porCislo, kasor::DokladStrana()[1].porCislo);
    // One place removed, the sheet has room again.
    form.removePlace(1);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(child<QLabel>(form, "sh2")->text().isEmpty());

    // A cancelled print keeps the sheet.
    {
        // The inner block ends this script before the next one is created, so the cancel cannot
        // affect the real print below.
        filedialogs::Scripted files;
        files.cancel();
        QTest::mouseClick(child<QPushButton>(form, "ButtonOK"), Qt::LeftButton);
        EXPECT_TRUE(kasor::DokladStrana()[0].obsadene && kasor::DokladStrana()[2].obsadene);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doklady.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    QTest::mouseClick(child<QPushButton>(form, "ButtonOK"), Qt::LeftButton);
    // A finished print empties the sheet for the next vouchers, unlike the cancelled one above.
    for (const TPrijVydFormData& place : kasor::DokladStrana())
        EXPECT_FALSE(place.obsadene);
    EXPECT_EQ(child<QLabel>(form, "sh1")->text(), QString());
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    // Three vouchers were added and one was removed, so the amount in words stands twice on the
    // page.
    EXPECT_EQ(pdf.pages[0].count(QStringLiteral("Osemdesiatšesť € a 40 cent")), 2);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Elektro s.r.o.")));
    EXPECT_FALSE(pdf.pages[0].contains(QStringLiteral("\r")));
}
