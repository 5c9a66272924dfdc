/*
 * Types and pastes text into real Qt controls that are held to what the file can store, and checks
 * what stays in them and what the person is told. Each test builds a window whose constructor puts
 * the holds on, sends keys or a paste, then waits for the message, which comes only after the
 * input has been handled. A script object made before the window records those messages, and the
 * last test but one does without it to meet a real message box. Message counts run over a whole
 * test, so the order of the steps decides which index a message has.
 */
#include "mesgo/filetextfield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Eight different characters here are refused (Ω, μ, έ, γ, α, 中, 文 and the house), while the
// Slovak letters and the quotes are accepted. That is more than the five a message lists by name.
const QString kGreek = QStringLiteral("Fond Ωμέγα 中文 🏠 \"úver\"");

// The mark is read as a Base colour that differs from the application's palette, so a field given
// its own background for another reason would count as marked too.
bool refusedMarked(const QWidget* field)
{
    return field->palette().color(QPalette::Base) != QPalette().color(QPalette::Base);
}

// The messages shown once the refused key or paste has been handled.
const std::vector<mesgo::ShownDialog>& told(const mesgo::ScriptedDialogs& script, std::size_t count)
{
    // The count is the total since the script was made, not the number of new messages, so a test
    // passes 1, then 2, then 3. Waiting here runs the event loop, which also closes one message
    // before the next input: refusals on either side of the wait are reported apart.
    EXPECT_TRUE(QTest::qWaitFor([&script, count] { return script.shown().size() >= count; }));
    return script.shown();
}

// A window with the held controls and a field to leave them for.
struct Window {
    // Declared first, because members are built in order and every control below takes it as
    // parent. The dialog also owns the controls and deletes them.
    QDialog dialog;
    QLineEdit* line = new QLineEdit(&dialog);
    QComboBox* combo = new QComboBox(&dialog);
    QTextEdit* note = new QTextEdit(&dialog);
    QPlainTextEdit* plain = new QPlainTextEdit(&dialog);
    QTableWidget* grid = new QTableWidget(2, 2, &dialog);
    // Starts without a hold and serves as a place to move the focus to; one test puts its own hold
    // and name on it.
    QLineEdit* other = new QLineEdit(&dialog);

    // The controls are filled and set up first, then held, then shown.
    Window()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{line, combo, note, plain, grid, other})
            layout->addWidget(w);
        // A combo box has a line edit to type into only once it is editable, so this comes before
        // the hold.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Manželka"), QStringLiteral("Syn")});
        // Typing on a cell or pressing F2 opens its editor; a double-click does not.
        grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
        mesgo::holdFileText(line);
        mesgo::holdFileText(combo);
        mesgo::holdFileLines(note);
        // Ten characters for each line, not for the whole text. The note above is held without a
        // stated limit.
        mesgo::holdFileLines(plain, 10);
        // Only column 1 is held; column 0 stays an ordinary column for comparison.
        mesgo::holdFileText(grid, {1});
        dialog.show();
        dialog.activateWindow();
        // A widget reports the focus only in the active window, so the tests must not start typing
        // before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

// Gives the tests below their locale parameter; the macro at the end of the file supplies the
// values.
class FileTextField : public fixtures::DesktopLocaleTest {};

} // namespace

