// What a person types into the entry dialog, key by key on a Slovak desktop
// and on one in the C locale: the amount, the flat number, the date and the
// parts of the split are read by the program's fields, a text none of them
// takes is named and changes nothing, and what "Vložiť" still waits for is
// said under it.
#include "kasor/ui/faddel.h"
#include "kasor/entrysplit.h"
#include "kasor/journalcontext.h"
#include "kasor/journalfile.h"

#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace dennikid {
using fixtures::namedChild;

namespace {

class EntryInput : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2024, 3, 14), QTime(10, 30)));
        entrydialog::NeaktualizovatTab = false;
        // 30 + 20 a month: a payment of 100 splits 60 and 40.
        fixtures::openKovacJournal(model, &flag);
    }
    void TearDown() override
    {
        dialog.reset();
        ypxclock::reset();
        kasor::context().releaseJournal();
        DesktopLocaleTest::TearDown();
    }

    // A new cash income, or the correction of the entry at `entry`.
    TFAddDel& open(int entry = -1)
    {
        dialog = std::make_unique<TFAddDel>();
        dialog->setWindowTitle(QStringLiteral("Korunová pokladnica"));
        dialog->setNadpis(QStringLiteral("Pokladnica "), QStringLiteral("Príjem"));
        dialog->setPocZostatky(&kasor::context().PocZostatky);
        if (entry >= 0) {
            dialog->setOpravaDruh(1);
            dialog->setOpravaIndex(entry);
        }
        dialog->setTag(entry >= 0 ? -1 : 1);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    // Types over what the field holds and leaves it with Tab.
    void typeAndLeave(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        // What leaving the field posted (its message) has run.
        QCoreApplication::processEvents();
    }

    // Types a part of the amount into a row of the split table, confirmed
    // with Enter.
    void typePart(QTableWidget* table, int row, const QString& text)
    {
        const QRect cell = table->visualItemRect(table->item(row, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        fixtures::typeText(table, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        fixtures::typeText(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Types a part into a row of the split table and leaves its cell open.
    QLineEdit* openPart(QTableWidget* table, int row, const QString& text)
    {
        const QRect cell = table->visualItemRect(table->item(row, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        fixtures::typeText(table, text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor)
            fixtures::typeText(editor, text.mid(1));
        return editor;
    }

    bool ownerListed(TFAddDel& d)
    {
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        return QTest::qWaitFor([&] { return meno->count() == 1; }, 3000);
    }

    QString money(const char* amount) const
    {
        return QString::fromUtf8(amount).replace(QLatin1Char(','), QLocale().decimalPoint());
    }

    // The split table's parts.
    std::vector<double> parts(TFAddDel& d)
    {
        auto* table = namedChild<QTableWidget>(d, "TabClen");
        std::vector<double> result;
        for (int r = 0; r < table->rowCount(); ++r)
            result.push_back(entrysplit::partValue(table->item(r, 3)->text()));
        return result;
    }

    YpxModel model;
    int32_t flag = 0;
    mesgo::ScriptedDialogs dialogs;
    std::unique_ptr<TFAddDel> dialog;
};

// What each kind of field makes of a text: the value it takes, or nothing
// when it refuses the text (with one message naming the field).
struct Typed {
    const char* text;
    std::optional<double> taken;
};

} // namespace

TEST_P(EntryInput, EachFieldTakesWhatItHoldsAndNamesWhatItDoesNot)
{
    TFAddDel& d = open();
    const auto refusedOnce = [&](std::size_t before, const char* text, const char* field) {
        ASSERT_EQ(dialogs.shown().size(), before + 1) << text;
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(
            QStringLiteral("„%1“ v poli „%2“").arg(QString::fromUtf8(text), QString::fromUtf8(field))))
            << dialogs.shown().back().text.toStdString();
    };

    // The amount: never negative, two decimals, nine digits before the comma.
    auto* suma = namedChild<mesgo::TNumberField>(d, "Suma");
    typeAndLeave(suma, QStringLiteral("100"));
    // "1.000" is a thousand to a Slovak reader and 1 to the number reader:
    // refused, never taken as 1,00.
    for (const Typed& t : {Typed{"abc", {}}, Typed{"-5", {}}, Typed{"99999999999", {}}, Typed{"12,345", {}},
                           Typed{"1.000", {}}, Typed{"2.500", {}}, Typed{"10.000", {}},
                           Typed{"2,50", 2.5}, Typed{"2.50", 2.5}, Typed{"100", 100.0}}) {
        const double before = suma->value();
        const std::size_t told = dialogs.shown().size();
        typeAndLeave(suma, QString::fromUtf8(t.text));
        if (t.taken) {
            EXPECT_EQ(dialogs.shown().size(), told) << t.text;
            EXPECT_EQ(suma->value(), *t.taken) << t.text;
            EXPECT_EQ(suma->text(), money(*t.taken == 2.5 ? "2,50" : "100,00")) << t.text;
        } else {
            ASSERT_NO_FATAL_FAILURE(refusedOnce(told, t.text, "Suma"));
            EXPECT_TRUE(suma->refused()) << t.text;
            EXPECT_TRUE(suma->hasFocus()) << t.text;
            EXPECT_EQ(suma->value(), before) << t.text;
        }
    }

    // The flat number: a whole number; the owners of the flat are listed.
    auto* byt = namedChild<mesgo::TNumberField>(d, "ENumBytu");
    for (const char* text : {"abc", "-5", "2,50", "99999999999"}) {
        const std::size_t told = dialogs.shown().size();
        typeAndLeave(byt, QString::fromUtf8(text));
        ASSERT_NO_FATAL_FAILURE(refusedOnce(told, text, "Platba podľa predpisu pre byt"));
        EXPECT_TRUE(byt->hasFocus()) << text;
    }
    EXPECT_EQ(namedChild<QComboBox>(d, "CBMeno")->count(), 0) << "no owner of a flat that was refused";
    typeAndLeave(byt, QStringLiteral("3"));
    ASSERT_TRUE(ownerListed(d));
    EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0}));

    // The date: an impossible day is refused and the day shown stays; a day
    // and month alone fall in the year shown.
    auto* datum = namedChild<mesgo::TDateField>(d, "Datum");
    EXPECT_EQ(datum->value(), tdate::encode(2024, 3, 14));
    for (const char* text : {"31.2.2026", "abc", "-5", "99999999999"}) {
        const std::size_t told = dialogs.shown().size();
        typeAndLeave(datum, QString::fromUtf8(text));
        ASSERT_EQ(dialogs.shown().size(), told + 1) << text;
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("„%1“ nie je platný dátum").arg(QString::fromUtf8(text))))
            << dialogs.shown().back().text.toStdString();
        EXPECT_TRUE(datum->refused()) << text;
    }
    typeAndLeave(datum, QStringLiteral("15.3"));
    EXPECT_EQ(datum->value(), tdate::encode(2024, 3, 15));
    EXPECT_EQ(datum->text(), QStringLiteral("15.3.2024"));

    // A part of the split: as the amount; a refused one keeps its cell open
    // with the text typed, and Esc gives way to the part it replaced.
    auto* table = namedChild<QTableWidget>(d, "TabClen");
    for (const char* text : {"abc", "-5", "99999999999", "1.000"}) {
        const std::size_t told = dialogs.shown().size();
        ASSERT_NO_FATAL_FAILURE(typePart(table, 0, QString::fromUtf8(text)));
        ASSERT_NO_FATAL_FAILURE(refusedOnce(told, text, "Suma – Fond opráv"));
        EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0})) << text;
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(open && table->viewport()->isAncestorOf(open)) << text;
        EXPECT_EQ(open->text(), QString::fromUtf8(text));
        QTest::keyClick(open, Qt::Key_Escape);
        EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0})) << text;
    }
    ASSERT_NO_FATAL_FAILURE(typePart(table, 0, QStringLiteral("2,50")));
    EXPECT_EQ(parts(d), (std::vector<double>{2.5, 40.0}));
    EXPECT_EQ(namedChild<QLabel>(d, "LRozuct")->text(), money("57,50 €"));
}

