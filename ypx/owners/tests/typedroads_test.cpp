// The owners' windows walked by every road a person takes from a typed
// field to a command: the command clicked with the mouse, Enter, Tab and
// then the command. Whatever the window proposes, looks up or fills in when
// a field is left, each road records the same, and what was on the screen
// when the command was given; on either desktop.
#include "paymentfixture.h"

#include "ypx/owners/paymentdialog.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/penaltyrecords.h"
#include "common/text/numberinput.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using fixtures::day;
using fixtures::Road;

namespace {

// A typed field, then the next: each typed over as a person does, the
// field reached with the mouse.
void typeInto(QWidget* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(field, text);
}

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
            typeInto(flat, QString::fromUtf8(c.flat));
        if (c.amount)
            typeInto(suma->lineEdit(), QString::fromUtf8(c.amount));
        if (c.date)
            typeInto(date, QString::fromUtf8(c.date));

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

} // namespace
