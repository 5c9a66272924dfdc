// Every field the program's own classes make says its kind, and a window's
// own declarations are read back from the live widgets, as a walk over a
// window's widget tree finds them.
#include "mesgo/datefield.h"
#include "mesgo/digitsfield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/maskedfield.h"
#include "mesgo/numbercelldelegate.h"
#include "mesgo/numberfield.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using mesgo::FieldKind;

TEST(FieldKind, TheProgramsOwnFieldsSayTheirKindAsTheyAreSetUp)
{
    QWidget window;
    auto* plain = new QLineEdit(&window);
    EXPECT_FALSE(mesgo::declaredKind(plain)) << "a plain line edit says nothing until its window declares it";

    auto* amount = new mesgo::TNumberField(&window);
    EXPECT_FALSE(mesgo::declaredKind(amount)) << "a number field without limits holds no kind yet";
    numinput::Limits limits{.decimals = 2};
    limits.unit = numinput::Unit::SquareMetres;
    amount->setLimits(QStringLiteral("Plocha"), limits);
    const std::optional<FieldKind> area = mesgo::declaredKind(amount);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->type, FieldKind::Type::Number);
    EXPECT_EQ(area->name, QStringLiteral("Plocha"));
    EXPECT_EQ(area->limits.decimals, 2);
    EXPECT_FALSE(area->limits.negative);
    EXPECT_EQ(area->limits.unit, numinput::Unit::SquareMetres);

    auto* date = new mesgo::TDateField(&window);
    ASSERT_TRUE(mesgo::declaredKind(date));
    EXPECT_EQ(mesgo::declaredKind(date)->type, FieldKind::Type::Date);
    mesgo::declareKind(date, mesgo::dateKind(QStringLiteral("Dátum")));
    EXPECT_EQ(mesgo::declaredKind(date)->name, QStringLiteral("Dátum"));

    auto* ico = new mesgo::TDigitsField(&window);
    ico->setLimits(QStringLiteral("IČO"), 8);
    ASSERT_TRUE(mesgo::declaredKind(ico));
    EXPECT_EQ(mesgo::declaredKind(ico)->type, FieldKind::Type::Text);
    EXPECT_EQ(mesgo::declaredKind(ico)->maxLength, 8);

    auto* postcode = new QLineEdit(&window);
    postcode->setInputMask(QStringLiteral("99999;_"));
    mesgo::holdMask(postcode, QStringLiteral("PSČ"), QString());
    ASSERT_TRUE(mesgo::declaredKind(postcode));
    EXPECT_EQ(mesgo::declaredKind(postcode)->name, QStringLiteral("PSČ"));
    EXPECT_EQ(mesgo::declaredKind(postcode)->maxLength, 5);

    // A masked figure its window declared keeps that declaration.
    auto* percent = new QLineEdit(&window);
    percent->setInputMask(QStringLiteral("99,99 %; "));
    mesgo::declareKind(percent, mesgo::numberKind(QStringLiteral("Korekcia"), numinput::Limits{.decimals = 2}));
    mesgo::holdMask(percent, QStringLiteral("Korekcia"), QString());
    EXPECT_EQ(mesgo::declaredKind(percent)->type, FieldKind::Type::Number);
}

TEST(FieldKind, ATextFieldTakesNoMoreThanItsDeclaredLength)
{
    QWidget window;
    auto* name = new QLineEdit(&window);
    mesgo::declareText(name, QStringLiteral("Meno"), 30);
    EXPECT_EQ(name->maxLength(), 30);
    EXPECT_EQ(mesgo::declaredKind(name)->maxLength, 30);

    // The line a combo box or spin box types into is read as the box.
    auto* street = new QComboBox(&window);
    street->setEditable(true);
    mesgo::declareText(street, QStringLiteral("Ulica"));
    EXPECT_EQ(street->lineEdit()->maxLength(), 255);
    ASSERT_TRUE(mesgo::declaredKind(street->lineEdit()));
    EXPECT_EQ(mesgo::declaredKind(street->lineEdit())->name, QStringLiteral("Ulica"));

    auto* months = new QSpinBox(&window);
    mesgo::declareKind(months, mesgo::numberKind(QStringLiteral("Mesiace"), numinput::wholeNumber(2)));
    const auto* inner = months->findChild<QLineEdit*>();
    ASSERT_TRUE(inner);
    ASSERT_TRUE(mesgo::declaredKind(inner));
    EXPECT_EQ(mesgo::declaredKind(inner)->name, QStringLiteral("Mesiace"));
}

