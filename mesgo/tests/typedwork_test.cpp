// Closing over typed work asks, as the application's own behaviour: a
// window that guards nothing of its own (a planted dialog with an amount, a
// spin box, a grid and a field that only chooses what is shown) is closed
// by its close box, Esc or its "Zatvoriť" after a good figure was typed,
// and the figure is neither dropped nor stored without a word.
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"

#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A dialog of the kind the crawler found dropping figures: its "Použiť"
// stores the amount, its "Zatvoriť" closes it reading nothing typed, its
// "Storno" is the person's explicit way to drop.
struct TypedWorkWindow {
    // `scripted`: the questions are answered by the tests' script, else
    // they are real message boxes on the screen.
    explicit TypedWorkWindow(bool scripted = true)
    {
        if (scripted)
            dialogs.emplace();
        dialog.setWindowTitle(QStringLiteral("Parametre spoločenstva"));
        auto* layout = new QVBoxLayout(&dialog);
        suma = new mesgo::TNumberField(&dialog);
        suma->setObjectName(QStringLiteral("Suma"));
        suma->setLimits(QStringLiteral("Suma"), numinput::Limits{.decimals = 2});
        suma->setValue(11.5);
        flat = new QLineEdit(QStringLiteral("1"), &dialog);
        flat->setObjectName(QStringLiteral("Byt"));
        mesgo::declareChoosesWhatIsShown(flat);
        persons = new QSpinBox(&dialog);
        persons->setObjectName(QStringLiteral("Osoby"));
        persons->setValue(2);
        grid = new QTableWidget(1, 2, &dialog);
        grid->setObjectName(QStringLiteral("Grid"));
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Voda")));
        grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("11,50")));
        apply = new QPushButton(QStringLiteral("Použiť"), &dialog);
        apply->setObjectName(QStringLiteral("ButtonOK"));
        close = new QPushButton(QStringLiteral("Zatvoriť"), &dialog);
        close->setObjectName(QStringLiteral("ButtonStorno"));
        storno = new QPushButton(QStringLiteral("Storno"), &dialog);
        storno->setObjectName(QStringLiteral("ButtonCancel"));
        for (QWidget* w : std::initializer_list<QWidget*>{suma, flat, persons, grid, apply, close, storno})
            layout->addWidget(w);
        // Wired as the windows wire them, without a word of mesgo but the
        // marks of the buttons that read nothing typed.
        QObject::connect(apply, &QPushButton::clicked, &dialog, [this] { stored = suma->value(); });
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::close);
        mesgo::readsNothingTyped(close);
        QObject::connect(storno, &QPushButton::clicked, &dialog, &QDialog::reject);
        mesgo::dropsTyping(storno);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The questions asked about closing over typed work.
    int closeQuestions() const
    {
        int n = 0;
        for (const mesgo::ShownDialog& shown : dialogs->shown())
            if (shown.text == mesgo::closeOverTypedWorkQuestion())
                ++n;
        return n;
    }

    std::optional<mesgo::ScriptedDialogs> dialogs;
    QDialog dialog;
    mesgo::TNumberField* suma;
    QLineEdit* flat;
    QSpinBox* persons;
    QTableWidget* grid;
    QPushButton* apply;
    QPushButton* close;
    QPushButton* storno;
    std::optional<double> stored;
};

// One way a person closes a window.
struct TypedWorkClosing {
    const char* name;
    void (*give)(TypedWorkWindow&);
};

const TypedWorkClosing kTypedWorkClosings[] = {
    {"Esc", [](TypedWorkWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    // What the window system's close box does.
    {"close box", [](TypedWorkWindow& w) { w.dialog.close(); }},
    {"Zatvoriť", [](TypedWorkWindow& w) { QTest::mouseClick(w.close, Qt::LeftButton); }},
};

class TypedWork : public fixtures::DesktopLocaleTest {};

} // namespace

// A good figure typed key by key, then the window closed each way: the
// question is asked in the program's words, Enter's answer keeps the window
// open with the figure; "Áno" closes it and nothing is stored.
TEST_P(TypedWork, ClosingOverATypedFigureAsksAndEnterKeepsIt)
{
    for (const TypedWorkClosing& closing : kTypedWorkClosings) {
        TypedWorkWindow w;
        fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
        closing.give(w);
        EXPECT_TRUE(w.dialog.isVisible()) << closing.name;
        ASSERT_EQ(w.dialogs->shown().size(), 1u) << closing.name;
        const mesgo::ShownDialog& asked = w.dialogs->shown()[0];
        EXPECT_EQ(asked.text, QStringLiteral("Napísané údaje sa ešte neuložili. Zavrieť okno bez ich uloženia?"))
            << closing.name;
        EXPECT_EQ(asked.caption, QStringLiteral("Parametre spoločenstva")) << closing.name;
        EXPECT_EQ(asked.kind, mesgo::kWarningQuestion) << closing.name;
        EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No) << closing.name << ": Enter must keep what was typed";
        EXPECT_EQ(w.suma->text(), QStringLiteral("12,4")) << closing.name;

        // Asked again, and answered "Áno": closed without storing.
        w.dialogs->answer(mesgo::kYes);
        closing.give(w);
        EXPECT_FALSE(w.dialog.isVisible()) << closing.name;
        EXPECT_EQ(w.closeQuestions(), 2) << closing.name;
        EXPECT_FALSE(w.stored) << closing.name;
    }
}

