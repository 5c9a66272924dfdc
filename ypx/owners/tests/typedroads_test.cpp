// The owners' windows walked by every road a person takes from a typed
// field to a command: the command clicked with the mouse, Enter, Tab and
// then the command. Whatever the window proposes, looks up or fills in when
// a field is left, each road records the same, and what was on the screen
// when the command was given; on either desktop.
#include "testsupport/fixtures/paymentassociation.h"

#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/ownerentry.h"
#include "ypx/owners/paymentdialog.h"
#include "ypx/owners/paymentimportwindow.h"
#include "ypx/owners/pridajnajomnika.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/penaltyrecords.h"
#include "common/text/shortstringlist.h"
#include "common/text/numberinput.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "common/ui/filedialogs.h"
#include "mesgo/datefield.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using fixtures::day;
using fixtures::Road;

namespace {

// An amount compared as its value, whatever the desktop writes.
QString cents(double value)
{
    return QString::number(value, 'f', 2);
}

QString amountShown(const QString& text)
{
    const std::optional<double> value = numinput::read(text, {.decimals = 2, .integerDigits = 9}).value;
    return value ? cents(*value) : QStringLiteral("„%1“").arg(text);
}

QString dateShown(const QString& text, int year)
{
    const std::optional<double> value = tdate::readTyped(text, year);
    return value ? tdate::format(*value) : QStringLiteral("„%1“").arg(text);
}

QString ownerLine(const Najomnik& o)
{
    return QString::number(o.cisloBytu) + QStringLiteral(" - ") + o.meno + QLatin1Char(' ') + o.priezvisko;
}

// ----- "Zapísanie platby" -----

struct PaymentCase {
    const char* what;
    const char* flat;    // typed into "Byt č." first; nullptr: left as shown
    const char* amount;  // typed into "Suma"; nullptr: the window's proposal
    const char* date;    // typed into "Dátum:" last; nullptr: the flat typed last
    // The values recorded by every road: owner, date, amount.
    QStringList recorded;
};

class PaymentDialogRoads : public fixtures::DesktopLocaleTest {
protected:
    // One road on a fresh window: the dialog opened for the first owner as
    // "Zapísať platbu" opens it (20.5.2016 and May's prescribed amount
    // proposed), the fields typed, the command given by the road.
    fixtures::RoadOutcome walk(const PaymentCase& c, Road road)
    {
        auto model = paymentfixture::association();
        // December is prescribed another amount than May.
        model->PlatbyList.Items(0)->mesiace[11].predpis = 128.12;
        model->PlatbyList.Items(3)->mesiace[4].predpis = 95.5;
        model->omeskList = std::make_shared<TOmeskList>();
        model->omesk = std::make_shared<TPoplatkyOmesk>();
        fixtures::FakeMainForm main(*model);
        TPlatby dialog(main);
        main.selectOwner(0);
        dialog.setDateValue(0.0);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* suma = dialog.findChild<QComboBox*>(QStringLiteral("Suma"));
        auto* date = dialog.findChild<QLineEdit*>(QStringLiteral("Date"));
        auto* flat = dialog.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
        auto* meno = dialog.findChild<QLabel*>(QStringLiteral("Meno"));
        EXPECT_EQ(date->text(), QStringLiteral("20.5.2016"));
        EXPECT_EQ(amountShown(suma->currentText()), QStringLiteral("80.00"));

        if (c.flat)
            fixtures::clickAndTypeOver(flat, QString::fromUtf8(c.flat));
        if (c.amount)
            fixtures::clickAndTypeOver(suma->lineEdit(), QString::fromUtf8(c.amount));
        if (c.date)
            fixtures::clickAndTypeOver(date, QString::fromUtf8(c.date));

        const YpxModel& m = *model;
        fixtures::RoadWindow window;
        window.field = c.date ? static_cast<QWidget*>(date) : static_cast<QWidget*>(flat);
        window.command = dialog.findChild<QPushButton*>(QStringLiteral("BtOk"));
        window.enterGivesCommand = true;
        window.shown = [&] {
            return QStringList{meno->text(), dateShown(date->text(), 2016), amountShown(suma->currentText())};
        };
        window.recorded = [&]() -> std::optional<QStringList> {
            for (int i = 0; i < m.PlatbyList.Count(); ++i)
                for (const PlatbaLine& row : m.PlatbyList.Items(i)->platby)
                    return QStringList{ownerLine(*m.NajomniciList.Items(i)), tdate::format(row.datum),
                                       cents(row.suma)};
            return std::nullopt;
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
        int rows = 0;
        for (int i = 0; i < m.PlatbyList.Count(); ++i)
            rows += int(m.PlatbyList.Items(i)->platby.size());
        EXPECT_EQ(rows, 1) << "one payment recorded";
        dialog.hide();
        return out;
    }

    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(9, 0)));
    }
    void TearDown() override
    {
        ypxclock::reset();
        DesktopLocaleTest::TearDown();
    }

    mesgo::ScriptedDialogs answers;
};