// The preview of the owner's account row shows the entry's date and amount
// as typed; while a typed text is refused it keeps the last ones taken, not
// today or nothing.
TEST_P(EntryInput, ThePersonalAccountPreviewKeepsTheLastDateAndAmountTaken)
{
    TFAddDel& d = open();
    auto* type = namedChild<QComboBox>(d, "cbType");
    ASSERT_GT(type->count(), 0);
    type->setCurrentIndex(0);
    auto* datum = namedChild<mesgo::TDateField>(d, "Datum");
    auto* suma = namedChild<mesgo::TNumberField>(d, "Suma");
    typeAndLeave(datum, QStringLiteral("10.3"));
    typeAndLeave(suma, QStringLiteral("100"));
    auto* shownDate = namedChild<QLabel>(d, "LOsDatum");
    auto* shownAmount = namedChild<QLabel>(d, "LOsSuma");
    EXPECT_EQ(shownDate->text(), QStringLiteral("10.03.2024"));
    EXPECT_EQ(shownAmount->text(), money("100,00"));

    typeAndLeave(datum, QStringLiteral("31.2.2024"));
    EXPECT_TRUE(datum->refused());
    EXPECT_EQ(shownDate->text(), QStringLiteral("10.03.2024"));
    typeAndLeave(suma, QStringLiteral("abc"));
    EXPECT_TRUE(suma->refused());
    EXPECT_EQ(shownAmount->text(), money("100,00"));
}