// Enter on the question's own window, as a person presses it: the window
// stays, the figure in it.
TEST_P(TypedWork, EnterOnTheQuestionKeepsTheWindowAndTheFigure)
{
    TypedWorkWindow w(false);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
    QString asked;
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(w.suma, Qt::Key_Escape);
    EXPECT_EQ(asked, mesgo::closeOverTypedWorkQuestion());
    EXPECT_TRUE(w.dialog.isVisible());
    EXPECT_EQ(w.suma->text(), QStringLiteral("12,4"));
}

// After a command that took the typing, closing asks nothing; a field
// typed into afterwards asks again.
TEST_P(TypedWork, AfterTheCommandThatStoredClosingAsksNothing)
{
    for (const TypedWorkClosing& closing : kTypedWorkClosings) {
        TypedWorkWindow w;
        fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
        QTest::mouseClick(w.apply, Qt::LeftButton);
        EXPECT_EQ(w.stored, 12.4) << closing.name;
        w.suma->setFocus();
        closing.give(w);
        EXPECT_FALSE(w.dialog.isVisible()) << closing.name;
        EXPECT_TRUE(w.dialogs->shown().empty()) << closing.name;
    }
    TypedWorkWindow w;
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
    QTest::mouseClick(w.apply, Qt::LeftButton);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("13"));
    w.dialog.close();
    EXPECT_TRUE(w.dialog.isVisible());
    EXPECT_EQ(w.closeQuestions(), 1);
}

// What is not typed work closes without a question: a window untouched, a
// field the window itself filled after it showed, a text typed and then
// typed back, and a field that only chooses what the window shows.
TEST_P(TypedWork, WhatIsNoTypedWorkClosesWithoutAQuestion)
{
    const std::function<void(TypedWorkWindow&)> cases[] = {
        [](TypedWorkWindow&) {},
        [](TypedWorkWindow& w) { w.suma->setValue(99.0); },
        [](TypedWorkWindow& w) { fixtures::clickAndTypeOver(w.suma, w.suma->text()); },
        [](TypedWorkWindow& w) { fixtures::clickAndTypeOver(w.flat, QStringLiteral("7")); },
    };
    int n = 0;
    for (const auto& before : cases) {
        for (const TypedWorkClosing& closing : kTypedWorkClosings) {
            TypedWorkWindow w;
            before(w);
            closing.give(w);
            EXPECT_FALSE(w.dialog.isVisible()) << "case " << n << ", " << closing.name;
            EXPECT_TRUE(w.dialogs->shown().empty()) << "case " << n << ", " << closing.name;
        }
        ++n;
    }
}

// "Storno" is the person's explicit way to drop what was typed, and a
// button box's Cancel is one without a word: neither asks.
TEST_P(TypedWork, TheExplicitCancelDropsWithoutAQuestion)
{
    {
        TypedWorkWindow w;
        fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
        QTest::mouseClick(w.storno, Qt::LeftButton);
        EXPECT_FALSE(w.dialog.isVisible());
        EXPECT_TRUE(w.dialogs->shown().empty());
    }
    TypedWorkWindow w;
    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel, &w.dialog);
    w.dialog.layout()->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::rejected, &w.dialog, &QDialog::reject);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_TRUE(w.dialogs->shown().empty());
}

// A spin box stepped by the person, a grid cell still open and a cell
// typed and taken into the grid are typed work as a line is.
TEST_P(TypedWork, ASpinBoxStepAndAGridCellAreTypedWork)
{
    {
        TypedWorkWindow w;
        w.persons->setFocus();
        QTest::keyClick(w.persons, Qt::Key_Up);
        ASSERT_EQ(w.persons->value(), 3);
        w.dialog.close();
        EXPECT_TRUE(w.dialog.isVisible());
        EXPECT_EQ(w.closeQuestions(), 1);
    }
    {
        TypedWorkWindow w;
        fixtures::clickAndTypeOver(w.persons, QStringLiteral("4"));
        QTest::mouseClick(w.close, Qt::LeftButton);
        EXPECT_TRUE(w.dialog.isVisible());
        EXPECT_EQ(w.closeQuestions(), 1);
    }
    for (const bool open : {true, false}) {
        TypedWorkWindow w;
        if (open)
            ASSERT_TRUE(fixtures::typeInOpenCell(w.grid, 0, 1, QStringLiteral("12,40")));
        else
            ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 1, QStringLiteral("12,40")));
        QTest::mouseClick(w.close, Qt::LeftButton);
        EXPECT_TRUE(w.dialog.isVisible()) << (open ? "open cell" : "cell taken");
        EXPECT_EQ(w.closeQuestions(), 1) << (open ? "open cell" : "cell taken");
        EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("12,40"));
    }
}

// The window's own question about what it has not stored is the one
// asked: closing asks no second time.
TEST_P(TypedWork, AWindowThatAsksItsOwnQuestionIsNotAskedTwice)
{
    TypedWorkWindow w;
    QObject::disconnect(w.close, &QPushButton::clicked, &w.dialog, &QDialog::close);
    QObject::connect(w.close, &QPushButton::clicked, &w.dialog, [&w] {
        if (MyMessage(QStringLiteral("Ypx Menvor"), QStringLiteral("Uložiť zmeny?"), mesgo::kQuestion,
                      mesgo::DefaultAnswer::Yes)
            == mesgo::kYes)
            w.stored = w.suma->value();
        w.dialog.close();
    });
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,4"));
    w.dialogs->answer(mesgo::kNo);
    QTest::mouseClick(w.close, Qt::LeftButton);
    EXPECT_FALSE(w.dialog.isVisible());
    ASSERT_EQ(w.dialogs->shown().size(), 1u);
    EXPECT_EQ(w.dialogs->shown()[0].text, QStringLiteral("Uložiť zmeny?"));
}

YPX_IN_BOTH_LOCALES(TypedWork);