TEST_P(PaymentDialogRoads, EveryRoadRecordsWhatWasShown)
{
    const QString novak = QStringLiteral("1 - Ján Novák");
    const PaymentCase cases[] = {
        // The amount typed first, then the proposed date corrected to the
        // bank's: the amount typed is recorded, never December's.
        {"amount, then the whole date", nullptr, "7,77", "16.12.2016", {novak, "16.12.2016", "7.77"}},
        {"amount, then a day and month", nullptr, "7,77", "16.12", {novak, "16.12.2016", "7.77"}},
        // The window's own proposal follows the date: as it is typed whole,
        // or, for a shorter form, when the date is taken; then the click or
        // Enter that took it records nothing, and shows the new amount.
        {"the proposal, then the whole date", nullptr, nullptr, "16.12.2016", {novak, "16.12.2016", "128.12"}},
        {"the proposal, then a day and month", nullptr, nullptr, "16.12", {novak, "16.12.2016", "128.12"}},
        // A flat number typed shows its owner after a pause; the command
        // given before that looks him up first, and records nothing then.
        {"another flat", "12", nullptr, nullptr, {"12 - Mária Tóthová", "20.5.2016", "95.50"}},
    };
    for (const PaymentCase& c : cases) {
        for (Road road : fixtures::kRoads) {
            SCOPED_TRACE(std::string(c.what) + ", " + fixtures::roadName(road));
            const fixtures::RoadOutcome out = walk(c, road);
            ASSERT_TRUE(out.recorded.has_value());
            EXPECT_EQ(*out.recorded, c.recorded);
        }
    }
    // Nothing was asked or refused on the way.
    EXPECT_TRUE(answers.shown().empty());
}

YPX_IN_BOTH_LOCALES(PaymentDialogRoads);

// ----- "Import platieb" -----

// The March statement: Novák 4.3. 11,11; Nagyová 10.3. 22,22; Kováčová
// 15.3. 33,33, each named by its variable symbol (entrance, flat).
QByteArray marchStatement()
{
    const auto credit = [](const char* vs, int64_t centy, int day) {
        fixtures::StatementItem item;
        item.vs = QString::fromLatin1(vs);
        item.ss = QStringLiteral("0000000000");
        item.centy = centy;
        item.datum = QDate(2016, 3, day);
        item.text = QStringLiteral("PLATBA %1").arg(day);
        return item;
    };
    return fixtures::statementFile(1, QDate(2016, 3, 1), QDate(2016, 3, 31),
                                   {credit("0000000101", 1111, 4), credit("0000000112", 2222, 10),
                                    credit("0000000102", 3333, 15)});
}

struct ImportCase {
    const char* what;
    // Typed on the first payment shown before the road's field: another
    // owner chosen through his flat (and the pause after it), a comment.
    const char* otherFlat;
    int ownerDown;  // Down presses in "Meno" after the flat's owners came
    const char* comment;
    // The field the road leaves: "Výpis od" typed, or "Byt č." typed.
    const char* fromDate;
    const char* flat;
    // What every road adds: day, amount, owner, comment.
    QStringList added;
};

