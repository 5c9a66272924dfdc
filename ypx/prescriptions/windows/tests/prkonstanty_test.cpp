#include "ypx/prescriptions/windows/prkonstanty.h"

#include "common/model/konstanty.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/records.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/windows/menuconst.h"
#include "ypx/prescriptions/windows/tests/editorfixture.h"
#include "mesgo/numberfield.h"
#include "mesgo/questioncancel.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTableWidget>
#include <QTreeWidget>

using fixtures::day;

namespace {

class Constants : public Editor {
protected:
    Constants()
    {
        konstanty->FormShow();
        table = konstanty->findChild<QTableWidget*>(QStringLiteral("TabKonstanty"));
        list = konstanty->findChild<QListWidget*>(QStringLiteral("PonukaSkupin"));
    }
    QString text(int row, int col) const { return table->item(row, col) ? table->item(row, col)->text() : QString(); }
    void set(int row, int col, const QString& value) const { table->item(row, col)->setText(value); }
    QPushButton* button(const char* name) const
    {
        return konstanty->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    const std::vector<Konstanta>& stored() const { return model->konstanty->skupiny[0].konstanty; }

    QTableWidget* table = nullptr;
    QListWidget* list = nullptr;
};

QTreeWidgetItem* constantNode(QTreeWidget* tree, const QString& startsWith)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        for (int k = 0; k < tree->topLevelItem(g)->childCount(); ++k)
            if (tree->topLevelItem(g)->child(k)->text(0).startsWith(startsWith))
                return tree->topLevelItem(g)->child(k);
    return nullptr;
}

} // namespace

TEST_F(Constants, RowsEditedAnywhereAreTakenOverAndAppliedToThePrescriptions)
{
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(text(0, 0), QStringLiteral("1."));
    EXPECT_EQ(text(0, 1), QStringLiteral("Fond opráv"));
    EXPECT_EQ(text(1, 2), QStringLiteral("3"));
    EXPECT_FALSE(button("ButtonOK")->isEnabled());

    // Both rows edited, the cursor left on the first one.
    set(0, 2, QStringLiteral("1"));
    set(1, 1, QStringLiteral("Výťah a upratovanie"));
    table->setCurrentCell(0, 1);
    EXPECT_TRUE(button("ButtonOK")->isEnabled());
    konstanty->ButtonAddLineClick();
    ASSERT_EQ(table->rowCount(), 3);
    set(2, 1, QStringLiteral("Voda"));
    set(2, 2, QStringLiteral("2.1"));
    konstanty->TabKonstantyExit();
    const auto& work = konstanty->working().skupiny[0].konstanty;
    ASSERT_EQ(work.size(), 3u);
    EXPECT_DOUBLE_EQ(work[0].hodnota, 1.0);
    EXPECT_EQ(work[1].nazov, QStringLiteral("Výťah a upratovanie"));
    EXPECT_EQ(work[2].id, 9);
    EXPECT_DOUBLE_EQ(work[2].hodnota, 2.1);
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 0.5) << "nothing reaches the table before Použiť";

    // A value with letters: the message, the cell shown, the value kept.
    set(1, 2, QStringLiteral("3x"));
    konstanty->TabKonstantyExit();
    EXPECT_EQ(messages(), QStringList{kBadNumber});
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 2);
    EXPECT_DOUBLE_EQ(work[1].hodnota, 3.0);

    // "1.000" is a thousand to a Slovak reader: refused with how to write it.
    set(1, 2, QStringLiteral("1.000"));
    konstanty->TabKonstantyExit();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].startsWith(QStringLiteral("Vyznačená položka obsahuje chybu. „1.000“ v poli „Hodnota“ nie "
                                                        "je jednoznačné")))
        << messages()[1].toStdString();
    EXPECT_DOUBLE_EQ(work[1].hodnota, 3.0);
    set(1, 2, QStringLiteral("3"));
    konstanty->TabKonstantyExit();

    // A constant a prescription links stays; an unused one goes.
    table->setCurrentCell(0, 1);
    konstanty->ButtonDelLineClick();
    ASSERT_EQ(messages().size(), 3);
    EXPECT_EQ(messages()[2], QStringLiteral("Označená konštanta je použitá [predpis pre ID: 010101-001 platnosť od: "
                                            "01.01.2016] Konštanta nebola vymazaná !!!"));
    table->setCurrentCell(2, 1);
    konstanty->ButtonDelLineClick();
    EXPECT_EQ(work.size(), 2u);
    EXPECT_EQ(table->rowCount(), 2);

    // Použiť: the table, the linked items and every owner's months.
    const int redraws = main.cardRedraws;
    QSignalSpy applied(konstanty.get(), &TPrKonstanty::tableApplied);
    konstanty->ButtonOKClick();
    EXPECT_EQ(applied.count(), 1);
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 1.0);
    EXPECT_EQ(stored()[1].nazov, QStringLiteral("Výťah a upratovanie"));
    const Predpis& may = *model->PredpisyList.Items(2);
    EXPECT_DOUBLE_EQ(may.skupiny[0].polozky[0].suma, 50.5) << "Novák's area at the new value";
    EXPECT_DOUBLE_EQ(may.celkom, 76.0);
    EXPECT_DOUBLE_EQ(months(0)[11].predpis, 76.0);
    EXPECT_DOUBLE_EQ(months(1)[0].predpis, 65.5);
    EXPECT_GT(main.cardRedraws, redraws);
    EXPECT_FALSE(button("ButtonOK")->isEnabled());
}

