// Typed work a window has not stored yet and a move to another row of its
// list: asked about as before closing, and the answer kept to (the row of
// the edits stays current and selected, or the edits are stored there, or
// dropped). And the fields typed through a mask: where a click puts the
// caret, and a number left with only a part typed.
#include "mesgo/maskedfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/unstorededits.h"

#include "testsupport/widgets/typetext.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A list of three flats; the edit holds the shown flat's typed reading,
// stored per flat by "Použiť".
struct FlatWindow {
    // The first row becomes current before the guard is put on, so `loads` still stands at 0 when
    // a test makes its first move.
    FlatWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        list = new QListWidget(&dialog);
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        reading = new QLineEdit(&dialog);
        layout->addWidget(list);
        layout->addWidget(reading);
        list->setCurrentRow(0);
        mesgo::guardRowMoves(list,
                             {QStringLiteral("Ypx Menvor"), QStringLiteral("Uložiť?"),
                              [this] { return reading->isModified(); },
                              [this] {
                                  // The reading is filed under whichever row is current at this
                                  // moment, so the store has to run before the list moves on;
                                  // afterwards it would land on the wrong flat.
                                  stored[list->currentRow()] = reading->text();
                                  reading->setModified(false);
                                  return true;
                              }},
                             {}, [this] {
                                 ++loads;
                                 // QLineEdit::setText also resets the modified flag, so a freshly
                                 // loaded row has nothing to ask about.
                                 reading->setText(stored[list->currentRow()]);
                             });
        dialog.show();
        dialog.activateWindow();
        // Focus and key handling depend on the dialog being the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void click(int row)
    {
        // An item view takes its mouse events on the viewport, and visualItemRect is in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    QDialog dialog;
    // Both widgets are children of the dialog, which deletes them.
    QListWidget* list;
    QLineEdit* reading;
    QString stored[3];
    int loads = 0;
};

} // namespace

TEST(UnstoredEdits, AMoveOverTypedWorkAsksAndKeepsToTheAnswer)
{
    mesgo::ScriptedDialogs dialogs;
    FlatWindow w;
    // Nothing typed: the move loads at once, without a question.
    w.click(1);
    EXPECT_EQ(w.loads, 1);
    EXPECT_TRUE(dialogs.shown().empty());

    // Each pass ends on the row it began with, so both go from row 1 to row 2 and back: Key_Down
    // first, Key_Up for the return.
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "a click" : "the arrow key");
        const auto move = [&](int to) {
            if (mouse) {
                w.click(to);
            } else {
                w.list->setFocus();
                QTest::keyClick(w.list, to > w.list->currentRow() ? Qt::Key_Down : Qt::Key_Up);
            }
        };
        const int from = w.list->currentRow();
        const int to = from == 1 ? 2 : 1;
        w.reading->setFocus();
        w.reading->selectAll();
        fixtures::typeText(w.reading, QStringLiteral("21,5"));
        // The dialogs are recorded across both passes, so the questions of this pass are counted
        // from here.
        const std::size_t asked = dialogs.shown().size();
        const int loads = w.loads;

        // "Zrušiť": the row of the edits stays current and selected.
        dialogs.answer(mesgo::kCancel);
        // The answer is set before the move, because the question may come up while the click or
        // key is still being handled.
        move(to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() == asked + 1; }, 2000));
        EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
        EXPECT_EQ(w.list->currentRow(), from);
        // The selection is separate from the current row and may be put back later, so it is
        // waited for.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return w.list->selectedItems() == QList<QListWidgetItem*>{w.list->item(from)}; }, 2000));
        EXPECT_EQ(w.reading->text(), QStringLiteral("21,5"));
        // A load here would have overwritten the typed text.
        EXPECT_EQ(w.loads, loads);

        // "Áno": stored for the row they were typed for, then the move.
        dialogs.answer(mesgo::kYes);
        // Nothing is typed again: the edits kept by the cancelled move must still raise the
        // question.
        move(to);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() == asked + 2; }, 2000));
        EXPECT_EQ(w.list->currentRow(), to);
        EXPECT_EQ(w.loads, loads + 1);
        // Together with the empty `stored[to]` below, this shows that the store ran while the old
        // row was still current.
        EXPECT_EQ(w.stored[from], QStringLiteral("21,5"));
        EXPECT_EQ(w.stored[to], QString());
        EXPECT_EQ(w.list->selectedItems(), QList<QListWidgetItem*>{w.list->item(to)});

        // "Nie": dropped.
        fixtures::typeText(w.reading, QStringLiteral("9"));
        // The guard asks by this flag, so it is set outright for the text to be dropped.
        w.reading->setModified(true);
        dialogs.answer(mesgo::kNo);
        move(from);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() == asked + 3; }, 2000));
        EXPECT_EQ(w.list->currentRow(), from);
        EXPECT_EQ(w.stored[to], QString());
        // This is what "Áno" stored for the row earlier; the dropped "9" is neither shown nor
        // stored.
        EXPECT_EQ(w.reading->text(), QStringLiteral("21,5"));
        EXPECT_EQ(dialogs.shown().size(), asked + 3);
        // Emptied so that the next pass has to store its own "21,5" and finds no edits left over.
        w.stored[from].clear();
        w.reading->clear();
        w.reading->setModified(false);
    }
}

