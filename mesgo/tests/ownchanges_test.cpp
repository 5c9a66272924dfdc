// What a window changes on its own while a command is given: a date field
// whose taking fills another field, and a command that records only what
// was shown, given by a click, by Enter on the default button and by Tab.
#include "mesgo/datefield.h"
#include "mesgo/ownchanges.h"

#include "testsupport/widgets/typetext.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// "Dátum" proposes "Suma" as a payment dialog does; "Použiť" records the
// amount shown when every field it reads is settled.
struct OwnChangesWindow {
    OwnChangesWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        date = new mesgo::TDateField(&dialog);
        amount = new QLineEdit(QStringLiteral("80,00"), &dialog);
        box = new QCheckBox(QStringLiteral("Zatvárať okno"), &dialog);
        ok = new QPushButton(QStringLiteral("Použiť"), &dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{date, amount, box, ok})
            layout->addWidget(w);
        date->setDefaultYear(2026);
        date->setValue(45000.0);
        QObject::connect(date, &mesgo::TDateField::valueChanged, &dialog, [this](double day) {
            const QString proposed = QDate(1899, 12, 30).addDays(qint64(day)).month() == 12 ? QStringLiteral("128,12")
                                                                                            : QStringLiteral("80,00");
            if (amount->text() != proposed) {
                amount->setText(proposed);
                mesgo::changedOnItsOwn(amount);
            }
        });
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
            if (mesgo::settled([this] { return date->confirm(); }))
                recorded << amount->text();
        });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QDialog dialog;
    mesgo::TDateField* date;
    QLineEdit* amount;
    QCheckBox* box;
    QPushButton* ok;
    QStringList recorded;
};

} // namespace

TEST(OwnChanges, AChangeMadeByTheClickThatLeavesAFieldStopsThatClickAndIsShown)
{
    OwnChangesWindow w;
    fixtures::clickAndTypeOver(w.date, QStringLiteral("16.12"));
    QTest::mouseClick(w.ok, Qt::LeftButton);
    EXPECT_TRUE(w.recorded.isEmpty());
    EXPECT_EQ(w.amount->text(), QStringLiteral("128,12"));
    EXPECT_TRUE(w.amount->hasFocus());
    EXPECT_EQ(w.amount->selectedText(), QStringLiteral("128,12"));
    // The next click records what is shown.
    QTest::mouseClick(w.ok, Qt::LeftButton);
    EXPECT_EQ(w.recorded, QStringList{QStringLiteral("128,12")});

    // A check box clicked is no command: it takes its click.
    fixtures::clickAndTypeOver(w.date, QStringLiteral("16.3"));
    QTest::mouseClick(w.box, Qt::LeftButton);
    EXPECT_TRUE(w.box->isChecked());
    EXPECT_EQ(w.amount->text(), QStringLiteral("80,00"));
}

TEST(OwnChanges, AWholeDateIsTakenAsItIsTypedSoTheClickRecordsAtOnce)
{
    OwnChangesWindow w;
    w.date->setTakenWhenWhole(true);
    fixtures::clickAndTypeOver(w.date, QStringLiteral("16.12.2026"));
    EXPECT_EQ(w.amount->text(), QStringLiteral("128,12"));
    EXPECT_EQ(w.date->text(), QStringLiteral("16.12.2026"));
    QTest::mouseClick(w.ok, Qt::LeftButton);
    EXPECT_EQ(w.recorded, QStringList{QStringLiteral("128,12")});
}

TEST(OwnChanges, EnterOnTheDefaultButtonAndTabAgreeWithTheClick)
{
    OwnChangesWindow w;
    w.ok->setDefault(true);
    // Enter takes the date on its way to "Použiť": the change it made stops it.
    fixtures::clickAndTypeOver(w.date, QStringLiteral("16.12"));
    QTest::keyClick(w.date, Qt::Key_Return);
    EXPECT_TRUE(w.recorded.isEmpty());
    EXPECT_EQ(w.amount->text(), QStringLiteral("128,12"));
    QTest::keyClick(w.amount, Qt::Key_Return);
    EXPECT_EQ(w.recorded, QStringList{QStringLiteral("128,12")});
    // Tab takes it in sight; the click then records it.
    fixtures::clickAndTypeOver(w.date, QStringLiteral("16.3"));
    QTest::keyClick(w.date, Qt::Key_Tab);
    EXPECT_EQ(w.amount->text(), QStringLiteral("80,00"));
    QTest::mouseClick(w.ok, Qt::LeftButton);
    EXPECT_EQ(w.recorded, (QStringList{QStringLiteral("128,12"), QStringLiteral("80,00")}));
}

TEST(OwnChanges, WaitingWorkRunsFirstAndNothingOutsideACommandIsStopped)
{
    QTimer timer;
    timer.setInterval(750);
    int ran = 0;
    EXPECT_FALSE(mesgo::runPending(&timer, [&] { ++ran; }));
    timer.start();
    EXPECT_TRUE(mesgo::runPending(&timer, [&] { ++ran; }));
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(ran, 1);
    // Told with no command on its way, a change stops nothing.
    QLineEdit field;
    mesgo::changedOnItsOwn(&field);
    EXPECT_TRUE(mesgo::settled([] { return true; }));
    EXPECT_FALSE(mesgo::settled([] { return false; }));
}