// The voucher number and the description are texts of the journal file:
// what the file cannot hold is refused where it is typed or pasted, and the
// file gives back what was shown.
TEST_P(EntryInput, TheVoucherAndTheDescriptionTakeOnlyWhatTheJournalFileHolds)
{
    TFAddDel& d = open();
    auto* doklad = namedChild<QLineEdit>(d, "CisloDok");
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    typeAndLeave(doklad, QStringLiteral("P-Ω1"));
    EXPECT_EQ(doklad->text(), QStringLiteral("P-1"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Znak „Ω“ (U+03A9)")));
    popis->setFocus();
    fixtures::pasteText(popis, QString(256, u'x'));
    EXPECT_EQ(popis->text(), QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialogs.shown().size() == 2; }));
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Do poľa „Popis“ sa zmestí najviac 255 znakov")));
    typeAndLeave(popis, QStringLiteral("Záloha „marec“ – 中"));
    EXPECT_EQ(popis->text(), QStringLiteral("Záloha „marec“ – "));
    EXPECT_EQ(dialogs.shown().size(), 3u);
    typeAndLeave(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
    typeAndLeave(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
    ASSERT_TRUE(ownerListed(d));
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);

    QTemporaryDir folder;
    const QString dataFile = folder.filePath(QStringLiteral("dom.ypx"));
    ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
    kasor::context().newJournal();
    ASSERT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Read);
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    QStringList texts;
    for (const TDennikStlpec& value : kasor::context().DennikList->Items(0)->penazne)
        if (value.id == kDoklad || value.id == kPopis)
            texts << value.text;
    EXPECT_EQ(texts, QStringList({QStringLiteral("P-1"), QStringLiteral("Záloha „marec“ – ")}));
}

// A description typed key by key that the journal cannot hold is refused
// naming the field by its label, and the field keeps what it took.
TEST_P(EntryInput, ADescriptionRefusedAsItIsTypedNamesItsField)
{
    TFAddDel& d = open();
    auto* popis = namedChild<QLineEdit>(d, "Popis");
    typeAndLeave(popis, QStringLiteral("Ωmega ø"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.shown().empty(); }));
    EXPECT_EQ(popis->text(), QStringLiteral("mega "));
    for (const mesgo::ShownDialog& shown : dialogs.shown())
        EXPECT_TRUE(shown.text.contains(QStringLiteral("Pole „Popis“ "))) << shown.text.toStdString();
    const std::size_t before = dialogs.shown().size();
    typeAndLeave(popis, QString(256, u'a'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > before; }));
    EXPECT_EQ(popis->text(), QString(255, u'a'));
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Do poľa „Popis“ sa zmestí najviac 255 znakov – viac ich "
                                                          "súbor neuloží. Dlhší text pole neprijalo."));
}

TEST_P(EntryInput, AnAmountThatIsNoAmountLeavesACorrectedSplitAsItWas)
{
    // A cash income of 100 split 60 and 40, written to Kováč's account.
    {
        TFAddDel& d = open();
        typeAndLeave(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-1"));
        typeAndLeave(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        typeAndLeave(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
        typeAndLeave(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        ASSERT_TRUE(ownerListed(d));
        ASSERT_TRUE(d.BtUseClick());
    }
    const TDennik stored = *kasor::context().DennikList->Items(0);
    ASSERT_EQ(stored.prijmyCount(), 2);

    TFAddDel& d = open(0);
    EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0}));
    auto* suma = namedChild<mesgo::TNumberField>(d, "Suma");
    // Typed key by key: no letter wipes the split.
    suma->setFocus();
    QTest::keyClick(suma, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QStringLiteral("abc")) {
        fixtures::typeText(suma, QString(c));
        EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0})) << "after " << c.toLatin1();
    }
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(namedChild<QLabel>(d, "LChyba")->text(), QStringLiteral("Opravte sumu."));
    // "Použiť" itself reads it too: refused, nothing changes.
    EXPECT_FALSE(d.BtUseClick());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("„abc“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(*kasor::context().DennikList->Items(0), stored);
    ASSERT_EQ(model.PlatbyList.Items(0)->platby.size(), 1u);
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(0)->platby[0].suma, 100.0);
}