class ImportRoads : public fixtures::DesktopLocaleTest {
protected:
    fixtures::RoadOutcome walk(const ImportCase& c, Road road)
    {
        auto model = paymentfixture::association();
        model->ypx.masky = std::make_shared<TShortStringList>();
        model->ypx.masky->Add(QStringLiteral("vvbb"));
        model->ypx.masky->Add(QStringLiteral("000000vvbb"));
        model->ypx.maska = 1;
        model->omeskList = std::make_shared<TOmeskList>();
        model->omesk = std::make_shared<TPoplatkyOmesk>();
        fixtures::FakeMainForm main(*model);
        TImportPenvo window(main);
        const QString name = dir.filePath(QStringLiteral("marec.gpc"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(marchStatement());
        file.close();
        filedialogs::Scripted chosen;
        chosen.choose(name);
        window.prepareBank(1);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

        const auto label = [&](const char* n) { return window.findChild<QLabel*>(QString::fromLatin1(n))->text(); };
        auto* owners = window.findChild<QComboBox*>(QStringLiteral("CBMeno"));
        auto* comment = window.findChild<QComboBox*>(QStringLiteral("Komentar"));
        auto* flat = window.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
        auto* from = window.findChild<QLineEdit*>(QStringLiteral("DateFrom"));
        auto* pause = window.findChild<QTimer*>(QStringLiteral("ChangeNaj"));
        EXPECT_EQ(label("LDate"), QStringLiteral("04.03.2016"));

        if (c.otherFlat) {
            fixtures::clickAndTypeOver(flat, QString::fromUtf8(c.otherFlat));
            // The owners of the flat are listed after the pause.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pause->isActive(); }));
            owners->setFocus(Qt::MouseFocusReason);
            for (int i = 0; i < c.ownerDown; ++i)
                QTest::keyClick(owners, Qt::Key_Down);
        }
        if (c.comment)
            fixtures::clickAndTypeOver(comment->lineEdit(), QString::fromUtf8(c.comment));
        if (c.fromDate)
            fixtures::clickAndTypeOver(from, QString::fromUtf8(c.fromDate));
        if (c.flat)
            fixtures::clickAndTypeOver(flat, QString::fromUtf8(c.flat));

        const YpxModel& m = *model;
        fixtures::RoadWindow roads;
        roads.field = c.flat ? static_cast<QWidget*>(flat) : static_cast<QWidget*>(from);
        roads.command = window.findChild<QPushButton*>(QStringLiteral("BtAdd"));
        roads.shown = [&] {
            const QString amount = label("LSuma").section(QLatin1Char(' '), 0, 0);
            return QStringList{label("LDate"), amountShown(amount), owners->currentText(), comment->currentText()};
        };
        roads.recorded = [&]() -> std::optional<QStringList> {
            for (int i = 0; i < m.PlatbyList.Count(); ++i)
                for (const PlatbaLine& row : m.PlatbyList.Items(i)->platby)
                    return QStringList{tdate::format(row.datum, QStringLiteral("dd.MM.yyyy")), cents(row.suma),
                                       ownerEntryText(m.ypx, *m.NajomniciList.Items(i)), row.popis};
            return std::nullopt;
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, roads);
        int rows = 0;
        for (int i = 0; i < m.PlatbyList.Count(); ++i)
            rows += int(m.PlatbyList.Items(i)->platby.size());
        EXPECT_EQ(rows, 1) << "one payment added";
        window.close();
        return out;
    }

    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 4, 20), QTime(9, 0)));
    }
    void TearDown() override
    {
        ypxclock::reset();
        DesktopLocaleTest::TearDown();
    }

    QTemporaryDir dir;
    mesgo::ScriptedDialogs answers;
};