// The table typed key by key on a Slovak desktop and on one in the C locale.
class ConstantsTyped : public Constants, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { fixtures::setDesktopLocale(GetParam()); }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }
};

// A value typed into its cell and "Použiť" clicked with the mouse while the
// cell is open: a text that is no value is refused, the command stops with
// the text in its cell, and nothing of the table is applied, not even a name
// changed on another row; a value is applied exactly.
TEST_P(ConstantsTyped, AValueRefusedStopsPouzitAndNothingIsApplied)
{
    konstanty->show();
    konstanty->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(konstanty.get()));
    const QString name = stored()[1].nazov;
    ASSERT_TRUE(fixtures::typeInCell(table, 1, 1, QStringLiteral("Výťah a upratovanie")));
    const struct {
        const char* typed;
        QString told;
    } refused[] = {{"2,5x", kBadNumber}, {"1.250", QStringLiteral("„1.250“ v poli „Hodnota“")}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        ASSERT_NE(fixtures::typeInOpenCell(table, 0, 2, QString::fromUtf8(c.typed)), nullptr);
        const int told = int(messages().size());
        fixtures::clickCommand(button("ButtonOK"));
        ASSERT_GT(messages().size(), told);
        EXPECT_TRUE(messages()[told].contains(c.told)) << messages()[told].toStdString();
        EXPECT_DOUBLE_EQ(stored()[0].hodnota, 0.5);
        EXPECT_EQ(stored()[1].nazov, name) << "the rest of the table was applied";
        EXPECT_EQ(text(0, 2), QString::fromUtf8(c.typed));
        EXPECT_TRUE(konstanty->isVisible());
    }
    ASSERT_TRUE(fixtures::typeInCell(table, 0, 2, QStringLiteral("2,5")));
    fixtures::clickCommand(button("ButtonOK"));
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 2.5);
    EXPECT_EQ(stored()[1].nazov, QStringLiteral("Výťah a upratovanie"));
}

