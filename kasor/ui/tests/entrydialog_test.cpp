// The entry dialog opened from the journal window and typed into key by
// key: new cash, bank and internal entries with and without an owner, a
// split by the owner's prescription and one typed by hand, corrections that
// change the amount and move the payment among the 13th payments, deleting
// with its two questions, the voucher, Esc. After each step the journal and
// the owner's payments agree, checked on the owner's account overview.
#include "kasor/ui/faddel.h"
#include "kasor/ui/fdennik.h"
#include "kasor/journalcontext.h"
#include "kasor/entrysplit.h"
#include "kasor/journalformat.h"
#include "kasor/ui/journalgridmodel.h"
#include "kasor/ui/vydajprijemprint.h"

#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "penvo/accountoverview.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "ravel/datafilewriter.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

namespace dennikid {
using fixtures::namedChild;

namespace {

template <class W>
W* visibleTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<W*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void type(QWidget* w, const QString& text)
{
    w->setFocus();
    fixtures::typeText(w, text);
}

void retype(QLineEdit* e, const QString& text)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    fixtures::typeText(e, text);
}

void tick(QCheckBox* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Types an amount into the split table's row and confirms it with Enter.
void typeCell(QTableWidget* table, int row, const QString& text)
{
    const QRect cell = table->visualItemRect(table->item(row, 3));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    fixtures::typeText(table, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    fixtures::typeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the typed text when the event loop runs.
    QCoreApplication::processEvents();
}

class EntryDialogs : public ::testing::TestWithParam<QLocale> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(GetParam());
        dp = GetParam().decimalPoint();
        ypxclock::setFixed(QDateTime(QDate(2024, 3, 14), QTime(10, 30)));
        entrydialog::NeaktualizovatTab = false;
        fixtures::addFlatOwner(model, 101, 1, 3, 1, 1, QStringLiteral("Ján"), QStringLiteral("Kováč"),
                               fixtures::day(2020, 1, 1));
        fixtures::addFlatOwner(model, 102, 1, 3, 1, 1, QStringLiteral("Eva"), QStringLiteral("Hrubá"),
                               fixtures::day(2020, 1, 1));
        fixtures::addFlatOwner(model, 103, 1, 7, 2, 1, QStringLiteral("Peter"), QStringLiteral("Malý"),
                               fixtures::day(2020, 1, 1));
        PolozkaPredpisu fond = fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 30.0);
        fond.fs = 2;
        Predpis& p = fixtures::addPrescription(
            model.PredpisyList, 101, 1, fixtures::day(2024, 1, 1),
            {fixtures::group(QStringLiteral("Zálohy"), {fond, fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 20.0)})});
        p.celkom = 50.0;
        model.ypx.rok = 2024;
        model.ypx.kod = 3;
        model.ypx.hlavnaMena = 1;
        model.ypx.fs = {1, 2};

        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
        c.DennikYpx = model.ypx;
        fixtures::bindJournalToAssociation(c, model, &flag);
    }
    void TearDown() override
    {
        window.reset();
        ypxclock::reset();
        entrydialog::NeaktualizovatTab = false;
        kasor::context().releaseJournal();
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }

    // The journal window with three columns and one bank account.
    void open(bool account = true)
    {
        window = std::make_unique<TFDennik>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1024, 700);
        window->show();
        kasor::TJournalContext& c = kasor::context();
        fixtures::addJournalColumns(c, {QStringLiteral("Fond opráv"), QStringLiteral("Kúrenie"), QStringLiteral("Výťah")});
        if (account)
            fixtures::addCurrentAccount(c);
        window->FillPrehlad();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid = namedChild<QTableView>(*window, "TabPrehlad");
        model_ = qobject_cast<JournalGridModel*>(grid->model());
    }

    // Runs `script` on the modal dialog that `trigger` opens; Esc closes it
    // when the script left it open.
    template <class Dialog = TFAddDel>
    void withDialog(const std::function<void()>& trigger, const std::type_identity_t<std::function<void(Dialog&)>>& script)
    {
        bool ran = false;
        // Waits for the dialog: the trigger may run the event loop before it opens it.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            Dialog* d = visibleTopLevel<Dialog>();
            if (!d || ran)
                return;
            ran = true;
            poll.stop();
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            script(*d);
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        poll.start();
        trigger();
        EXPECT_TRUE(ran) << "the dialog was not shown";
    }

    void clickGroup(const char* name, int item)
    {
        auto* g = namedChild<TButtonGroup>(*window, name);
        QTest::mouseClick(g, Qt::LeftButton, {}, g->itemRect(item).center());
    }

    void selectRow(int row)
    {
        // Back in the journal window after a dialog.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(model_->index(row, 1)).center());
    }

    void editRow(int row)
    {
        selectRow(row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(model_->index(row, 1)).center());
    }

    QString money(const QString& amount) const { return QString(amount).replace(QLatin1Char(','), dp); }

    TDennikList& entries() { return *kasor::context().DennikList; }

    // What the owner's account overview shows as received this year, and
    // his 13th payments.
    double received(int owner) const
    {
        return accountoverview::compute(owner, model.NajomniciList, model.PlatbyList, model.VyuctovaniaList,
                                        model.ypx, kasor::context().DennikDataFile.plText, ypxclock::today())
            .received;
    }
    double thirteenth(int owner) const
    {
        double sum = 0.0;
        for (const PlatbaLine& l : model.PlatbyList.Items(owner)->platby13)
            sum += l.suma;
        return sum;
    }
    // The owner's incomes as the journal holds them.
    double journalIncome(uint32_t najID)
    {
        double sum = 0.0;
        for (const auto& e : entries())
            if (e->najID == najID)
                for (const TDennikStlpec& v : e->penazne)
                    if (v.platna && (v.id == kPokladnicaPrijem || v.id == kBankaPrijem || v.id == kInternyPrijem))
                        sum += v.suma;
        return sum;
    }
    void expectAgree(int owner, uint32_t najID)
    {
        EXPECT_DOUBLE_EQ(received(owner) + thirteenth(owner), journalIncome(najID)) << "owner " << owner;
    }

    QTemporaryDir dir;
    QString dp;
    YpxModel model;
    int32_t flag = 0;
    mesgo::ScriptedDialogs dialogs;
    std::unique_ptr<TFDennik> window;
    QTableView* grid = nullptr;
    JournalGridModel* model_ = nullptr;
};

