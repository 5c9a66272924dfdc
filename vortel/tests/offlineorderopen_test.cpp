// An order of the offline list opened by a double click on its row is
// written over the domestic payment page's fields. What the person typed
// there and gave to no command is asked about first: Esc keeps it on the
// page, Enter keeps it in the list, only "Nie" drops it. A page showing what
// it showed or gave last is written over without a question.
#include "vortel/tests/loggedinbanktest.h"
#include "vortel/offlinelistfile.h"
#include "vortel/paymentwire.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/offlinelistpage.h"

#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include "mesgo/mesgo.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

using namespace vortel;
using namespace bankpages;

namespace {

const QString kNewOrderQuestion =
    QStringLiteral("Zadaný platobný príkaz ešte nebol odoslaný ani pridaný do zoznamu (Pridať OFFLINE). Pridať ho do "
                   "zoznamu pred zobrazením iného príkazu?");
const QString kEditQuestion = QStringLiteral("Zmeny platobného príkazu zo zoznamu OFFLINE ešte neboli uložené "
                                             "(Použiť). Uložiť ich pred zobrazením iného príkazu?");
const QString kAdded = QStringLiteral("Platobný príkaz bol úspešne pridaný do zoznamu na odoslanie.");

// The message boxes as the person sees them, for as long as it lives: the
// first box up is answered with `firstKey`, every later one with Enter.
class RealBoxes {
public:
    RealBoxes(mesgo::ScriptedDialogs& scripted, Qt::Key firstKey)
        : scripted_(scripted)
    {
        std::destroy_at(&scripted_);
        person_.setInterval(20);
        QObject::connect(&person_, &QTimer::timeout, [this, firstKey] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts.append(box->text());
            QTest::keyClick(box, texts.size() == 1 ? firstKey : Qt::Key_Return);
        });
        person_.start();
    }
    ~RealBoxes() { new (&scripted_) mesgo::ScriptedDialogs; }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    QStringList texts;

private:
    mesgo::ScriptedDialogs& scripted_;
    QTimer person_;
};

class OfflineOrderOpening : public LoggedInBankTest {
protected:
    void SetUp() override
    {
        LoggedInBankTest::SetUp();
        if (HasFatalFailure())
            return;
        TOfflineList list = fixtures::offlineListOf({QStringLiteral("1001"), QStringLiteral("2002"),
                                                     QStringLiteral("3003")});
        // An order is opened on the page only with a day it is due.
        for (int i = 0; i < list.count(); ++i) {
            TPlatbaData order = list.at(i);
            order.DatumValuty = QStringLiteral("15.1.2027");
            list.replace(i, order);
        }
        ASSERT_TRUE(file().save(list));
    }
    TOffLineFile file() const { return TOffLineFile(offlineFolder.path()); }
    TOfflineList waiting() const { return file().load().list; }

    // The order at `index` of the list clicked, then double-clicked.
    static void doubleClickOrder(TFBanking& window, int index)
    {
        QTableWidget* grid = window.offlinePage()->grid();
        ASSERT_TRUE(grid->isVisible());
        ASSERT_NE(grid->item(index + 1, 3), nullptr);
        const QPoint row = grid->visualItemRect(grid->item(index + 1, 3)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
    }
    // The list chosen from the menu and the order at `index` double-clicked,
    // the boxes shown answered as RealBoxes does: their texts.
    QStringList openFromTheListAnswering(TFBanking& window, int index, Qt::Key firstKey)
    {
        openList(window);
        RealBoxes boxes(dialogs, firstKey);
        doubleClickOrder(window, index);
        return boxes.texts;
    }
    static void openList(TFBanking& window) { openMenuItem(window, 0, "menuOffline"); }
    static QString text(QWidget& page, const char* name) { return child<QLineEdit>(page, name)->text(); }
    static bool editing(QWidget& page) { return child<QWidget>(page, "Panel3")->isVisible(); }
};

} // namespace

TEST_P(OfflineOrderOpening, TypedWorkIsAskedAboutAndNeitherEscNorEnterLosesIt)
{
    auto window = openOn(2);
    TFrPlatba& page = *window->domesticPage();
    typeDomesticOrder(page);
    const QString amount = text(page, "Suma");
    EXPECT_EQ(openFromTheListAnswering(*window, 1, Qt::Key_Escape), QStringList({kNewOrderQuestion}));
    // Esc: the typed order stays on the page, shown, and nothing is opened.
    ASSERT_TRUE(page.isVisible());
    EXPECT_FALSE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("101&pa=9"));
    EXPECT_EQ(text(page, "Suma"), amount);
    EXPECT_EQ(text(page, "Poznamka"), QStringLiteral("Záloha Ľubomír & syn = č. 5 #2"));
    EXPECT_EQ(waiting().count(), 3);

    EXPECT_EQ(openFromTheListAnswering(*window, 1, Qt::Key_Return), QStringList({kNewOrderQuestion, kAdded}));
    // Enter: the typed order is kept in the list, then the chosen one opens.
    const TOfflineList list = waiting();
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.at(3).VS, QStringLiteral("101&pa=9"));
    EXPECT_EQ(list.at(3).Poznamka, QStringLiteral("Záloha Ľubomír & syn = č. 5 #2"));
    EXPECT_EQ(amountCents(list.at(3).Suma), 125050);
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("2002"));
}