// A value typed into "Hodnota" offers "Použiť" as soon as it is typed, and
// "Zatvoriť", Esc or the close box over typed work asks before anything is
// dropped; none of them applies anything: Enter keeps the window with what
// was typed, "Áno" closes without it. Closing once dropped 12,40 without a
// word, "Použiť" grey over it; later it applied on Enter whatever the grid
// held, a name the file could hold only in part too.
TEST_P(ConstantsTyped, ClosingAppliesNothingAndAsksOverTypedWork)
{
    const auto open = [&] {
        konstanty->show();
        konstanty->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(konstanty.get()));
    };
    const auto byEnter = [](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    };
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_FALSE(button("ButtonOK")->isEnabled());
    ASSERT_NE(fixtures::typeInOpenCell(table, 0, 2, QStringLiteral("12,40")), nullptr);
    EXPECT_TRUE(button("ButtonOK")->isEnabled()) << "typing offers Použiť";

    // Enter: the window stays, with the text, nothing applied.
    dialogs.answerBy(byEnter);
    fixtures::clickCommand(button("ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessage"));
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Zmeny v tabuľke konštánt ešte neboli použité (Použiť). "
                                                          "Zatvoriť okno a zahodiť ich?"));
    EXPECT_TRUE(konstanty->isVisible());
    EXPECT_EQ(text(0, 2), QStringLiteral("12,40"));
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 0.5);

    // "Použiť" applies exactly what was typed; closing then asks nothing.
    fixtures::clickCommand(button("ButtonOK"));
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 12.4);
    fixtures::clickCommand(button("ButtonStorno"));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(konstanty->isVisible());

    // Typed and ended with Enter, then Esc: asked the same; "Áno" closes
    // without it.
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(fixtures::typeInCell(table, 0, 2, QStringLiteral("13,5")));
    EXPECT_TRUE(button("ButtonOK")->isEnabled());
    std::size_t asked = dialogs.shown().size();
    dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kYes; });
    QTest::keyClick(konstanty.get(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_FALSE(konstanty->isVisible());
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 12.4);

    // Nothing typed: closes without a question.
    ASSERT_NO_FATAL_FAILURE(open());
    fixtures::clickCommand(button("ButtonStorno"));
    EXPECT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_FALSE(konstanty->isVisible());

    // A text that is no value: told when the cell is left, and Enter on the
    // question applies nothing and keeps the window with the text.
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(fixtures::typeInOpenCell(table, 0, 2, QStringLiteral("1.250")), nullptr);
    dialogs.answerBy(byEnter);
    fixtures::clickCommand(button("ButtonStorno"));
    EXPECT_TRUE(konstanty->isVisible());
    EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(QStringLiteral("„1.250“ v poli „Hodnota“")));
    EXPECT_EQ(text(0, 2), QStringLiteral("1.250"));
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 12.4);
    dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kYes; });
    fixtures::clickCommand(button("ButtonStorno"));
    EXPECT_FALSE(konstanty->isVisible());
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 12.4);

    // A name with characters the file cannot hold, refused as they are
    // typed: neither "Zatvoriť" nor the close box, answered by Enter,
    // stores any of it; "Áno" closes without it.
    const QString name = stored()[0].nazov;
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Zatvoriť");
        ASSERT_NO_FATAL_FAILURE(open());
        dialogs.answerBy(byEnter);
        ASSERT_NE(fixtures::typeInOpenCell(table, 0, 1, QStringLiteral("Ωmega ø")), nullptr);
        asked = dialogs.shown().size();
        if (closeBox)
            konstanty->close();
        else
            fixtures::clickCommand(button("ButtonStorno"));
        EXPECT_GT(dialogs.shown().size(), asked);
        EXPECT_TRUE(konstanty->isVisible());
        EXPECT_EQ(stored()[0].nazov, name);
        dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kYes; });
        konstanty->close();
        EXPECT_FALSE(konstanty->isVisible());
        EXPECT_EQ(stored()[0].nazov, name);
    }
}

// A cell typed into and left open while the table is not the active window
// (the focus with another window, none of the table's own to lose), then
// the table's close box: asked before anything is dropped, Enter keeps the
// window with the text and applies nothing, "Áno" closes without it. It
// once closed over the open cell without a word: only a cell holding the
// focus was taken before the question.
TEST_P(ConstantsTyped, TheCloseBoxAsksOverACellOpenInAWindowNotActive)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Iné okno"));
    const struct {
        int column;
        const char* typed;
    } cases[] = {{2, "12,5"}, {2, "99999999999"}, {1, "Ωmega ø"}};
    const std::vector<Konstanta> before = stored();
    const auto byEnter = [](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.answerBy(byEnter);
        konstanty->show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QLineEdit* editor = fixtures::typeInOpenCell(table, 0, c.column, QString::fromUtf8(c.typed));
        ASSERT_NE(editor, nullptr);
        const QString shown = editor->text();
        const std::size_t asked = dialogs.shown().size();
        konstanty->close();
        ASSERT_GT(dialogs.shown().size(), asked);
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::No) << dialogs.shown().back().text.toStdString();
        EXPECT_TRUE(konstanty->isVisible());
        EXPECT_EQ(text(0, c.column), shown);
        ASSERT_EQ(stored().size(), before.size());
        EXPECT_EQ(stored()[0].nazov, before[0].nazov);
        EXPECT_DOUBLE_EQ(stored()[0].hodnota, before[0].hodnota);
        dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kYes; });
        konstanty->close();
        EXPECT_FALSE(konstanty->isVisible());
        EXPECT_EQ(stored()[0].nazov, before[0].nazov);
        EXPECT_DOUBLE_EQ(stored()[0].hodnota, before[0].hodnota);
        other.hide();
    }
}