// The list a box drops down draws its highlighted entry: its text stands
// out from the highlight, not lost in it.
void expectHighlightedEntryDrawn(QComboBox* box)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 3000));
    const QModelIndex entry = view->model()->index(box->currentIndex(), 0);
    view->setCurrentIndex(entry);
    const QImage shot = view->viewport()->grab(view->visualRect(entry)).toImage();
    box->hidePopup();
    ASSERT_FALSE(shot.isNull());
    // Inside the entry's frame: the highlight's colour is the commonest,
    // the text gives pixels far from it.
    QHash<QRgb, int> colours;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            ++colours[shot.pixel(x, y)];
    QRgb highlight = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > colours.value(highlight))
            highlight = it.key();
    int textPixels = 0;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(highlight)) > 90)
                ++textPixels;
    EXPECT_GT(textPixels, 20) << "the highlighted entry shows no text";
}

} // namespace

TEST_P(EntryDialogs, OwnersIncomesRecordedCorrectedMovedAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // A cash income split by the prescription of the flat's first owner.
    withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Korunová pokladnica"));
        EXPECT_EQ(namedChild<QComboBox>(d, "Stlpce")->currentText(), QStringLiteral("Rozúčtovať podľa predpisu"));
        EXPECT_TRUE(namedChild<QComboBox>(d, "CBfs")->isHidden());
        EXPECT_TRUE(namedChild<QLineEdit>(d, "ENumBytu")->isEnabled());
        // The payment goes to the owner's account: its purpose is chosen
        // whatever the description does, from the first payment text on.
        EXPECT_TRUE(namedChild<QComboBox>(d, "cbType")->isEnabled());
        EXPECT_EQ(namedChild<QComboBox>(d, "cbType")->currentText(), QStringLiteral("Platba podľa predpisu"));
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-1"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        EXPECT_EQ(meno->currentText(), QStringLiteral("03-000101-001 Kováč"));
        ASSERT_NO_FATAL_FAILURE(expectHighlightedEntryDrawn(meno));
        EXPECT_EQ(namedChild<QComboBox>(d, "CBPredpis")->currentText(), money(QStringLiteral("01.01.2024 - 50,00 €")));
        auto* tab = namedChild<QTableWidget>(d, "TabClen");
        ASSERT_EQ(tab->rowCount(), 3);
        EXPECT_EQ(tab->item(0, 1)->text(), QStringLiteral("Fond opráv"));
        EXPECT_EQ(tab->item(0, 3)->text(), QStringLiteral("60"));
        EXPECT_EQ(tab->item(0, 5)->text(), QStringLiteral("2x"));
        EXPECT_EQ(tab->item(1, 3)->text(), QStringLiteral("40"));
        EXPECT_EQ(namedChild<QLabel>(d, "LRozuct")->text(), money(QStringLiteral("0,00 €")));
        EXPECT_EQ(fixtures::clippedTexts(&d), QStringList());
        tick(namedChild<QCheckBox>(d, "cbAutoText"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Kováč Platba podľa predpisu"));
        EXPECT_EQ(namedChild<QLabel>(d, "LOsSuma")->text(), money(QStringLiteral("100,00")));
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(entries().Count(), 1);
    const TDennik& cash = *entries().Items(0);
    EXPECT_EQ(cash.najID, 101u);
    ASSERT_EQ(cash.prijmyCount(), 3);
    EXPECT_DOUBLE_EQ(cash.prijmy[0].suma, 60.0);
    EXPECT_EQ(cash.prijmy[0].fs, 2);
    EXPECT_DOUBLE_EQ(cash.prijmy[1].suma, 40.0);
    EXPECT_EQ(model.PlatbyList.Items(0)->platby.size(), 1u);
    EXPECT_DOUBLE_EQ(received(0), 100.0);
    expectAgree(0, 101);
    EXPECT_EQ(flag, 1);

    // A bank income of the flat's second owner, who has no prescription: the
    // amounts are typed into the table by hand.
    withDialog([&] { clickGroup("BtSet1", 0); }, [&](TFAddDel& d) {
        EXPECT_EQ(namedChild<QComboBox>(d, "cbUcet")->currentText(), QStringLiteral("Bežný účet (2620012345/1100)"));
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("B-1"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha <b>marec</b>"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("45") + dp + QStringLiteral("5"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        meno->setFocus();
        QTest::keyClick(meno, Qt::Key_Down);
        EXPECT_EQ(meno->currentText(), QStringLiteral("03-000102-001 Hrubá"));
        EXPECT_EQ(namedChild<QComboBox>(d, "CBPredpis")->count(), 0);
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        EXPECT_FALSE(ok->isEnabled()) << "nothing split yet";
        auto* tab = namedChild<QTableWidget>(d, "TabClen");
        ASSERT_EQ(tab->rowCount(), 3);
        ASSERT_NO_FATAL_FAILURE(typeCell(tab, 1, QStringLiteral("40")));
        EXPECT_EQ(namedChild<QLabel>(d, "LRozuct")->text(), money(QStringLiteral("5,50 €")));
        EXPECT_FALSE(ok->isEnabled()) << "a remainder is left";
        ASSERT_NO_FATAL_FAILURE(typeCell(tab, 2, QStringLiteral("5") + dp + QStringLiteral("5")));
        EXPECT_EQ(namedChild<QLabel>(d, "LRozuct")->text(), money(QStringLiteral("0,00 €")));
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 2);
    const TDennik& bank = *entries().Items(1);
    EXPECT_EQ(bank.najID, 102u) << "the owner chosen, not the flat's first";
    EXPECT_DOUBLE_EQ(bank.prijmy[1].suma, 40.0);
    EXPECT_DOUBLE_EQ(bank.prijmy[2].suma, 5.5);
    EXPECT_EQ(bank.prijmy[2].ucet, 0);
    EXPECT_EQ(model.PlatbyList.Items(1)->platby.size(), 1u);
    expectAgree(1, 102);
    expectAgree(0, 101);
    // The description is shown as the text it is.
    EXPECT_EQ(model_->data(model_->index(1, 2)).toString(), QStringLiteral("Záloha <b>marec</b>"));

    // Correcting the cash income: a new amount, split again, and the
    // 13th-payment purpose moves the owner's row among the 13th payments.
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        EXPECT_EQ(namedChild<QLabel>(d, "Nadpis2")->text(), QStringLiteral("Príjem (oprava údajov)"));
        EXPECT_EQ(namedChild<QPushButton>(d, "BtUse")->text(), QStringLiteral("Použiť"));
        auto* tab = namedChild<QTableWidget>(d, "TabClen");
        ASSERT_EQ(tab->rowCount(), 3);
        EXPECT_EQ(tab->item(0, 3)->text(), money(QStringLiteral("60,00")));
        EXPECT_EQ(namedChild<QComboBox>(d, "cbType")->currentText(), QStringLiteral("Platba podľa predpisu"));
        EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
        EXPECT_EQ(namedChild<QComboBox>(d, "CBMeno")->currentText(), QStringLiteral("03-000101-001 Kováč"));
        retype(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("130"));
        EXPECT_EQ(tab->item(0, 3)->text(), QStringLiteral("90"));
        EXPECT_EQ(tab->item(1, 3)->text(), QStringLiteral("40"));
        type(namedChild<QComboBox>(d, "cbType"), QStringLiteral("13"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Kováč 13-ta platba"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 2);
    EXPECT_EQ(entries().Items(0)->najID, 101u);
    EXPECT_DOUBLE_EQ(entries().Items(0)->prijmy[0].suma, 90.0);
    EXPECT_TRUE(model.PlatbyList.Items(0)->platby.empty());
    ASSERT_EQ(model.PlatbyList.Items(0)->platby13.size(), 1u);
    EXPECT_DOUBLE_EQ(received(0), 0.0);
    EXPECT_DOUBLE_EQ(thirteenth(0), 130.0);
    expectAgree(0, 101);
    EXPECT_EQ(grid->currentIndex().row(), 0) << "the selection stays on the corrected entry";

    // Deleting the bank income with the key Del: both questions answered yes.
    dialogs.answer(mesgo::kYes).answer(mesgo::kYes);
    selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text.toStdString(),
              (QStringLiteral("Naozaj si želáte vymazať riadok číslo: 2\n\nPríjem ") + money(QStringLiteral("45,50 "))
               + QStringLiteral("\nZáloha <b>marec</b>"))
                  .toStdString());
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Platba je uložená aj na osobnom účte vlastníka. Vymazať platbu aj z osobného účtu?"));
    EXPECT_EQ(entries().Count(), 1);
    EXPECT_TRUE(model.PlatbyList.Items(1)->platby.empty());
    expectAgree(1, 102);
    EXPECT_EQ(grid->currentIndex().row(), 0) << "the row above the totals row";

    // Deleting the corrected entry from the line menu, the 13th payment with it.
    dialogs.answer(mesgo::kYes).answer(mesgo::kYes);
    selectRow(0);
    QTest::mouseClick(namedChild<QLabel>(*window, "Label5"), Qt::LeftButton);
    QTest::mouseClick(namedChild<QPushButton>(*window, "btVymazat"), Qt::LeftButton);
    EXPECT_EQ(entries().Count(), 0);
    EXPECT_TRUE(model.PlatbyList.Items(0)->platby13.empty());
    expectAgree(0, 101);
}

// A flat number typed over another and the entry given by every road
// before the pause after typing has listed its owners: the entry is never
// recorded for an owner looked up in the list of the flat typed before.
// The owners of the new flat are listed first and shown; the entry and the
// owner's payment then go to the owner shown.
TEST_P(EntryDialogs, EveryRoadRecordsTheOwnerShown)
{
    // Every owner has a prescription that splits the amount.
    for (uint32_t id : {102u, 103u}) {
        PolozkaPredpisu fond = fixtures::item(QStringLiteral("Fond opráv"), 0, 0, 1, 30.0);
        fond.fs = 2;
        fixtures::addPrescription(model.PredpisyList, id, 1, fixtures::day(2024, 1, 1),
                                  {fixtures::group(QStringLiteral("Zálohy"), {fond})})
            .celkom = 30.0;
    }
    ASSERT_NO_FATAL_FAILURE(open());
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        const int before = entries().Count();
        withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
            type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-%1").arg(int(road)));
            type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
            type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("30"));
            auto* flat = namedChild<QLineEdit>(d, "ENumBytu");
            type(flat, QStringLiteral("3"));
            auto* meno = namedChild<QComboBox>(d, "CBMeno");
            ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
            // The flat's second owner chosen, then another flat typed.
            meno->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(meno, Qt::Key_Down);
            ASSERT_EQ(meno->currentText(), QStringLiteral("03-000102-001 Hrubá"));
            fixtures::clickAndTypeOver(flat, QStringLiteral("7"));
            fixtures::RoadWindow window;
            window.field = flat;
            window.command = namedChild<QPushButton>(d, "BtUse");
            window.shown = [&] { return QStringList{meno->currentText()}; };
            window.recorded = [&]() -> std::optional<QStringList> {
                if (entries().Count() == before)
                    return std::nullopt;
                const TDennik& e = *entries().Items(entries().Count() - 1);
                QStringList owners;
                for (int i = 0; i < model.NajomniciList.Count(); ++i) {
                    const Najomnik& o = *model.NajomniciList.Items(i);
                    if (o.id == e.najID && o.idPor == e.najIDpor)
                        owners << entrysplit::ownerLine(model.ypx.kod, o);
                }
                return owners;
            };
            const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
            ASSERT_TRUE(out.recorded.has_value());
            EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("03-000103-001 Malý")});
        });
        // The owner's payment went to the same owner.
        EXPECT_EQ(model.PlatbyList.Items(2)->platby.size(), std::size_t(int(road) + 1));
        EXPECT_TRUE(model.PlatbyList.Items(1)->platby.empty());
    }
}