TEST(MaskedField, TheFirstBlankAndAPartTypedFollowTheMask)
{
    // In a Qt mask 9 requires a digit and 0 only permits one; the character after the semicolon
    // stands for a blank.
    const struct {
        const char* mask;
        const char* typed;
        // With no blank left it is the length of the shown text: "0525" shows as "05,25 %", which
        // gives 7, separators included.
        int firstBlank;
        // True only when something is typed and a required digit is missing: "851" in five
        // optional places is not partial, and neither is an empty field.
        bool partly;
    } cases[] = {
        {"999999; ", "", 0, false},
        {"999999; ", "81020", 5, true},
        {"999999; ", "810202", 6, false},
        {"00000;_", "851", 3, false},
        {"99,99 %; ", "5", 1, true},
        {"99,99 %; ", "0525", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.typed);
        QLineEdit edit;
        edit.setInputMask(QString::fromLatin1(c.mask));
        edit.setFocus();
        edit.home(false);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        // On failure displayText shows the blanks too, which text() would leave out.
        EXPECT_EQ(mesgo::firstBlank(&edit), c.firstBlank) << edit.displayText().toStdString();
        EXPECT_EQ(mesgo::partlyTyped(&edit), c.partly);
    }
}

TEST(MaskedField, AClickPastWhatWasTypedTypesOnFromTheFirstBlankAndAPartLeftIsTold)
{
    mesgo::ScriptedDialogs dialogs;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* decoder = new QLineEdit(&dialog);
    auto* other = new QLineEdit(&dialog);
    layout->addWidget(decoder);
    layout->addWidget(other);
    decoder->setInputMask(QStringLiteral("999999; "));
    // Leaves room to the right of the six places, so that the click lands past the typed digits.
    decoder->setMinimumWidth(200);
    mesgo::holdMask(decoder, QStringLiteral("Dekodér dátumu"), QStringLiteral("Nič sa neurčilo."));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QPoint right(decoder->width() - 10, decoder->height() / 2);
    QTest::mouseClick(decoder, Qt::LeftButton, {}, right);
    fixtures::typeText(decoder, QStringLiteral("81"));
    QTest::mouseClick(decoder, Qt::LeftButton, {}, right);
    // The caret goes right after "81", not to the place clicked, so the next digits leave no gap.
    EXPECT_EQ(decoder->cursorPosition(), 2);
    fixtures::typeText(decoder, QStringLiteral("020"));
    // The trailing space is the blank of the sixth place, still to be typed.
    EXPECT_EQ(decoder->displayText(), QStringLiteral("81020 "));
    QTest::mouseClick(other, Qt::LeftButton);
    // Checked without waiting: the message must have been shown by the time the click returns.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("V poli „Dekodér dátumu“ nie sú zadané všetky číslice, ktoré pole vyžaduje. Nič sa "
                             "neurčilo."));
    // Enter in it tells the same; a whole number is taken without a word.
    QTest::mouseClick(decoder, Qt::LeftButton, {}, right);
    QTest::keyClick(decoder, Qt::Key_Return);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    // The click before Enter put the caret at the first blank, position 5, so this digit completes
    // the number.
    fixtures::typeText(decoder, QStringLiteral("2"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(decoder->displayText(), QStringLiteral("810202"));
    EXPECT_EQ(dialogs.shown().size(), 2u);
}