// A part the split refuses is never replaced by the part it held: its cell
// stays open with the text typed and named, and "Vložiť" records nothing,
// by the mouse as by Enter, until a part it takes is typed.
TEST_P(EntryInput, ARefusedPartStaysOpenWithItsTextAndIsNeverRecordedAsTheOldOne)
{
    TFAddDel& d = open();
    typeAndLeave(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-1"));
    typeAndLeave(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
    typeAndLeave(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
    typeAndLeave(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
    ASSERT_TRUE(ownerListed(d));
    auto* table = namedChild<QTableWidget>(d, "TabClen");
    ASSERT_EQ(parts(d), (std::vector<double>{60.0, 40.0}));
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    ASSERT_TRUE(ok->isEnabled());
    const auto namedLast = [&](const char* text) {
        return dialogs.shown().back().text.startsWith(
            QStringLiteral("„%1“ v poli „Suma – Fond opráv“").arg(QString::fromUtf8(text)));
    };

    // "23,405" typed, the cell left open, "Vložiť" clicked.
    QPointer<QLineEdit> cell = openPart(table, 0, QStringLiteral("23,405"));
    ASSERT_TRUE(cell);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(namedLast("23,405")) << dialogs.shown().back().text.toStdString();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->text(), QStringLiteral("23,405"));
    EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0}));

    // "2,5x" and then "6,005", each ended with Enter: each named, the cell
    // still open with it; "Vložiť" then names the last again.
    std::size_t told = dialogs.shown().size();
    for (const char* text : {"2,5x", "6,005"}) {
        ASSERT_TRUE(cell) << text;
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(cell, QString::fromUtf8(text));
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), ++told) << text;
        EXPECT_TRUE(namedLast(text)) << dialogs.shown().back().text.toStdString();
        ASSERT_TRUE(cell) << text;
        EXPECT_TRUE(cell->isVisible()) << text;
        EXPECT_EQ(cell->text(), QString::fromUtf8(text));
    }
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(kasor::context().DennikList->Count(), 0);
    ASSERT_EQ(dialogs.shown().size(), ++told);
    EXPECT_TRUE(namedLast("6,005"));
    EXPECT_EQ(parts(d), (std::vector<double>{60.0, 40.0}));

    // A part it takes, and "Vložiť" records what was typed.
    ASSERT_TRUE(cell);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(cell, QStringLiteral("60"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.shown().size(), told);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(kasor::context().DennikList->Count(), 1);
    const TDennik& entry = *kasor::context().DennikList->Items(0);
    ASSERT_EQ(entry.prijmyCount(), 2);
    EXPECT_DOUBLE_EQ(entry.prijmy[0].suma, 60.0);
    EXPECT_DOUBLE_EQ(entry.prijmy[1].suma, 40.0);
}