TEST_P(EntryDialogs, ACorrectedEntryKeepsItsOwnDescription)
{
    const auto description = [&](int entry) {
        for (const TDennikStlpec& v : entries().Items(entry)->penazne)
            if (v.id == kPopis)
                return v.text;
        return QString();
    };
    ASSERT_NO_FATAL_FAILURE(open());
    // A cash income of the flat's first owner, posted to his account, with
    // the person's own description and no automatic one.
    withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-7"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha za marec, hotovosť"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("100"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoText")->isChecked());
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(ok->isEnabled()) << ok->toolTip().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 1);
    EXPECT_EQ(description(0), QStringLiteral("Záloha za marec, hotovosť"));
    ASSERT_EQ(model.PlatbyList.Items(0)->platby.size(), 1u);

    // Opened for correction: the text and the box as they were stored; a new
    // amount is written with the person's text.
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoText")->isChecked());
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Záloha za marec, hotovosť"));
        EXPECT_EQ(namedChild<QComboBox>(d, "cbType")->currentText(), QStringLiteral("Platba podľa predpisu"));
        EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
        retype(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("120"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Záloha za marec, hotovosť"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(entries().Count(), 1);
    EXPECT_EQ(description(0), QStringLiteral("Záloha za marec, hotovosť"));
    ASSERT_EQ(model.PlatbyList.Items(0)->platby.size(), 1u);
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(0)->platby[0].suma, 120.0);
    EXPECT_EQ(model.PlatbyList.Items(0)->platby[0].popis, QStringLiteral("Platba podľa predpisu"));
    expectAgree(0, 101);

    // An entry whose description is the automatic one opens with the box
    // ticked, and its text follows the owner and the purpose as before.
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        retype(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Kováč Platba podľa predpisu"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoText")->isChecked());
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Kováč Platba podľa predpisu"));
    });
}