TEST_P(OfflineOrderOpening, AnEditTypedOverAnOrderOfTheListIsKeptByEscAndStoredByEnter)
{
    auto window = openOn(2);
    TFrPlatba& page = *window->domesticPage();
    openList(*window);
    doubleClickOrder(*window, 0);
    ASSERT_TRUE(editing(page));
    typeInto(page, "VariabS", QStringLiteral("9"));
    EXPECT_EQ(openFromTheListAnswering(*window, 2, Qt::Key_Escape), QStringList({kEditQuestion}));
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("10019"));
    EXPECT_EQ(waiting().at(0).VS, QStringLiteral("1001"));

    EXPECT_EQ(openFromTheListAnswering(*window, 2, Qt::Key_Return),
              QStringList({kEditQuestion, QStringLiteral("Platobný príkaz bol úspešne upravený.")}));
    EXPECT_EQ(fixtures::symbolsOf(waiting()), QStringList({"10019", "2002", "3003"}));
    EXPECT_TRUE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("3003"));
}

TEST_P(OfflineOrderOpening, AnUntouchedPageIsReplacedAndOnlyNoDropsTypedWork)
{
    auto window = openOn(2);
    TFrPlatba& page = *window->domesticPage();
    openList(*window);

    // Untouched since the window opened: opened without a question.
    doubleClickOrder(*window, 1);
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_TRUE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("2002"));

    // A typed amount dropped by "Nie": the chosen order replaces it, the list
    // keeps what it held.
    auto* amount = child<QLineEdit>(page, "Suma");
    fixtures::clickAndTypeOver(amount, QStringLiteral("41,2"));
    openList(*window);
    dialogs.answer(mesgo::kNo);
    doubleClickOrder(*window, 2);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const mesgo::ShownDialog& asked = dialogs.shown()[0];
    EXPECT_EQ(asked.caption, QStringLiteral("DATABANKING"));
    EXPECT_EQ(asked.text, kEditQuestion);
    EXPECT_EQ(asked.kind, mesgo::kQuestion);
    EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("3003"));
    EXPECT_EQ(amount->text(), QLocale().toString(1.0, 'f', 2));
    EXPECT_EQ(amountCents(waiting().at(1).Suma), 100);

    // An edit dropped by "Zrušiť", and an order given to a command
    // ("Pridať OFFLINE"), are nobody's unsaved work: no question.
    typeInto(page, "VariabS", QStringLiteral("7"));
    click(page, "SpeedButton7");
    doubleClickOrder(*window, 0);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("1001"));
    click(page, "SpeedButton7");
    openMenuItem(*window, 2);
    typeInto(page, "VariabS", QStringLiteral("5"));
    click(page, "BtAddOffLine");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, kAdded);
    ASSERT_EQ(waiting().count(), 4);
    doubleClickOrder(*window, 2);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("3003"));
}

// A command that read the page and then failed took nothing: what the
// page holds is still the person's typed work, asked about as before.
TEST_P(OfflineOrderOpening, AnOrderTheListCouldNotTakeIsStillAskedAbout)
{
    auto window = openOn(2);
    TFrPlatba& page = *window->domesticPage();
    typeDomesticOrder(page);
    const QString list = file().filePath();
    ASSERT_TRUE(QFile::setPermissions(list, QFileDevice::ReadOwner));
    click(page, "BtAddOffLine");
    ASSERT_TRUE(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Platobný príkaz sa nepodarilo pridať.")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(waiting().count(), 3);

    EXPECT_EQ(openFromTheListAnswering(*window, 1, Qt::Key_Escape), QStringList({kNewOrderQuestion}));
    ASSERT_TRUE(page.isVisible());
    EXPECT_FALSE(editing(page));
    EXPECT_EQ(text(page, "VariabS"), QStringLiteral("101&pa=9"));
    EXPECT_EQ(waiting().count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Locales, OfflineOrderOpening, ::testing::Values("sk", "C"));