TEST_P(EntryInput, WhatVlozitWaitsForIsSaidUnderIt)
{
    TFAddDel& d = open();
    auto* ok = namedChild<QPushButton>(d, "BtUse");
    auto* why = namedChild<QLabel>(d, "LChyba");
    const auto expectWaiting = [&](const QString& text) {
        EXPECT_FALSE(ok->isEnabled()) << text.toStdString();
        EXPECT_EQ(why->text(), text);
        EXPECT_EQ(ok->toolTip(), text);
    };
    expectWaiting(QStringLiteral("Vyplňte „Doklad číslo“."));
    typeAndLeave(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-2"));
    expectWaiting(QStringLiteral("Vyplňte „Popis“."));
    typeAndLeave(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
    expectWaiting(QStringLiteral("Zadajte sumu."));
    typeAndLeave(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
    expectWaiting(QStringLiteral("Zadajte číslo bytu a vyberte vlastníka, alebo rozúčtujte sumu v tabuľke."));
    typeAndLeave(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
    ASSERT_TRUE(ownerListed(d));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(why->text().isEmpty());
    // The payment goes to Kováč's account: without its purpose it waits.
    auto* purpose = namedChild<QComboBox>(d, "cbType");
    purpose->setCurrentIndex(-1);
    expectWaiting(QStringLiteral("Vyberte popis platby pre osobný účet vlastníka."));
    purpose->setFocus();
    QTest::keyClick(purpose, Qt::Key_Down);
    EXPECT_TRUE(ok->isEnabled());
    // Not written to the account, no purpose is needed.
    purpose->setCurrentIndex(-1);
    fixtures::pressKey(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet"));
    EXPECT_TRUE(ok->isEnabled());
}

// The owner's row keeps only the month of the entry's date, and the data
// year's views count it in that month: a payment of another year never lands
// there without a word. The next year's is asked about ("Nie" on Enter
// records neither the entry nor the payment), any other year's refused with
// the data year named; without the posting the journal takes the entry.
TEST_P(EntryInput, AnOwnersPaymentOfAnotherYearIsNeverBookedIntoTheDataYearSilently)
{
    model.ypx.rok = 2026;
    kasor::context().DennikYpx.rok = 2026;
    struct Case {
        const char* date;
        bool posted;  // "Zapísať aj na osobný účet vlastníka" left ticked
        int answer;   // to the question; 0: none scripted, as Enter
        bool entryStored;
        int rowMonth;  // 0: no row written
        const char* caption;  // of the message shown, none when empty
    };
    const Case cases[] = {
        {"31.12.2025", true, 0, false, 0, "Chyba!"},
        {"1.1.2026", true, 0, true, 1, ""},
        {"31.12.2026", true, 0, true, 12, ""},
        {"1.1.2027", true, 0, false, 0, "Upozornenie!"},
        {"1.1.2027", true, mesgo::kYes, true, 1, "Upozornenie!"},
        {"31.12.2025", false, 0, true, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.date) + (c.posted ? " posted " : " not posted ") + std::to_string(c.answer);
        model.PlatbyList.Items(0)->setPlatby({});
        const int entriesBefore = kasor::context().DennikList->Count();
        TFAddDel& d = open();
        typeAndLeave(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-9"));
        typeAndLeave(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        typeAndLeave(namedChild<mesgo::TDateField>(d, "Datum"), QString::fromUtf8(c.date));
        typeAndLeave(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
        typeAndLeave(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        ASSERT_TRUE(ownerListed(d)) << what;
        auto* post = namedChild<QCheckBox>(d, "cbAutoAktualOsUcet");
        ASSERT_TRUE(post->isChecked()) << what;
        if (!c.posted)
            fixtures::pressKey(post);
        const std::size_t shownBefore = dialogs.shown().size();
        if (c.answer)
            dialogs.answer(c.answer);
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(ok->isEnabled()) << what;
        QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::processEvents();

        if (*c.caption) {
            ASSERT_EQ(dialogs.shown().size(), shownBefore + 1) << what;
            const mesgo::ShownDialog& shown = dialogs.shown().back();
            EXPECT_EQ(shown.caption, QString::fromUtf8(c.caption)) << what;
            EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Dátum platby %1 nie je v roku 2026, za ktorý sú vedené "
                                                             "údaje.")
                                                  .arg(QString::fromUtf8(c.date))))
                << shown.text.toStdString();
            if (shown.caption == QStringLiteral("Upozornenie!")) {
                EXPECT_EQ(shown.enter, mesgo::DefaultAnswer::No) << what;
                EXPECT_TRUE(shown.text.contains(QStringLiteral("mesiaca január 2026"))) << shown.text.toStdString();
            } else {
                EXPECT_TRUE(shown.text.contains(QStringLiteral("„Zapísať aj na osobný účet vlastníka“")))
                    << shown.text.toStdString();
            }
        } else {
            EXPECT_EQ(dialogs.shown().size(), shownBefore) << what;
        }
        EXPECT_EQ(kasor::context().DennikList->Count(), entriesBefore + (c.entryStored ? 1 : 0)) << what;
        const std::vector<PlatbaLine>& rows = model.PlatbyList.Items(0)->platby;
        if (c.rowMonth) {
            ASSERT_EQ(rows.size(), 1u) << what;
            EXPECT_EQ(rows[0].mesiac, c.rowMonth) << what;
            EXPECT_EQ(tdate::format(rows[0].datum), QString::fromUtf8(c.date)) << what;
            EXPECT_DOUBLE_EQ(rows[0].suma, 100.0) << what;
        } else {
            EXPECT_TRUE(rows.empty()) << what;
        }
        EXPECT_EQ(d.isVisible(), !c.entryStored) << "a refused entry keeps the dialog with what was typed: " << what;
        dialog.reset();
    }
}

YPX_IN_BOTH_LOCALES(EntryInput);

} // namespace dennikid
