#include "mesgo/commandgate.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A dialog with one number field, a second field to move to and a default
// button, as the windows hold them.
struct FieldDialog {
    QDialog dialog;
    mesgo::TNumberField* field = new mesgo::TNumberField(&dialog);
    QLineEdit* next = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);

    explicit FieldDialog(const numinput::Limits& limits)
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addWidget(next);
        layout->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            if (field->confirm())
                dialog.accept();
        });
        field->setLimits(QStringLiteral("Poplatok"), limits);
        field->setPattern(QStringLiteral("0.00"));
        field->setValue(4.09);
        dialog.show();
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    void retype(const QString& text)
    {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(field, text);
    }
};

class NumberField : public fixtures::DesktopLocaleTest {};

} // namespace

TEST_P(NumberField, ADecimalIsTakenWithACommaOrAPointAndWrittenBackInTheProgramsForm)
{
    for (const char* typed : {"2,5", "2.5"}) {
        FieldDialog d(numinput::Limits{.decimals = 2});
        QSignalSpy changed(d.field, &mesgo::TNumberField::valueChanged);
        d.retype(QString::fromLatin1(typed));
        QTest::keyClick(d.field, Qt::Key_Tab);
        EXPECT_EQ(d.field->value(), 2.5) << typed;
        EXPECT_EQ(d.field->text(), QStringLiteral("2,50").replace(u',', QLocale().decimalPoint())) << typed;
        EXPECT_FALSE(d.field->refused());
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_P(NumberField, ARefusedTextIsNamedMarkedKeepsTheFocusAndLeavesTheOldValue)
{
    struct Case { const char* typed; numinput::Limits limits; };
    const Case cases[] = {
        {"abc", {.decimals = 2}},
        {"-5", {.decimals = 2}},
        {"2,50", {.decimals = 0}},
        {"99999999999", {.decimals = 2, .integerDigits = 9}},
    };
    for (const Case& c : cases) {
        mesgo::ScriptedDialogs script;
        FieldDialog d(c.limits);
        d.retype(QString::fromLatin1(c.typed));
        // Enter is the field's: the default button does not close the window.
        QTest::keyClick(d.field, Qt::Key_Return);
        EXPECT_TRUE(d.dialog.isVisible()) << c.typed;
        EXPECT_TRUE(d.field->refused()) << c.typed;
        EXPECT_EQ(d.field->value(), 4.09) << c.typed;
        EXPECT_TRUE(d.field->hasFocus()) << c.typed;
        ASSERT_EQ(script.shown().size(), 1u) << c.typed;
        EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("„Poplatok“"))) << c.typed;
        EXPECT_TRUE(script.shown()[0].text.contains(QString::fromLatin1(c.typed))) << c.typed;
        // The window's OK refused for it says why, the same text again.
        d.ok->click();
        EXPECT_TRUE(d.dialog.isVisible());
        ASSERT_EQ(script.shown().size(), 2u) << c.typed;
        EXPECT_EQ(script.shown()[1].text, script.shown()[0].text) << c.typed;
        // A good value clears the mark and is taken.
        d.retype(QStringLiteral("3"));
        EXPECT_FALSE(d.field->refused());
        d.ok->click();
        EXPECT_FALSE(d.dialog.isVisible());
        EXPECT_EQ(d.field->value(), 3.0);
    }
}

TEST_P(NumberField, LeavingWithABadTextRefusesItOnceTheClickIsDone)
{
    mesgo::ScriptedDialogs script;
    FieldDialog d(numinput::Limits{.decimals = 2});
    d.retype(QStringLiteral("abc"));
    d.next->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(d.field->refused());
    ASSERT_TRUE(QTest::qWaitFor([&script] { return !script.shown().empty(); }));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text,
              QStringLiteral("„abc“ v poli „Poplatok“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(d.field->value(), 4.09);
}

// A click on a button that leaves a field holding a refused text: the
// button gets its click (here: the window's close); the field's message
// would otherwise come between the press and the release and take it.
TEST_P(NumberField, TheClickThatLeavesARefusedFieldReachesItsButton)
{
    mesgo::ScriptedDialogs script;
    FieldDialog d(numinput::Limits{.decimals = 2});
    auto* close = new QPushButton(QStringLiteral("Zatvoriť"), &d.dialog);
    d.dialog.layout()->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &d.dialog, &QDialog::reject);
    // A cancel: it reads nothing typed, so the application lets it through.
    mesgo::readsNothingTyped(close);
    close->show();
    d.retype(QStringLiteral("abc"));
    QTest::keyClick(d.field, Qt::Key_Return);
    ASSERT_EQ(script.shown().size(), 1u);
    ASSERT_TRUE(d.field->hasFocus());

    // Closing over the typed text asks first; the person closes anyway.
    script.answer(mesgo::kYes);
    QTest::mousePress(close, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.field->hasFocus());
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_FALSE(d.dialog.isVisible());
    QCoreApplication::processEvents();
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].text, mesgo::closeOverTypedWorkQuestion());
}

TEST_P(NumberField, AGridCellIsReadWithTheSameMessage)
{
    mesgo::ScriptedDialogs script;
    EXPECT_EQ(mesgo::readNumber(QStringLiteral("Osobomesiace"), QStringLiteral("12"), {.decimals = 0}), 12.0);
    EXPECT_EQ(script.shown().size(), 0u);
    EXPECT_FALSE(mesgo::readNumber(QStringLiteral("Osobomesiace"), QStringLiteral("-5"), {.decimals = 0}));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("„-5“ v poli „Osobomesiace“ nesmie byť záporné číslo."));
}

TEST_P(NumberField, TheFieldsOwnTextOfAFigureReadsAsThatFigureWhileATypedOneMayBeRefused)
{
    // Three decimals and thousands grouped, as an area is shown: on a desktop
    // with a decimal point the program writes "1,250.5", a text the reader
    // would refuse if a person typed it; the field's own text is the figure
    // it shows. "1.250" typed may group thousands and is refused.
    FieldDialog d(numinput::Limits{.decimals = 3, .integerDigits = 6});
    d.field->setPattern(QStringLiteral("#,###.###;;0"));
    for (double shown : {1250.5, 1.25}) {
        d.field->setValue(shown);
        QTest::keyClick(d.field, Qt::Key_Tab);
        EXPECT_FALSE(d.field->refused()) << d.field->text().toStdString();
        EXPECT_EQ(d.field->value(), shown);
    }
    mesgo::ScriptedDialogs answers;
    d.field->setFocus();
    d.retype(QStringLiteral("1.250"));
    EXPECT_FALSE(d.field->confirm());
    EXPECT_EQ(d.field->value(), 1.25);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_TRUE(answers.shown()[0].text.contains(QStringLiteral("nie je jednoznačné")));
}

YPX_IN_BOTH_LOCALES(NumberField);
