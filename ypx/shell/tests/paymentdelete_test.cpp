// Deleting the payment the grid shows, and correcting one through the
// payment dialog: the owner's account is rebuilt and, when the association
// charges penalties, his penalty cases are computed again.
#include "startedprogram.h"

#include "ypx/shell/paymentdelete.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fixtures::day;
using fixtures::paymentRow;

// One owner with two payments of March on the same day and amount, one of
// April, and a 13th payment of March.
struct OneOwner {
    YpxModel model;
    OneOwner()
    {
        Najomnik& o = fixtures::addOwner(model.NajomniciList, 7, 1);
        o.pozicia = 0;
        Platba& account = fixtures::addAccount(model.PlatbyList, 7);
        account.setPlatby({paymentRow(3, day(2016, 3, 2), 40.0, "prvá"), paymentRow(3, day(2016, 3, 2), 40.0, "druhá"),
                           paymentRow(4, day(2016, 4, 2), 50.0, "apríl")});
        account.setPlatby13({paymentRow(3, day(2016, 3, 20), 12.345, model.plText[10])});
        for (auto& month : account.mesiace)
            month = PlatbaMesiac{day(2016, 1, 1), 80.0};
        model.najomnik.index = 0;
        for (const PlatbaLine& r : account.platby)
            model.najomnik.AddPlatba(r);
        for (const PlatbaLine& r : account.platby13)
            model.najomnik.Add13Platba(r);
    }
    const Platba& account() const { return *model.PlatbyList.Items(0); }
    static paymentaccount::GridRowKey key(int month, const QString& date, const QString& amount, const QString& purpose)
    {
        return {month, date, amount, purpose};
    }
};

double penaltiesOf(const YpxModel& m, const Najomnik& o)
{
    double sum = 0.0;
    for (const TEvPoplOmesk& c : *m.omeskList)
        if (unsigned(c.IDcislo) == o.id && unsigned(c.IDpor) == o.idPor)
            sum += c.Poplatok;
    return sum;
}

// The association charges 0.05 % a day of an advance unpaid after the 15th.
void chargePenalties(YpxModel& m)
{
    m.ypx.poplatky = true;
    m.omesk = std::make_shared<TPoplatkyOmesk>();
    m.omesk->AddDefNastavenie(TDefOmesk{0, 15, 0.05, 0, 0});
    m.omeskList = std::make_shared<TOmeskList>();
}

} // namespace

TEST(PaymentDeletion, TheGridRowOfTheMonthIsDeletedAndTheAccountRebuilt)
{
    OneOwner t;
    const Platba* before = &t.account();
    // Grid row 2 of March is the second of the two equal payments.
    EXPECT_TRUE(deleteShownPayment(t.model, 2, OneOwner::key(3, "2.3.2016", "40", "druhá")));
    ASSERT_EQ(t.account().platby.size(), 2u);
    EXPECT_EQ(t.account().platby[0].popis, "prvá");
    EXPECT_EQ(t.account().platby[1].popis, "apríl");
    // A new record in the same place, with the owner key and the months.
    EXPECT_NE(&t.account(), before);
    EXPECT_EQ(t.model.PlatbyList.Count(), 1);
    EXPECT_EQ(t.account().id, 7u);
    EXPECT_EQ(t.account().mesiace[2].predpis, 80.0);
}

TEST(PaymentDeletion, ThirteenthPaymentsAreFoundByDateAmountAndPurpose)
{
    OneOwner t;
    const QString thirteenth = t.model.plText[10];
    const QString shown = numfmt::floatToStr(12.345);
    // Row 3 of March is the 13th payment: no ordinary row has that number.
    EXPECT_FALSE(deleteShownPayment(t.model, 3, OneOwner::key(3, "20.3.2016", "12,34", thirteenth)));
    EXPECT_EQ(t.account().platby13.size(), 1u);
    EXPECT_TRUE(deleteShownPayment(t.model, 3, OneOwner::key(3, "20.3.2016", shown, thirteenth)));
    EXPECT_TRUE(t.account().platby13.empty());
    EXPECT_EQ(t.account().platby.size(), 3u);
    // A row that matches nothing leaves the rows as they were.
    EXPECT_FALSE(deleteShownPayment(t.model, 1, OneOwner::key(5, "2.5.2016", "1", "x")));
    EXPECT_EQ(t.account().platby.size(), 3u);
}

TEST(PaymentDeletion, DeletingAndCorrectingRecomputeThePenaltyCases)
{
    FixedToday today;  // 20 May 2016
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    chargePenalties(m);
    auto* list = p.find<QListWidget>("ZoznamNaj");
    list->setCurrentRow(0);
    p.main()->ZobrazRec();
    const Najomnik& owner = *m.NajomniciList.Items(0);
    // April paid in full in time: no penalty for it yet.
    p.find<QListWidget>("Mesiac")->setCurrentRow(3);
    auto* grid = p.find<QTableWidget>("TabPlatby");
    ASSERT_GE(grid->rowCount(), 3);
    const double before = penaltiesOf(m, owner);
    const int rowsBefore = int(m.PlatbyList.Items(0)->platby.size());

    // Deleting the payment of the 15th leaves April short: a penalty.
    int fifteenth = 1;
    while (!grid->item(fifteenth, 1)->text().startsWith("15."))
        ++fifteenth;
    grid->selectRow(fifteenth);
    p.find<QToolButton>("ToolButton9")->click();
    EXPECT_EQ(int(m.PlatbyList.Items(0)->platby.size()), rowsBefore - 1);
    EXPECT_EQ(grid->rowCount(), 2);  // the heading and the one payment left
    const double afterDelete = penaltiesOf(m, owner);
    EXPECT_GT(afterDelete, before);

    // Correcting the remaining April payment to the whole advance removes it
    // again.
    grid->selectRow(1);
    QObject context;
    QTimer::singleShot(0, &context, [&p, &m]() {
        QWidget* dialog = p.program->window("Platby");
        ASSERT_TRUE(dialog->isVisible());
        auto* amount = dialog->findChild<QComboBox*>("Suma");
        amount->setEditText(numfmt::formatFloat("0.00", m.PlatbyList.Items(0)->mesiace[3].predpis));
        dialog->findChild<QPushButton*>("BtOk")->click();
        if (dialog->isVisible())
            dialog->close();
    });
    mesgo::ScriptedDialogs answers;
    p.find<QAction>("Opraviplatbu1")->trigger();
    EXPECT_LT(penaltiesOf(m, owner), afterDelete);
}