// Typed key by key, the five characters of "Ing. " stay and only the sixth is refused, so a
// refusal costs the one character and not the text before it.
TEST_P(FileTextField, ALetterTheFileLacksIsRefusedAsItIsTypedAndNamed)
{
    mesgo::ScriptedDialogs script;
    Window w;
    w.line->setFocus();
    fixtures::typeText(w.line, QStringLiteral("Ing. 中"));
    EXPECT_EQ(w.line->text(), QStringLiteral("Ing. "));
    // Checked before the wait, because the mark is gone once the message has been handled.
    EXPECT_TRUE(refusedMarked(w.line));
    const auto& shown = told(script, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(shown[0].kind, mesgo::kNotice);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Znak „中“ (U+4E2D) sa do súboru nedá uložiť")))
        << shown[0].text.toStdString();
    // The text held is one the field takes: the mark goes with the message.
    EXPECT_FALSE(refusedMarked(w.line));
    // The field goes on taking what the file holds.
    fixtures::typeText(w.line, QStringLiteral("Šťastný"));
    EXPECT_EQ(w.line->text(), QStringLiteral("Ing. Šťastný"));
    EXPECT_FALSE(refusedMarked(w.line));
    EXPECT_TRUE(w.line->hasFocus());
    // Still one message: the accepted letters added none.
    EXPECT_EQ(script.shown().size(), 1u);
}

// A paste is judged as one piece. "Fond" and the quoted word in it could be stored, yet nothing of
// it arrives, since part of the text cannot be.
TEST_P(FileTextField, APasteWithALetterTheFileLacksIsRefusedWholeAndAGoodOneTaken)
{
    mesgo::ScriptedDialogs script;
    Window w;
    w.line->setFocus();
    fixtures::typeText(w.line, QStringLiteral("Názov "));
    fixtures::pasteText(w.line, kGreek);
    EXPECT_EQ(w.line->text(), QStringLiteral("Názov "));
    const auto& shown = told(script, 1);
    // The first five different characters are listed in the order they occur, and the remaining
    // three become "a ďalšie".
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Znaky „Ω“ (U+03A9), „μ“ (U+03BC), „έ“ (U+03AD), „γ“ "
                                                        "(U+03B3), „α“ (U+03B1) a ďalšie sa do súboru nedajú")))
        << shown[0].text.toStdString();
    // The tab at the end belongs to what the field accepts and stays in the text.
    fixtures::pasteText(w.line, QStringLiteral("Fond opráv \"úver\"\t"));
    EXPECT_EQ(w.line->text(), QStringLiteral("Názov Fond opráv \"úver\"\t"));
    EXPECT_FALSE(refusedMarked(w.line));
}

// This field was held without a length, so the limit met here is the default of 255.
TEST_P(FileTextField, ATextLongerThanTheFieldCannotBeTypedNorPasted)
{
    mesgo::ScriptedDialogs script;
    Window w;
    w.line->setFocus();
    // The letter takes two bytes in UTF-8, so 255 of them fitting shows that the limit counts
    // characters and not UTF-8 bytes.
    const QString full(255, u'ž');
    fixtures::typeText(w.line, full);
    EXPECT_EQ(w.line->text(), full);
    EXPECT_TRUE(script.shown().empty());
    fixtures::typeText(w.line, QStringLiteral("a"));
    EXPECT_EQ(w.line->text(), full);
    const QString limit =
        QStringLiteral("Do poľa sa zmestí najviac 255 znakov – viac ich súbor neuloží. Dlhší text pole neprijalo.");
    EXPECT_EQ(told(script, 1)[0].text, limit);
    // A paste that would not fit is refused whole, not cut.
    QTest::keyClick(w.line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.line, Qt::Key_Backspace);
    // The field is empty now, so 290 characters exceed the limit on their own. An empty result
    // tells a refusal from a cut, which would leave 255.
    fixtures::pasteText(w.line, QString(290, u'x'));
    EXPECT_EQ(w.line->text(), QString());
    EXPECT_EQ(told(script, 2)[1].text, limit);
}