// A text field held for the file before its window labels it says only its
// object name; its kind is then named as its refusals name it, by its label,
// whichever was said first.
TEST(FieldKind, ATextFieldNamedOnlyByItsObjectNameIsNamedByItsLabel)
{
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* dic = new QLineEdit(&window);
    dic->setObjectName(QStringLiteral("EDic"));
    mesgo::holdFileText(dic);
    EXPECT_EQ(mesgo::declaredKind(dic)->name, QStringLiteral("EDic")) << "no label names it yet";
    auto* label = new QLabel(QStringLiteral("&DIČ:"), &window);
    label->setBuddy(dic);
    EXPECT_EQ(mesgo::declaredKind(dic)->name, QStringLiteral("DIČ"));
    EXPECT_EQ(mesgo::fieldName(dic), QStringLiteral("DIČ"));

    // A name said equal to the object name is no name a person reads either.
    auto* popis = new QLineEdit(&window);
    popis->setObjectName(QStringLiteral("Popis"));
    mesgo::declareKind(popis, mesgo::textKind(QStringLiteral("Popis")));
    form->addRow(QStringLiteral("Opis:"), popis);
    EXPECT_EQ(mesgo::declaredKind(popis)->name, QStringLiteral("Opis"));
    EXPECT_EQ(mesgo::fieldName(popis), QStringLiteral("Opis"));

    // A name of its own holds over the label's.
    auto* note = new QLineEdit(&window);
    note->setObjectName(QStringLiteral("Poznamka"));
    mesgo::declareKind(note, mesgo::textKind(QStringLiteral("Správa pre prijímateľa")));
    mesgo::holdFileText(note);
    form->addRow(QStringLiteral("Správa:"), note);
    EXPECT_EQ(mesgo::declaredKind(note)->name, QStringLiteral("Správa pre prijímateľa"));

    // A figure keeps the name it was given: its messages say that one.
    auto* count = new QLineEdit(&window);
    count->setObjectName(QStringLiteral("Pocet"));
    mesgo::declareKind(count, mesgo::numberKind(QStringLiteral("Pocet"), numinput::wholeNumber(2)));
    form->addRow(QStringLiteral("Počet:"), count);
    EXPECT_EQ(mesgo::declaredKind(count)->name, QStringLiteral("Pocet"));
}

TEST(FieldKind, AGridColumnIsReadFromTheViewOrFromTheDelegateThatEditsIt)
{
    QTableWidget grid(2, 4);
    EXPECT_FALSE(mesgo::declaredColumnKind(&grid, 0));

    // A delegate for the whole view, with its number columns.
    auto* cells = new TNumberCellDelegate(&grid);
    cells->setNumberColumn(1, {QStringLiteral("Suma"), decimalCell(2, false), {}});
    grid.setItemDelegate(cells);
    ASSERT_TRUE(mesgo::declaredColumnKind(&grid, 1));
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 1)->type, FieldKind::Type::Number);
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 1)->name, QStringLiteral("Suma"));
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 1)->limits.decimals, 2);
    EXPECT_FALSE(mesgo::declaredColumnKind(&grid, 0));

    // A delegate of one column answers for that column only.
    auto* months = new TNumberCellDelegate(&grid);
    months->setNumberColumn(2, {QStringLiteral("Mesiac"), wholeCell(2, 1.0, 12.0), {}});
    grid.setItemDelegateForColumn(2, months);
    ASSERT_TRUE(mesgo::declaredColumnKind(&grid, 2));
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 2)->limits.maximum, 12.0);

    // The view's own word holds over its delegate's.
    mesgo::declareColumnKind(&grid, 0, mesgo::textKind(QStringLiteral("Popis"), 40));
    mesgo::declareColumnKind(&grid, 3, mesgo::dateKind(QStringLiteral("Dátum")));
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 0)->maxLength, 40);
    EXPECT_EQ(mesgo::declaredColumnKind(&grid, 3)->type, FieldKind::Type::Date);
}