// A value refused, then the group shown clicked and double-clicked in the
// list of groups: the refusal names the field and the cell keeps the typed
// text. The click showed the group again from what was applied, and the
// refused cell closed with its old value.
TEST_P(ConstantsTyped, AValueRefusedStaysInItsCellWhenTheGroupShownIsClickedAgain)
{
    konstanty->show();
    konstanty->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(konstanty.get()));
    ASSERT_NE(fixtures::typeInOpenCell(table, 0, 2, QStringLiteral("1.250")), nullptr);
    const int told = int(messages().size());
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(messages().size()) > told; }));
    EXPECT_TRUE(messages()[told].contains(QStringLiteral("„1.250“ v poli „Hodnota“"))) << messages()[told].toStdString();
    QApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    EXPECT_EQ(editor ? editor->text() : text(0, 2), QStringLiteral("1.250"));
    EXPECT_DOUBLE_EQ(stored()[0].hodnota, 0.5);
}

YPX_IN_BOTH_LOCALES(ConstantsTyped);

TEST_F(Constants, GroupsCopiesAndClosingWithoutApplying)
{
    dialogs.text(QStringLiteral("Ceny")).answer(mesgo::kOk).text(QStringLiteral("Teplo")).text(QStringLiteral("Teplo"));
    konstanty->ButtonAddClick();
    EXPECT_EQ(messages().last(), QStringLiteral("Skupina konštánt s názvom \"Ceny\" už existuje. Nie je možné pridať "
                                                "skupinu s rovnakým názvom."));
    konstanty->ButtonAddClick();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(konstanty->findChild<QLabel*>(QStringLiteral("Meno"))->text(), QStringLiteral("Teplo"));
    konstanty->BtRenameClick();
    EXPECT_EQ(messages().last(),
              QStringLiteral("Skupina konštánt s názvom \"Teplo\" už existuje. Skupina nebola premenovaná"));

    // A constant copied from "Ceny" and pasted into "Teplo" gets a new id.
    list->setCurrentRow(0);
    table->setCurrentCell(1, 1);
    konstanty->copyBtClick();
    EXPECT_TRUE(konstanty->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisibleTo(konstanty.get()));
    EXPECT_EQ(konstanty->findChild<QLabel*>(QStringLiteral("cpLine"))->text(), QStringLiteral("3"));
    list->setCurrentRow(1);
    konstanty->pasteBtClick();
    const auto& teplo = konstanty->working().skupiny[1].konstanty;
    ASSERT_EQ(teplo.size(), 1u);
    EXPECT_EQ(teplo[0].nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(teplo[0].id, 9);

    // "Ceny" holds a linked constant; "Teplo" may go.
    list->setCurrentRow(0);
    konstanty->ButtonDelClick();
    EXPECT_EQ(messages().last(),
              QStringLiteral("Jedna alebo viac konštánt je použitá v predpisoch. Skupinu nie je možné vymazať !!!"));
    list->setCurrentRow(1);
    konstanty->ButtonDelClick();
    EXPECT_EQ(konstanty->working().skupiny.size(), 1u);
    EXPECT_EQ(list->count(), 1);

    // Closed without Použiť: the next showing starts from the table.
    list->setCurrentRow(0);
    set(0, 1, QStringLiteral("Iný názov"));
    konstanty->TabKonstantyExit();
    konstanty->ButtonStornoClick();
    konstanty->FormShow();
    EXPECT_EQ(text(0, 1), QStringLiteral("Fond opráv"));
    EXPECT_EQ(model->konstanty->skupiny.size(), 1u);
}

TEST_F(Editor, ThePickerIsDraggedByItsTitle)
{
    editor->Prepojenieskontantami1Click();
    TMenuConst* picker = editor->picker();
    ASSERT_NE(picker, nullptr);
    auto* title = picker->findChild<QLabel*>(QStringLiteral("Meno"));
    ASSERT_NE(title, nullptr);
    const QPoint before = picker->pos();
    const QPointF local(10, 10);
    const QPointF global = title->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    const QPointF by(30, 5);
    QMouseEvent drag(QEvent::MouseMove, local + by, global + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &drag);
    EXPECT_EQ(picker->pos(), before + by.toPoint());
}

TEST_F(Editor, ThePickerPlacesALinkedItem)
{
    editor->Prepojenieskontantami1Click();
    TMenuConst* picker = editor->picker();
    ASSERT_NE(picker, nullptr);
    picker->FormShow();
    auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"));
    auto* key = picker->findChild<QComboBox*>(QStringLiteral("CBtyp"));
    auto* count = picker->findChild<mesgo::TNumberField*>(QStringLiteral("CSpocet"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* vytah = constantNode(tree, QStringLiteral("Výťah"));
    ASSERT_NE(vytah, nullptr);
    EXPECT_EQ(vytah->text(0), QStringLiteral("Výťah (3,00 €)"));

    // The key's count follows the owner; only "byt" takes a typed count.
    key->setCurrentIndex(1);
    EXPECT_EQ(count->value(), 2);
    EXPECT_FALSE(count->isEnabled());
    key->setCurrentIndex(0);
    EXPECT_TRUE(count->isEnabled());
    fixtures::typeOver(count, QStringLiteral("3"));

    // A group node places nothing; the constant goes in as the last item.
    tree->setCurrentItem(tree->topLevelItem(0));
    picker->BtUseClick();
    EXPECT_EQ(editor->working().skupiny[0].polozky.size(), 2u);
    tree->setCurrentItem(vytah);
    picker->BtUseClick();
    const auto& items = editor->working().skupiny[0].polozky;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(items[2].text, QStringLiteral("byt"));
    EXPECT_EQ(items[2].idKonst, 8);
    EXPECT_EQ(items[2].kluc, 3);
    EXPECT_DOUBLE_EQ(items[2].suma, 3.0) << "a count holds the unit price";
    EXPECT_EQ(grid()->cellText(2, predpisgrid::kColCislo), QStringLiteral("3. *"));
    EXPECT_EQ(grid()->cellText(2, predpisgrid::kColSpolu), QStringLiteral("9"));
    EXPECT_EQ(child<QLabel>("SumaCelkom")->text(), QStringLiteral("59,75 €"));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    EXPECT_TRUE(picker->isHidden());

    // The area without a lift, for Novák who has one: nothing to pay.
    editor->Prepojenieskontantami1Click();
    picker = editor->picker();
    picker->FormShow();
    tree = picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"));
    picker->findChild<QComboBox*>(QStringLiteral("CBtyp"))->setCurrentIndex(2);
    auto* nie = picker->findChild<QCheckBox*>(QStringLiteral("cbNie"));
    ASSERT_TRUE(nie->isEnabled());
    nie->click();
    EXPECT_TRUE(picker->findChild<QCheckBox*>(QStringLiteral("cbVytah"))->isChecked());
    tree->setCurrentItem(constantNode(tree, QStringLiteral("Fond")));
    picker->BtUseClick();
    EXPECT_EQ(items.back().kluc, -2002);
    EXPECT_DOUBLE_EQ(items.back().suma, 0.0);

    // "Upraviť": the table as edited there, and the editor shows it again.
    editor->Prepojenieskontantami1Click();
    picker = editor->picker();
    picker->FormShow();
    editor->execDialog = [this](QDialog&) {
        konstanty->FormShow();
        dialogs.text(QStringLiteral("Teplo"));
        konstanty->ButtonAddClick();
        konstanty->ButtonOKClick();
        return 0;
    };
    picker->BtEditClick();
    EXPECT_EQ(picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"))->topLevelItemCount(), 2);
    EXPECT_EQ(editor->working().skupiny[0].polozky.size(), 2u) << "reloaded from the stored prescription";
}

// The count of "byt" typed key by key and "Použiť" clicked with the mouse:
// a text that is no count of 1 to 99 is refused, naming the field, and no
// item is placed; never the count shown before in its place.
TEST_F(Editor, ThePickersTypedCountIsPlacedAsTypedOrRefused)
{
    editor->show();
    editor->Prepojenieskontantami1Click();
    TMenuConst* picker = editor->picker();
    ASSERT_NE(picker, nullptr);
    picker->show();
    picker->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("Ponuka"));
    auto* count = picker->findChild<mesgo::TNumberField*>(QStringLiteral("CSpocet"));
    auto* use = picker->findChild<QPushButton*>(QStringLiteral("BtUse"));
    picker->findChild<QComboBox*>(QStringLiteral("CBtyp"))->setCurrentIndex(0);
    tree->setCurrentItem(constantNode(tree, QStringLiteral("Výťah")));
    const auto& items = editor->working().skupiny[0].polozky;
    const std::size_t before = items.size();
    for (const char* typed : {"3x", "2,5", "0", "-3", "100", "1.250", ""}) {
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(count, QString::fromUtf8(typed));
        fixtures::clickCommand(use);
        ASSERT_FALSE(refusals.shown().empty()) << typed;
        EXPECT_TRUE(refusals.shown()[0].text.contains(QStringLiteral("„Počet položiek“"))) << typed;
        EXPECT_TRUE(count->refused()) << typed;
        EXPECT_EQ(items.size(), before) << typed;
        EXPECT_TRUE(picker->isVisible()) << typed;
    }
    fixtures::clickAndTypeOver(count, QStringLiteral("4"));
    fixtures::clickCommand(use);
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(items.back().nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(items.back().kluc, 4);
    EXPECT_TRUE(picker->isHidden());
}