TEST_P(ImportRoads, EveryRoadAddsThePaymentShownToTheOwnerShown)
{
    const QString rule = QStringLiteral("Platba podľa predpisu");
    const ImportCase cases[] = {
        // Novák's payment given to Tóthová with a comment, then "Výpis od"
        // typed: its day's payment is the one shown, and stays as set.
        {"another owner and a comment, then the day shown", "12", 0, "Oprava Toth", "2.3.2016", nullptr,
         {"04.03.2016", "11.11", "07-000104-001 Tóthová", "Oprava Toth"}},
        // "Výpis od" typed while Novák's payment is shown: the payment of
        // that day is shown as it is typed whole, or taken by the click or
        // Enter, which then adds nothing; never Novák's of 4.3., nor the
        // payment not yet seen.
        {"a later day typed whole", nullptr, 0, nullptr, "5.3.2016", nullptr,
         {"10.03.2016", "22.22", "07-000105-001 Nagyová", rule}},
        {"a later day and month", nullptr, 0, nullptr, "5.3", nullptr,
         {"10.03.2016", "22.22", "07-000105-001 Nagyová", rule}},
        // "Byt č." typed and "Pridať" given before its owners were listed:
        // the owner of the flat typed is shown first, nothing skipped.
        {"another flat typed", nullptr, 0, nullptr, nullptr, "2",
         {"04.03.2016", "11.11", "07-000102-001 Kováčová", rule}},
    };
    for (const ImportCase& c : cases) {
        for (Road road : fixtures::kRoads) {
            SCOPED_TRACE(std::string(c.what) + ", " + fixtures::roadName(road));
            const fixtures::RoadOutcome out = walk(c, road);
            ASSERT_TRUE(out.recorded.has_value());
            EXPECT_EQ(*out.recorded, c.added);
        }
    }
    EXPECT_TRUE(answers.shown().empty());
}

YPX_IN_BOTH_LOCALES(ImportRoads);

} // namespace

// ----- The owner's date of birth: "Nová karta" and "Editovať údaje" -----

// "Dátum nar." shows a date (typed, or the owner's); "Dekodér dátumu"
// typed last, then the command: the date saved is the date shown when the
// command was given.
class BirthDateRoads : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
        model.ypx.kod = 1;
        model.ypx.rok = 2016;
        model.ypx.AddAdresa(TAdresa{0, 0, QStringLiteral("Hlavná 1"), QStringLiteral("Žilina"), 1001, QString()});
        Najomnik& anna = fixtures::addFlatOwner(model, 120302, 1, 12, 3, 2, QStringLiteral("Anna"),
                                                QStringLiteral("Nová"), day(2010, 1, 1));
        anna.datumNar = day(1955, 5, 5);
        anna.adresaId = 0;
        model.omesk = std::make_shared<TPoplatkyOmesk>();
        model.omeskList = std::make_shared<TOmeskList>();
    }
    void TearDown() override
    {
        ypxclock::reset();
        DesktopLocaleTest::TearDown();
    }

    fixtures::RoadOutcome walk(QDialog& window, TFrNewNaj1& page, const QString& birthNumber, Road road,
                               const std::function<double()> saved)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        fixtures::clickAndTypeOver(page.RodneCislo, birthNumber);
        fixtures::RoadWindow roads;
        roads.field = page.RodneCislo;
        roads.command = window.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
        roads.shown = [&] { return QStringList{dateShown(page.DatumNar->picker()->text(), 2016)}; };
        roads.recorded = [&]() -> std::optional<QStringList> {
            const double date = saved();
            if (date < 1.0)
                return std::nullopt;
            return QStringList{tdate::format(date)};
        };
        return fixtures::giveCommand(road, roads);
    }

    YpxModel model;
    mesgo::ScriptedDialogs answers;
};

