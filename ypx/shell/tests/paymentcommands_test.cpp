// The main window's payment commands with the real payment dialog: the
// dialog opened for a new payment, and the payment under the grid's
// selection found again and opened for correction.
#include "commandwindowsfixture.h"

#include "ypx/owners/paymentdialog.h"

#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Adds the real payment dialog to the inherited main window and model. A test picks an owner and a
// month, selects a grid row and hands the command to run, which looks at the dialog from inside
// its own modal loop.
class PaymentCommandsTest : public CommandWindowsTest {
protected:
    PaymentCommandsTest()
    {
        // The dialog takes the main window by reference, so it is built in the body, after the
        // base class is complete. showAssociation gets a raw pointer and the fixture stays the
        // owner.
        dialog = std::make_unique<TPlatby>(*main);
        showAssociation({dialog.get()});
    }

    template <typename T>
    T* inDialog(const char* name) const { return dialog->findChild<T*>(QString::fromLatin1(name)); }
    QTableWidget* grid() const { return main->paymentsGrid(); }

    // Runs the command; `whileOpen` sees the modal dialog and closes it.
    // Returns whether the dialog was shown.
    bool run(const std::function<void()>& command, const std::function<void()>& whileOpen)
    {
        bool shown = false;
        // Queued before the command, because command() does not return while the modal dialog is
        // open; the timer fires inside the dialog's event loop. The lambda refers to locals of
        // run, so it has to fire before run returns.
        QTimer::singleShot(0, dialog.get(), [&]() {
            shown = dialog->isVisible();
            if (shown) {
                whileOpen();
                // Closes a dialog the callback left open; otherwise command() would never come
                // back.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        command();
        // A command that opened nothing leaves the check pending.
        QCoreApplication::processEvents();
        return shown;
    }
    // The month counts from 1 and the list rows from 0, so March, 3, selects row 2. The owner is
    // already a row number.
    void showMonth(int owner, int month)
    {
        main->ownerList()->setCurrentRow(owner);
        main->monthList()->setCurrentRow(month - 1);
    }

    // Members go in reverse order, so answers is destroyed first and the dialog next, both before
    // the members of the base class.
    std::unique_ptr<TPlatby> dialog;
    mesgo::ScriptedDialogs answers;
};

} // namespace

TEST_F(PaymentCommandsTest, RecordingOpensTheDialogWithAProposedDate)
{
    auto* action = main->findChild<QAction*>(QStringLiteral("Zapsaplatbu1"));
    ASSERT_NE(action, nullptr);
    showMonth(2, 3);
    // A known old date is planted, so a command that failed to clear it would be noticed in the
    // callback.
    dialog->setDateValue(tdate::encode(2016, 1, 7));
    const bool shown = run([action]() { action->trigger(); }, [this]() {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapísanie platby"));
        // The command cleared the date, so the dialog proposed one.
        EXPECT_NE(dialog->dateValue(), tdate::encode(2016, 1, 7));
        EXPECT_TRUE(inDialog<QLineEdit>("ENumBytu")->isEnabled());
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(main->opravaPlatby());
    for (const char* name : {"ToolButton8", "Zapsanieplatby1", "Zapsaplatbu2"})
        EXPECT_TRUE(main->findChild<QObject*>(QString::fromLatin1(name)) != nullptr) << name;
    EXPECT_TRUE(main->findChild<QToolButton*>(QStringLiteral("ToolButton8"))->isEnabled());
}

TEST_F(PaymentCommandsTest, DoubleClickCorrectsTheSelectedPayment)
{
    showMonth(2, 3);
    // Selecting the row must have made this owner the current one; the same index later finds his
    // account.
    const int owner = model.najomnik.index;
    ASSERT_EQ(owner, 2);
    // Month 3 shows the owner's two payments sorted by day.
    ASSERT_GE(grid()->rowCount(), 3);
    // The expected date and amount are read from the grid before the dialog can change anything.
    // Row 0 is the heading, so row 2 is the second payment.
    const QString date = grid()->item(2, 1)->text();
    const QString amount = grid()->item(2, 2)->text();
    grid()->selectRow(2);
    const bool shown = run([&]() { Q_EMIT grid()->cellDoubleClicked(2, 1); },
                           [&]() {
                               EXPECT_TRUE(main->opravaPlatby());
                               EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Oprava platby"));
                               // -1 stands for an ordinary payment; a 13th payment is handed over
                               // by its index instead.
                               EXPECT_EQ(dialog->trEditRec(), -1);
                               EXPECT_EQ(inDialog<QLabel>("pCislo")->text(), QStringLiteral("2"));
                               EXPECT_EQ(tdate::format(dialog->dateValue()), date);
                               // The grid leaves out zero decimals and the dialog writes two, so a
                               // grid text of 120 would read 120,00 here.
                               EXPECT_EQ(inDialog<QComboBox>("Suma")->currentText(), amount + QStringLiteral(",00"));
                               for (const char* name : {"CBOpakDate", "CBClose", "SelNext", "ENumBytu", "CBMeno"})
                                   EXPECT_FALSE(inDialog<QWidget>(name)->isEnabled()) << name;
                               // 61.25 has an exact binary value, so the stored sum can be
                               // compared with == below.
                               inDialog<QComboBox>("Suma")->setEditText(QStringLiteral("61,25"));
                               inDialog<QPushButton>("BtOk")->click();
                           });
    ASSERT_TRUE(shown);
    EXPECT_FALSE(main->opravaPlatby());
    // Looked up only after the command, so that a rebuilt account record is the one examined.
    const Platba& account = *model.PlatbyList.Items(owner);
    // Counts the March rows of that date which now hold 61.25. Exactly one means the payment was
    // replaced, neither added a second time nor lost.
    int changed = 0;
    for (const PlatbaLine& r : account.platby)
        if (r.mesiac == 3 && tdate::format(r.datum) == date)
            changed += r.suma == 61.25;
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(grid()->item(2, 2)->text(), QStringLiteral("61,25"));
}

TEST_F(PaymentCommandsTest, ThirteenthPaymentIsHandedToTheDialogByItsIndex)
{
    model.PlatbyList.Items(1)->setPlatby13({{3, tdate::encode(2016, 3, 1), 10.0, model.plText[10]},
                                            {3, tdate::encode(2016, 3, 20), 120.0, model.plText[10]}});
    showMonth(1, 3);
    // Two ordinary rows, then the two 13th payments.
    ASSERT_EQ(grid()->item(4, 2)->text(), QStringLiteral("120"));
    // Rows 0 to 2 are the heading and the ordinary payments, so row 4 is the second 13th payment,
    // with index 4 - 3 = 1.
    grid()->selectRow(4);
    auto* action = main->findChild<QAction*>(QStringLiteral("Opraviplatbu1"));
    ASSERT_TRUE(action->isEnabled());
    const bool shown = run([action]() { action->trigger(); }, [this]() {
        EXPECT_EQ(dialog->trEditRec(), 1);
        EXPECT_EQ(inDialog<QComboBox>("Komentar")->currentText(), model.plText[10]);
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(main->opravaPlatby());  // "Zatvoriť" left correction mode
}

TEST_F(PaymentCommandsTest, NothingToCorrectOpensNoDialog)
{
    showMonth(1, 8);  // no payments in August
    grid()->selectRow(1);
    auto* action = main->findChild<QAction*>(QStringLiteral("Opraviplatbu1"));
    // With no payment under the selection the command ends silently: no dialog, and no message
    // either.
    EXPECT_FALSE(run([action]() { action->trigger(); }, []() {}));
    EXPECT_TRUE(answers.shown().empty());

    // A row that is no longer among the owner's payments is reported.
    showMonth(1, 3);
    grid()->selectRow(1);
    // Empties the current owner's payments while the grid still shows them, so the selected row
    // has no counterpart.
    model.najomnik.ClearPlatby();
    // The answer is prepared first, because the message opens and waits inside the command.
    answers.answer(1);
    EXPECT_FALSE(run([action]() { action->trigger(); }, []() {}));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Označená platba sa medzi platbami vlastníka nenašla."));
    EXPECT_FALSE(main->opravaPlatby());
}