// The hold works on the typed text, not on the list: "Dcéra " is no item of the box and is still
// accepted.
TEST_P(FileTextField, AnEditableComboBoxTakesOnlyWhatTheFileHolds)
{
    mesgo::ScriptedDialogs script;
    Window w;
    w.combo->setFocus();
    // The first item added became the current one, so its text is selected here and replaced by
    // the typing.
    QTest::keyClick(w.combo, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(w.combo, QStringLiteral("Dcéra Ω"));
    EXPECT_TRUE(told(script, 1)[0].text.contains(QStringLiteral("„Ω“ (U+03A9)")));
    fixtures::pasteText(w.combo, QStringLiteral("中"));
    EXPECT_EQ(w.combo->currentText(), QStringLiteral("Dcéra "));
    ASSERT_EQ(told(script, 2).size(), 2u);
    EXPECT_TRUE(script.shown()[1].text.contains(QStringLiteral("„中“ (U+4E2D)")));
}

// Covers both multi-line controls: refused characters in the note, then the length of a line in
// the plain editor.
TEST_P(FileTextField, ANoteRefusesALetterAndALongLineWhereTheyAreTyped)
{
    mesgo::ScriptedDialogs script;
    Window w;
    w.note->setFocus();
    fixtures::typeText(w.note, QStringLiteral("Prvý riadok"));
    QTest::keyClick(w.note, Qt::Key_Return);
    fixtures::typeText(w.note, QStringLiteral("Druhý Ω"));
    EXPECT_TRUE(told(script, 1)[0].text.contains(QStringLiteral("„Ω“ (U+03A9)")));
    fixtures::pasteText(w.note, QStringLiteral("Ωμέγα 中文"));
    EXPECT_TRUE(told(script, 2)[1].text.contains(QStringLiteral("„Ω“ (U+03A9), „μ“ (U+03BC)")));
    // Completes the "Druhý " left by the refused key; the refused paste in between added nothing
    // and did not move the cursor.
    fixtures::typeText(w.note, QStringLiteral("riadok"));
    EXPECT_EQ(w.note->toPlainText(), QStringLiteral("Prvý riadok\nDruhý riadok"));
    EXPECT_FALSE(refusedMarked(w.note));

    // Ten characters a line: typed, and pasted as a second line.
    w.plain->setFocus();
    // Eleven characters for a line of ten: the X is refused and the digits stay.
    fixtures::typeText(w.plain, QStringLiteral("0123456789X"));
    EXPECT_TRUE(told(script, 3)[2].text.startsWith(QStringLiteral("Riadok poľa má najviac 10 znakov")));
    QTest::keyClick(w.plain, Qt::Key_Return);
    fixtures::typeText(w.plain, QStringLiteral("abc"));
    // The first pasted line joins the "abc" already there, 3 + 8 = 11 characters, one too many.
    // The paste is refused whole, so the short "lm" is lost with it.
    fixtures::pasteText(w.plain, QStringLiteral("defghijk\nlm"));
    EXPECT_TRUE(told(script, 4)[3].text.startsWith(QStringLiteral("Riadok poľa má najviac 10 znakov")));
    // Here the joined line is "abcde" with five characters, and "fg" starts a third line, so both
    // parts fit.
    fixtures::pasteText(w.plain, QStringLiteral("de\nfg"));
    EXPECT_EQ(w.plain->toPlainText(), QStringLiteral("0123456789\nabcde\nfg"));
    // A text the window sets is the text it loaded: never taken back.
    w.other->setFocus();
    w.plain->setPlainText(QStringLiteral("jeden\ndva\ntri"));
    EXPECT_EQ(w.plain->toPlainText(), QStringLiteral("jeden\ndva\ntri"));
}

// The hold has to reach the editor the grid creates for a cell, not only the grid itself.
TEST_P(FileTextField, AHeldGridColumnRefusesInItsCellEditorAndTheOthersTakeAnyText)
{
    mesgo::ScriptedDialogs script;
    Window w;
    ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 1, QStringLiteral("Fond Ω opráv")));
    // Two spaces remain, one from each side of the refused letter.
    EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("Fond  opráv"));
    EXPECT_EQ(told(script, 1).size(), 1u);
    ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 0, QStringLiteral("Ω")));
    EXPECT_EQ(w.grid->item(0, 0)->text(), QStringLiteral("Ω"));
    EXPECT_EQ(script.shown().size(), 1u);
}