TEST_P(BirthDateRoads, TheNewOwnerIsSavedBornOnTheDateShown)
{
    for (Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        while (model.NajomniciList.Count() > 1)
            model.NajomniciList.Delete(1);
        fixtures::FakeMainForm main(model);
        TPridajNajomnika w(main);
        TFrNewNaj1& p1 = *w.page1();
        p1.EditMeno->setText(QStringLiteral("Ján"));
        p1.EditPriezvisko->setText(QStringLiteral("Kováč"));
        p1.EditBytu->setText(QStringLiteral("14"));
        p1.EditPoschodie->setText(QStringLiteral("3"));
        p1.EditVchod->setText(QStringLiteral("2"));
        p1.EditPocetOsob->setText(QStringLiteral("2"));
        w.show();
        fixtures::clickAndTypeOver(p1.DatumNar->picker(), QStringLiteral("1.1.1970"));
        const fixtures::RoadOutcome out = walk(w, p1, QStringLiteral("810202"), road, [this] {
            return model.NajomniciList.Count() > 1 ? model.NajomniciList.Items(1)->datumNar : -1.0;
        });
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("2.2.1981")});
    }
    EXPECT_TRUE(answers.shown().empty());
}

TEST_P(BirthDateRoads, TheEditorSavesTheDateShown)
{
    for (Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        Najomnik& owner = *model.NajomniciList.Items(0);
        owner.datumNar = day(1955, 5, 5);
        fixtures::FakeMainForm main(model);
        main.selectOwner(0);
        TEditOsUdaje editor(main);
        TFrNewNaj1& p1 = *editor.page1();
        editor.show();
        EXPECT_EQ(p1.DatumNar->picker()->text(), QStringLiteral("5.5.1955"));
        const fixtures::RoadOutcome out = walk(editor, p1, QStringLiteral("660606"), road, [&] {
            return tdate::sameDay(owner.datumNar, day(1955, 5, 5)) ? -1.0 : owner.datumNar;
        });
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("6.6.1966")});
    }
    for (const auto& d : answers.shown())
        ADD_FAILURE() << d.caption.toStdString() << ": " << d.text.toStdString();
}

// "Dekodér dátumu" clicked where a person clicks it, past what was typed:
// the digits typed follow from its first blank. Left with only a part of
// the number, the person is told, the field named, and no date decoded.
TEST_P(BirthDateRoads, TheDecoderClickedAnywhereTakesTheDigitsFromItsFirstBlank)
{
    fixtures::FakeMainForm main(model);
    TPridajNajomnika w(main);
    TFrNewNaj1& p1 = *w.page1();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* decoder = p1.RodneCislo;
    const auto clickAt = [decoder](double share) {
        QTest::mouseClick(decoder, Qt::LeftButton, {}, QPoint(int(decoder->width() * share), decoder->height() / 2));
    };
    // In the middle of the empty field, then past the two digits typed.
    clickAt(0.5);
    ASSERT_TRUE(decoder->hasFocus());
    fixtures::typeText(decoder, QStringLiteral("81"));
    clickAt(0.9);
    fixtures::typeText(decoder, QStringLiteral("0202"));
    EXPECT_EQ(decoder->displayText(), QStringLiteral("810202"));
    QTest::mouseClick(p1.EditMeno, Qt::LeftButton);
    EXPECT_EQ(dateShown(p1.DatumNar->picker()->text(), 2016), QStringLiteral("2.2.1981"));
    EXPECT_TRUE(answers.shown().empty());

    // A click in the middle of a whole number places the caret there, to
    // correct a digit.
    clickAt(0.05);
    const int front = decoder->cursorPosition();
    EXPECT_LT(front, 6);

    // Five digits, and the field left by a click elsewhere: told.
    QTest::keyClick(decoder, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(decoder, Qt::Key_Backspace);
    clickAt(0.7);
    fixtures::typeText(decoder, QStringLiteral("85051"));
    EXPECT_EQ(decoder->displayText(), QStringLiteral("85051 "));
    QTest::mouseClick(p1.EditMeno, Qt::LeftButton);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(answers.shown()[0].text.startsWith(QStringLiteral("V poli „Dekodér dátumu“ nie sú zadané všetky číslice")))
        << answers.shown()[0].text.toStdString();
    EXPECT_EQ(dateShown(p1.DatumNar->picker()->text(), 2016), QStringLiteral("2.2.1981"));
}

YPX_IN_BOTH_LOCALES(BirthDateRoads);