TEST_P(EntryDialogs, DeletingAsksAndKeepsThePaymentWhenTheUserSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(open());
    withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-2"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("50"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 1);
    expectAgree(0, 101);
    // The payment changed on the owner's account meanwhile: the correction
    // warns that it cannot correct it there.
    model.PlatbyList.Items(0)->platby[0].suma = 55.0;
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        EXPECT_TRUE(namedChild<QWidget>(d, "panelMesg")->isVisible());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isEnabled());
        QTest::mouseClick(namedChild<QLabel>(d, "lbMesgClose"), Qt::LeftButton);
        // The panel folds away two pixels a step, each step laid out anew:
        // a slow build on a busy machine takes seconds for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return namedChild<QLabel>(d, "lbMesg")->isVisible(); }, 30000));
        EXPECT_FALSE(namedChild<QWidget>(d, "panelMesg")->isVisible());
    });
    model.PlatbyList.Items(0)->platby[0].suma = 50.0;
    // "No" to the first question: nothing happens.
    dialogs.answer(mesgo::kNo);
    selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(entries().Count(), 1);
    // "No" to the second: only the journal entry goes.
    dialogs.answer(mesgo::kYes).answer(mesgo::kNo);
    flag = 0;
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(entries().Count(), 0);
    EXPECT_DOUBLE_EQ(received(0), 50.0);
    EXPECT_EQ(flag, 0) << "no row was removed";
}