// Without the tests' seam: a real message box takes the focus while the
// person reads it. A grid's cell editor stays open under it, the field is
// not left (no end of editing is reported for it), and the focus is back in
// it once the message is read.
TEST_P(FileTextField, TheMessageTakesTheFocusWithoutTheFieldBeingLeft)
{
    Window w;
    int boxes = 0;
    // Repeats until the test ends, so the same timer closes both message boxes. The window itself
    // is not modal, so a tick between the boxes finds nothing.
    QTimer closer;
    // The person reads it and presses OK.
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    closer.start(20);

    w.line->setFocus();
    // A line edit reports the end of editing on Enter and when it loses the focus, so a count of
    // zero shows that the message did not pass for leaving the field.
    QSignalSpy finished(w.line, &QLineEdit::editingFinished);
    fixtures::typeText(w.line, QStringLiteral("ab中"));
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes == 1; }));
    // The focus returns only after the box has closed and the window is active again, hence
    // another wait.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.line->hasFocus(); }));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(w.line->text(), QStringLiteral("ab"));

    w.grid->setFocus();
    w.grid->setCurrentCell(1, 1);
    QTest::keyClick(w.grid, Qt::Key_F2);
    QLineEdit* editor = w.grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    fixtures::typeText(editor, QStringLiteral("x中"));
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    EXPECT_TRUE(editor->isVisible());
    fixtures::typeText(editor, QStringLiteral("y"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The cell has no item until the editor's text is committed, so a non-null item means that
    // Enter was taken.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.grid->item(1, 1) != nullptr; }));
    EXPECT_EQ(w.grid->item(1, 1)->text(), QStringLiteral("xy"));
}

// The message names the field where it has a name (declared with its kind,
// or the label whose buddy it is), and names every character refused by
// keys typed in one go: "Ωmega ø" typed key by key leaves "mega " and one
// message naming both Ω and ø.
TEST_P(FileTextField, TheRefusalNamesTheFieldAndEveryCharacterRefused)
{
    mesgo::ScriptedDialogs script;
    Window w;
    // With a limit of 30 this field shows that the message gives the field's own limit, not the
    // default.
    mesgo::holdFileText(w.other, 30);
    mesgo::declareKind(w.other, mesgo::textKind(QStringLiteral("Meno"), 30));
    auto* label = new QLabel(QStringLiteral("&Priezvisko:"), &w.dialog);
    // The message writes the label's text without the "&" of the shortcut and without the colon.
    label->setBuddy(w.line);
    w.grid->setHorizontalHeaderLabels({QStringLiteral("Suma"), QStringLiteral("Poznámka")});
    mesgo::declareColumnKind(w.grid, 1, mesgo::textKind(QStringLiteral("Poznámka")));
    const QString why = QStringLiteral("súbor ukladá len znaky stredoeurópskej kódovej stránky Windows-1250.");

    w.other->setFocus();
    fixtures::typeText(w.other, QStringLiteral("Ωmega ø"));
    EXPECT_EQ(w.other->text(), QStringLiteral("mega "));
    ASSERT_EQ(told(script, 1).size(), 1u);
    // Two characters are joined by "a" and the sentence is in the plural; a single character gets
    // the singular form, as in the checks further down.
    EXPECT_EQ(script.shown()[0].text,
              QStringLiteral("Znaky „Ω“ (U+03A9) a „ø“ (U+00F8) sa do súboru nedajú uložiť: %1 Pole „Meno“ ich "
                             "neprijalo.")
                  .arg(why));
    // "mega " already takes 5 of the 30 places, so 25 letters fit and the last 5 are refused. They
    // share one message: the next refusal is the third in the list.
    fixtures::typeText(w.other, QString(30, u'a'));
    EXPECT_EQ(told(script, 2)[1].text,
              QStringLiteral("Do poľa „Meno“ sa zmestí najviac 30 znakov – viac ich súbor neuloží. Dlhší text pole "
                             "neprijalo."));

    w.line->setFocus();
    fixtures::typeText(w.line, QStringLiteral("Nø"));
    EXPECT_EQ(told(script, 3)[2].text,
              QStringLiteral("Znak „ø“ (U+00F8) sa do súboru nedá uložiť: %1 Pole „Priezvisko“ ho neprijalo.").arg(why));

    // The editor is left open, so the refusal is reported while the cell is still being edited.
    QLineEdit* cell = fixtures::typeInOpenCell(w.grid, 0, 1, QStringLiteral("ø"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(told(script, 4)[3].text,
              QStringLiteral("Znak „ø“ (U+00F8) sa do súboru nedá uložiť: %1 Pole „Poznámka“ ho neprijalo.").arg(why));
}

// Without this line the parameterised tests above would have no values to run with.
YPX_IN_BOTH_LOCALES(FileTextField);