TEST_P(EntryDialogs, ExpensesAndInternalEntriesWithoutAnOwner)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // A bank expense to one column: OK waits for the billing group.
    withDialog([&] { clickGroup("BtSet1", 1); }, [&](TFAddDel& d) {
        auto* stlpce = namedChild<QComboBox>(d, "Stlpce");
        EXPECT_EQ(stlpce->currentIndex(), -1);
        EXPECT_FALSE(namedChild<QComboBox>(d, "CBfs")->isHidden());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isEnabled());
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-1"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Servis výťahu"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("250") + dp + QStringLiteral("4"));
        type(stlpce, QStringLiteral("Výť"));
        EXPECT_EQ(stlpce->currentText(), QStringLiteral("Výťah"));
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        EXPECT_FALSE(ok->isEnabled());
        type(namedChild<QComboBox>(d, "CBfs"), QStringLiteral("2"));
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 1);
    const TDennik& e = *entries().Items(0);
    ASSERT_EQ(e.vydavkyCount(), 1);
    EXPECT_EQ(e.vydavky[0].id, 2);
    EXPECT_EQ(e.vydavky[0].fs, 2);
    EXPECT_EQ(e.vydavky[0].ucet, 0);
    EXPECT_EQ(e.najID, 0u);
    EXPECT_EQ(flag, 0) << "no owner's account changed";

    // Corrected: the column and billing group come back, the amount changes in place.
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        EXPECT_EQ(namedChild<QComboBox>(d, "Stlpce")->currentText(), QStringLiteral("Výťah"));
        EXPECT_EQ(namedChild<QComboBox>(d, "CBfs")->currentText(), QStringLiteral("2"));
        EXPECT_EQ(namedChild<QLabel>(d, "Nadpis2")->text(), QStringLiteral("Výdavok (oprava údajov)"));
        retype(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("260"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 1);
    EXPECT_DOUBLE_EQ(entries().Items(0)->vydavky[0].suma, 260.0);

    // An entry of an account that was deleted gets its account anew.
    for (TDennikStlpec& v : entries().Items(0)->penazne)
        if (v.id == kBankaVydavok)
            v.ucet = 9;
    window->FillPrehlad();
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        auto* ucet = namedChild<QComboBox>(d, "cbUcet");
        EXPECT_EQ(ucet->currentIndex(), -1);
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        EXPECT_FALSE(ok->isEnabled());
        type(ucet, QStringLiteral("B"));
        EXPECT_EQ(ucet->currentIndex(), 0);
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(entries().Items(0)->penazne[4].ucet, 0);

    // A cash expense to the clearing item, kept open for a second one.
    withDialog([&] { clickGroup("BtSet2", 1); }, [&](TFAddDel& d) {
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-2"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Na účet"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("20"));
        type(namedChild<QComboBox>(d, "Stlpce"), QStringLiteral("Výd"));
        type(namedChild<QComboBox>(d, "CBfs"), QStringLiteral("1"));
        tick(namedChild<QCheckBox>(d, "cbClose"));
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(namedChild<QLabel>(d, "insertedText")->text(), QStringLiteral("V-2 - Na účet"));
        retype(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("V-3"));
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 3);
    EXPECT_EQ(entries().Items(2)->vydavkyCount(), 0);
    EXPECT_EQ(entries().Items(2)->penazne.back().id, kPriebeznaPrijem);

    // An internal income from the menu, and its voucher.
    withDialog([&] { namedChild<QAction>(*window, "Prjem3")->trigger(); }, [&](TFAddDel& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Interný doklad"));
        EXPECT_TRUE(namedChild<QComboBox>(d, "CBfs")->isHidden());
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("I-1"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Úroky"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("3"));
        type(namedChild<QComboBox>(d, "Stlpce"), QStringLiteral("Fond"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 4);
    EXPECT_EQ(entries().Items(3)->penazne[3].id, kInternyPrijem);
    EXPECT_EQ(entries().Items(3)->prijmy[0].id, 0);
    selectRow(3);
    QTest::mouseClick(namedChild<QLabel>(*window, "Label5"), Qt::LeftButton);
    auto* doklad = namedChild<QPushButton>(*window, "btDoklad");
    ASSERT_TRUE(doklad->isVisible());
    withDialog<TVydajPrijemPrintForm>([&] { QTest::mouseClick(doklad, Qt::LeftButton); },
                                      [&](TVydajPrijemPrintForm& f) {
                                          EXPECT_EQ(f.fType->text(), QStringLiteral("PRÍJMOVÝ"));
                                      });

    // An internal expense; deleting it asks once, no owner being involved.
    withDialog([&] { namedChild<QAction>(*window, "Vdavok3")->trigger(); }, [&](TFAddDel& d) {
        EXPECT_FALSE(namedChild<QCheckBox>(d, "CBAutoDel")->isChecked());
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("I-2"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Odpis"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("7"));
        type(namedChild<QComboBox>(d, "Stlpce"), QStringLiteral("K"));
        EXPECT_EQ(namedChild<QComboBox>(d, "Stlpce")->currentText(), QStringLiteral("Kúrenie"));
        EXPECT_FALSE(namedChild<QPushButton>(d, "BtUse")->isEnabled()) << "the billing group is not chosen yet";
        type(namedChild<QComboBox>(d, "CBfs"), QStringLiteral("1"));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 5);
    EXPECT_EQ(entries().Items(4)->penazne[4].id, kInternyVydavok);
    EXPECT_EQ(entries().Items(4)->vydavky[0].id, 1);
    dialogs.answer(mesgo::kYes);
    const std::size_t asked = dialogs.shown().size();
    selectRow(4);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(entries().Count(), 4);

    // Esc leaves a new entry unrecorded.
    withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("X"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(entries().Count(), 4);
}

TEST_P(EntryDialogs, TurnoverFillsTheEntryAndSplitsByTheFlatsOwner)
{
    ASSERT_NO_FATAL_FAILURE(open());
    withDialog([&] { clickGroup("BtSet1", 0); }, [&](TFAddDel& d) {
        EXPECT_TRUE(d.isIncome());
        ASSERT_NE(d.importPanelHost(), nullptr);
        d.setKeepOpen(true);
        // The bank's voucher number carries a letter the journal's file
        // cannot hold: the field shows it as the file will keep it.
        d.fillFromTurnover(QDate(2024, 3, 2), 10000, true, QStringLiteral("VS0103/Ø"), QStringLiteral("Záloha 3/24"), 3, 1);
        EXPECT_EQ(namedChild<QLineEdit>(d, "CisloDok")->text(), QStringLiteral("VS0103/?"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("100,00")));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        EXPECT_EQ(namedChild<QLabel>(d, "LRozuct")->text(), money(QStringLiteral("0,00 €")));
        bool recorded = false;
        QObject::connect(&d, &TFAddDel::entryRecorded, [&] { recorded = true; });
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
        EXPECT_TRUE(recorded);
        EXPECT_TRUE(d.isVisible());
        // A debit: no split, nothing written to an owner's account.
        d.fillFromTurnover(QDate(2024, 3, 3), -2550, false, QString(), QString(), -1, -1);
        EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), money(QStringLiteral("25,50")));
        EXPECT_EQ(namedChild<QLineEdit>(d, "CisloDok")->text(), QStringLiteral("VS0103/?"));
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isEnabled());
    });
    ASSERT_EQ(entries().Count(), 1);
    EXPECT_EQ(entries().Items(0)->najID, 101u);
    EXPECT_DOUBLE_EQ(entries().Items(0)->prijmy[0].suma, 60.0);
    for (const TDennikStlpec& v : entries().Items(0)->penazne) {
        if (v.id == kDoklad) {
            EXPECT_EQ(v.text, QStringLiteral("VS0103/?"));
        }
    }
    expectAgree(0, 101);
}

TEST_P(EntryDialogs, BankEntryWithoutAnAccountRefusesItself)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    withDialog([&] { clickGroup("BtSet1", 0); }, [&](TFAddDel& d) {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 3000));
    });
    EXPECT_EQ(entries().Count(), 0);
}

TEST_P(EntryDialogs, AnOwnersPaymentFromTheJournalIsCountedOnceTheFileIsSavedAndOpenedAgain)
{
    // Kováč is prescribed 89,81 € in March and pays it in cash through the
    // journal, the automatic description left cleared as it starts.
    model.PlatbyList.Items(0)->mesiace[2].predpis = 89.81;
    ASSERT_NO_FATAL_FAILURE(open());
    withDialog([&] { namedChild<QAction>(*window, "Prjem1")->trigger(); }, [&](TFAddDel& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Korunová pokladnica"));
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-9"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha marec"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("89,81"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        EXPECT_TRUE(namedChild<QCheckBox>(d, "cbAutoAktualOsUcet")->isChecked());
        EXPECT_FALSE(namedChild<QCheckBox>(d, "cbAutoText")->isChecked());
        auto* purpose = namedChild<QComboBox>(d, "cbType");
        EXPECT_TRUE(purpose->isEnabled());
        EXPECT_EQ(purpose->currentText(), QStringLiteral("Platba podľa predpisu"));
        EXPECT_EQ(namedChild<QLineEdit>(d, "Popis")->text(), QStringLiteral("Záloha marec")) << "the description stays typed";
        auto* ok = namedChild<QPushButton>(d, "BtUse");
        ASSERT_TRUE(ok->isEnabled()) << d.missingInput().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(namedChild<QPushButton>(*window, "ButtonStorno"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(flag, 1);

    // Saved as the program saves the association, and opened again.
    QByteArray bytes;
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(ravel::writeDataFile(file, model.bundle(), model.ypx));
    YpxModel current;
    RepairLog log;
    const ValueChecker checker;
    DataFileReadResult read = DataFileReader(datafile::kOpen, -1.0, current, log, checker).read(bytes);
    ASSERT_EQ(read.status, DataFileReadResult::Status::Ok) << read.damage.toStdString();
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    YpxModel& opened = *read.model;
    ASSERT_EQ(opened.PlatbyList.Items(0)->platby.size(), 1u);
    EXPECT_EQ(opened.PlatbyList.Items(0)->platby[0].popis, QStringLiteral("Platba podľa predpisu"));

    // The late-payment computation counts it: paid before the 15th, March
    // is no case; the same payment without its purpose would be one.
    TPoplatkyOmesk settings;
    settings.AddDefNastavenie(TDefOmesk{0, 15, 0.1, 0, 0});
    ypxclock::setFixed(QDateTime(QDate(2024, 3, 31), QTime(12, 0)));
    const auto cases = [&] {
        TOmeskList found;
        CalculatePenale(0, TObdobieDat{}, &opened.NajomniciList, opened.ypx, &opened.PlatbyList, &opened.PredpisyList,
                        &opened.VyuctovaniaList, found, &settings, opened.plText, opened.plText2);
        return found.Count();
    };
    EXPECT_EQ(cases(), 0);
    opened.PlatbyList.Items(0)->platby[0].popis.clear();
    EXPECT_EQ(cases(), 1);
}

TEST_P(EntryDialogs, EscClosesTheJournalAsItsCloseDoesAndNeverDropsAnEntryUnasked)
{
    ASSERT_NO_FATAL_FAILURE(open());
    withDialog([&] { clickGroup("BtSet2", 0); }, [&](TFAddDel& d) {
        type(namedChild<QLineEdit>(d, "CisloDok"), QStringLiteral("P-3"));
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Záloha"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("50"));
        type(namedChild<QLineEdit>(d, "ENumBytu"), QStringLiteral("3"));
        auto* meno = namedChild<QComboBox>(d, "CBMeno");
        ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 2; }, 3000));
        QTest::mouseClick(namedChild<QPushButton>(d, "BtUse"), Qt::LeftButton);
    });
    ASSERT_EQ(entries().Count(), 1);
    const QString journalFile = dir.filePath(QStringLiteral("dom.acc"));
    EXPECT_FALSE(QFile::exists(journalFile)) << "not saved yet";

    // The journal's folder is gone (a memory stick pulled out): Esc cannot
    // write the journal, says so and asks; "Zrušiť" keeps it open.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    window->activateWindow();
    dialogs.answer(mesgo::kOk).answer(mesgo::kCancel);
    const std::size_t told = dialogs.shown().size();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.shown().size(), told + 2);
    EXPECT_TRUE(dialogs.shown()[told].text.startsWith(QStringLiteral("Peňažný denník sa nepodarilo uložiť do súboru")));
    EXPECT_EQ(dialogs.shown()[told + 1].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(entries().Count(), 1);

    // Back again, Esc writes the journal and closes the window; the owner's
    // payment raised the flag by which the program offers to save.
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(flag, 1);
    QFile written(journalFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const journalformat::ReadResult read = journalformat::read(written.readAll(), {});
    ASSERT_EQ(read.status, journalformat::ReadResult::Status::Ok);
    EXPECT_EQ(read.journal.entries.Count(), 1);
}

// An entry typed and not recorded is asked about before the dialog closes
// ("Zatvoriť" clicked, Esc, the close box), Enter recording it: "Zrušiť"
// keeps it as typed, "Nie" lets it go, "Áno" records it as "Vložiť" does or
// tells what it still lacks and stays. An untouched entry closes unasked.
// What was recorded is read back from the journal's saved file.
TEST_P(EntryDialogs, ClosingAnEntryTypedAndNotRecordedAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QString question = QStringLiteral("Zmeny položky ešte neboli vložené do denníka (Vložiť). Vložiť ju pred "
                                            "zatvorením okna?");
    const auto expectAsked = [&](std::size_t index) {
        ASSERT_GT(dialogs.shown().size(), index);
        EXPECT_EQ(dialogs.shown()[index].caption, QStringLiteral("Korunová pokladnica"));
        EXPECT_EQ(dialogs.shown()[index].text, question);
        EXPECT_EQ(dialogs.shown()[index].enter, mesgo::DefaultAnswer::Yes);
    };
    const auto escape = [](TFAddDel& d) {
        auto* popis = namedChild<QLineEdit>(d, "Popis");
        popis->setFocus();
        QTest::keyClick(popis, Qt::Key_Escape);
    };
    // A cash expense to the lift's column, its billing group left out.
    const auto typeExpense = [&](TFAddDel& d, const QString& voucher) {
        type(namedChild<QLineEdit>(d, "CisloDok"), voucher);
        type(namedChild<QLineEdit>(d, "Popis"), QStringLiteral("Servis výťahu"));
        type(namedChild<QLineEdit>(d, "Suma"), QStringLiteral("250") + dp + QStringLiteral("4"));
        type(namedChild<QComboBox>(d, "Stlpce"), QStringLiteral("Výť"));
    };

    withDialog([&] { clickGroup("BtSet2", 1); }, [&](TFAddDel& d) {
        escape(d);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(dialogs.shown().empty());

    withDialog([&] { clickGroup("BtSet2", 1); }, [&](TFAddDel& d) {
        typeExpense(d, QStringLiteral("V-1"));
        type(namedChild<QComboBox>(d, "CBfs"), QStringLiteral("2"));
        auto* close = namedChild<QPushButton>(d, "BtStorno");
        const std::function<void()> roads[] = {[&] { QTest::mouseClick(close, Qt::LeftButton); },
                                               [&] { escape(d); }, [&] { d.close(); }};
        for (std::size_t road = 0; road < std::size(roads); ++road) {
            dialogs.answer(mesgo::kCancel);
            roads[road]();
            ASSERT_EQ(dialogs.shown().size(), road + 1);
            ASSERT_NO_FATAL_FAILURE(expectAsked(road));
            EXPECT_TRUE(d.isVisible()) << road;
            EXPECT_EQ(namedChild<QLineEdit>(d, "Suma")->text(), QStringLiteral("250") + dp + QStringLiteral("40"));
        }
        dialogs.answer(mesgo::kNo);
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 4u);
        ASSERT_NO_FATAL_FAILURE(expectAsked(3));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(entries().Count(), 0);

    withDialog([&] { clickGroup("BtSet2", 1); }, [&](TFAddDel& d) {
        typeExpense(d, QStringLiteral("V-2"));
        dialogs.answer(mesgo::kYes);
        QTest::mouseClick(namedChild<QPushButton>(d, "BtStorno"), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 6u);
        ASSERT_NO_FATAL_FAILURE(expectAsked(4));
        EXPECT_EQ(dialogs.shown()[5].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(dialogs.shown()[5].text, QStringLiteral("Vyberte fakturačnú skupinu (FS)."));
        EXPECT_TRUE(d.isVisible());
        type(namedChild<QComboBox>(d, "CBfs"), QStringLiteral("2"));
        dialogs.answer(mesgo::kYes);
        escape(d);
        ASSERT_EQ(dialogs.shown().size(), 7u);
        ASSERT_NO_FATAL_FAILURE(expectAsked(6));
        EXPECT_FALSE(d.isVisible());
    });

    // Opened for a correction and left untouched: closed unasked.
    withDialog([&] { editRow(0); }, [&](TFAddDel& d) {
        escape(d);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialogs.shown().size(), 7u);

    // The journal written as the window closes, and read back.
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    QFile written(dir.filePath(QStringLiteral("dom.acc")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const journalformat::ReadResult read = journalformat::read(written.readAll(), {});
    ASSERT_EQ(read.status, journalformat::ReadResult::Status::Ok);
    ASSERT_EQ(read.journal.entries.Count(), 1);
    const TDennik& e = *read.journal.entries.Items(0);
    EXPECT_EQ(e.penazne[1].text, QStringLiteral("V-2"));
    ASSERT_EQ(e.vydavkyCount(), 1);
    EXPECT_DOUBLE_EQ(e.vydavky[0].suma, 250.4);
    EXPECT_EQ(e.vydavky[0].fs, 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, EntryDialogs,
                         ::testing::Values(QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()),
                         [](const auto& info) { return info.param.language() == QLocale::C ? "C" : "Slovak"; });

} // namespace dennikid
