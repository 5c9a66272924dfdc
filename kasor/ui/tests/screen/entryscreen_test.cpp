// The entry dialog on a 1024 × 768 screen, opened over the program's
// maximised window as the journal opens it: as it opens, widened by a
// statement's turnovers, and widened again near the screen's right edge, it
// stays whole on the screen and cuts none of its texts, its "Zatvoriť", its
// owner box or the split's "Predpis" column. The online bank's accounts are
// drawn whole: names, numbers and every balance.
#include "kasor/ui/faddel.h"
#include "kasor/journalcontext.h"

#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/journalcontext.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/laidout.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/paintedtexts.h"
#include "testsupport/widgets/testscreen.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/timpplatba.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

QSize fixtures::testScreenSize()
{
    return {1024, 768};
}

namespace {

using fixtures::namedChild;

class EntryOnScreen : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2024, 4, 2), QTime(10, 30)));
        fixtures::addFlatOwner(model, 101, 1, 3, 1, 1, QStringLiteral("Ján"),
                               QStringLiteral("Kováč-Hornanská de Veľké Lúky"), fixtures::day(2020, 1, 1));
        Predpis& p = fixtures::addPrescription(
            model.PredpisyList, 101, 1, fixtures::day(2024, 1, 1),
            {fixtures::group(QStringLiteral("Zálohy"),
                             {fixtures::item(QStringLiteral("Fond prevádzky, údržby a opráv"), 0, 0, 1, 30.0),
                              fixtures::item(QStringLiteral("Kúrenie"), 0, 0, 1, 20.0)})});
        p.celkom = 50.0;
        model.ypx.rok = 2024;
        model.ypx.kod = 3;
        model.ypx.hlavnaMena = 1;
        model.ypx.fs = {1};
        model.ypx.masky = std::make_shared<TShortStringList>();
        model.ypx.masky->Add(QStringLiteral("000000vvbb"));
        model.ypx.maska = 0;
        model.ypx.priradenie = 0;
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.newJournal();
        c.DennikYpx = model.ypx;
        fixtures::bindJournalToAssociation(c, model, &flag);
        fixtures::addJournalColumns(c, {QStringLiteral("Fond prevádzky, údržby a opráv"), QStringLiteral("Kúrenie")});
        fixtures::addCurrentAccount(c);

        fixtures::StatementItem item;
        item.centy = 9999999;
        item.typ = 2;
        item.vs = QStringLiteral("0000000103");
        item.ss = QStringLiteral("0000000000");
        item.datum = QDate(2024, 3, 4);
        item.text = QStringLiteral("Kovac-Hornanska zaloha za marec a april");
        item.doklad = QStringLiteral("0000000000004");
        statement = dir.filePath(QStringLiteral("marec.gpc"));
        QFile file(statement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::statementFile(1, QDate(2024, 3, 1), QDate(2024, 3, 31), {item}));
    }
    void TearDown() override
    {
        ypxclock::reset();
        kasor::context().releaseJournal();
        DesktopLocaleTest::TearDown();
    }

    void importStatement(TFAddDel& d)
    {
        filedialogs::Scripted choice;
        choice.choose(statement);
        fixtures::pressKey(namedChild<QToolButton>(d, "BtAddFromFile"));
        fixtures::pressKey(namedChild<QLabel>(d, "Label11"), Qt::Key_Return);
    }

    // Whole on the screen, and no text cut, once it has laid itself out.
    void expectWhole(TFAddDel& d, const char* when)
    {
        const QRect screen = d.screen()->availableGeometry();
        EXPECT_TRUE(fixtures::waitUntilLaidOut(d, [&] { return screen.contains(d.frameGeometry()); }))
            << when << ": the dialog did not settle whole on the screen";
        const QRect frame = d.frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << when << ": " << frame.x() << "," << frame.y() << " " << frame.width()
                                            << "x" << frame.height();
        EXPECT_EQ(fixtures::clippedTexts(&d).join(QStringLiteral(" | ")).toStdString(), "") << when;
        for (const char* name : {"BtStorno", "BtUse", "CBMeno", "TabClen"}) {
            auto* w = namedChild<QWidget>(d, name);
            EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << when << ": " << name;
        }
        auto* table = namedChild<QTableWidget>(d, "TabClen");
        EXPECT_LE(table->columnViewportPosition(4) + table->columnWidth(4), table->viewport()->width())
            << when << ": the \"Predpis\" column";
    }

    QTemporaryDir dir;
    QString statement;
    YpxModel model;
    int32_t flag = 0;
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

TEST_P(EntryOnScreen, TheEntryDialogStaysWholeOnTheScreen)
{
    QWidget program;
    program.setWindowTitle(QStringLiteral("Ypx Menvor"));
    program.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));
    ASSERT_EQ(program.screen()->availableGeometry().size(), QSize(1024, 768));

    TFAddDel d(&program);
    d.setWindowTitle(QStringLiteral("Bankový účet"));
    d.setNadpis(QStringLiteral("Bankový účet"), QStringLiteral("Príjem"));
    d.setUcet(0, &kasor::context().PocZostatky);
    d.setTag(1);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    expectWhole(d, "opened");

    importStatement(d);
    ASSERT_EQ(namedChild<QLabel>(d, "Label34")->text(), QStringLiteral("1/1"));
    auto* meno = namedChild<QComboBox>(d, "CBMeno");
    ASSERT_TRUE(QTest::qWaitFor([&] { return meno->count() == 1; }, 3000));
    expectWhole(d, "with the turnovers");

    // Narrowed again to the least the controls need once the turnovers are
    // closed, and moved to the screen's right edge: the turnovers widen it
    // there, and it stays on the screen.
    QTest::mouseClick(namedChild<QLabel>(d, "Label32"), Qt::LeftButton);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d));
    d.resize(1, 1);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d, [&d] { return d.size() == d.minimumSize(); }))
        << d.width() << "x" << d.height();
    const int narrow = d.width();
    const QRect screen = d.screen()->availableGeometry();
    const QPoint atTheEdge(screen.right() + 1 - d.frameGeometry().width(), 30);
    d.move(atTheEdge);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d, [&] { return d.frameGeometry().topLeft() == atTheEdge; }));
    importStatement(d);
    expectWhole(d, "widened at the right edge");
    EXPECT_GT(d.width(), narrow);
}

namespace {

// The accounts as the banking library lists them: name, number, and the
// booked, available and minimum balances as the bank writes them.
QString twoAccounts(TProgSetup*, const std::atomic<bool>*)
{
    return QStringLiteral("Bežný účet SVB Žilina #000000-1234567890 @UZ: 12345.67 EUR DZ: 12000.00 EUR MZ: 0.00 EUR"
                          "&Fond opráv a údržby #000019-9876543210 @UZ: 1250210.00 EUR DZ: 1250210.00 EUR "
                          "MZ: 100.00 EUR");
}

QList<TImpPlatba> noTurnovers(TProgSetup*, TGetObratySetup*, int, QProgressBar*, int*)
{
    return {};
}

} // namespace

// Each account's name, number and balances are drawn whole inside their
// own part of the entry (the name in the grey quarter), nothing cut with
// "…", at the size the dialog takes for the list and at its least size;
// only a minimum balance gives way, whole, where the screen has no room.
TEST_P(EntryOnScreen, TheOnlineAccountsAreReadWhole)
{
    QWidget program;
    program.setWindowTitle(QStringLiteral("Ypx Menvor"));
    program.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program));

    kasor::TJournalContext& c = kasor::context();
    c.fnAktualStavUctu = &twoAccounts;
    c.fnGetObratList = &noTurnovers;
    TFAddDel d(&program);
    d.setWindowTitle(QStringLiteral("Bankový účet"));
    d.setNadpis(QStringLiteral("Bankový účet"), QStringLiteral("Príjem"));
    d.setUcet(0, &kasor::context().PocZostatky);
    d.setTag(1);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    fixtures::pressKey(namedChild<QToolButton>(d, "BtAddFromWeb"));
    auto* list = namedChild<QListWidget>(d, "CBAccount");
    ASSERT_EQ(list->count(), 2);
    expectWhole(d, "with the accounts");

    // Each balance as the program shows amounts: the desktop's separator.
    const auto shown = [](const char* balance) {
        return QString::fromLatin1(balance).replace(QLatin1Char('.'), QLocale().decimalPoint());
    };
    const QStringList figures = {QStringLiteral("Bežný účet SVB Žilina"), QStringLiteral("000000-1234567890"),
                                 shown("UZ: 12345.67 EUR"),           shown("DZ: 12000.00 EUR"),
                                 shown("MZ: 0.00 EUR"),               QStringLiteral("Fond opráv a údržby"),
                                 QStringLiteral("000019-9876543210"), shown("UZ: 1250210.00 EUR"),
                                 shown("DZ: 1250210.00 EUR"),         shown("MZ: 100.00 EUR")};
    const auto expectReadWhole = [&](const char* when) {
        QString drawn;
        for (int row = 0; row < list->count(); ++row) {
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.widget = list;
            option.rect = list->visualRect(list->model()->index(row, 0));
            EXPECT_LE(option.rect.right(), list->viewport()->rect().right()) << when << ": row " << row;
            fixtures::PaintedTexts painted(list->viewport()->size());
            {
                QPainter painter(&painted);
                list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
            }
            const int quarter = option.rect.left() + option.rect.width() / 4;
            for (const fixtures::PaintedText& t : painted.texts()) {
                const bool label = t.box.left() < quarter;
                const QRectF part = label ? QRectF(option.rect.left(), option.rect.top(), quarter - option.rect.left(),
                                                   option.rect.height())
                                          : QRectF(quarter, option.rect.top(), option.rect.right() + 1 - quarter,
                                                   option.rect.height());
                EXPECT_TRUE(part.contains(t.box))
                    << when << ": \"" << t.text.toStdString() << "\" leaves its part of row " << row;
                EXPECT_FALSE(t.text.contains(QChar(0x2026))) << when << ": \"" << t.text.toStdString() << "\"";
                EXPECT_GE(t.font.pixelSize(), 10) << when << ": \"" << t.text.toStdString() << "\"";
                drawn += t.text + QLatin1Char(' ');
            }
        }
        drawn = drawn.simplified();
        // A minimum balance may give way where the screen has no room for
        // it; every other figure is there.
        for (const QString& figure : figures)
            if (!figure.startsWith(QLatin1String("MZ:"))) {
                EXPECT_TRUE(drawn.contains(figure)) << when << ": " << figure.toStdString() << " in "
                                                    << drawn.toStdString();
            }
        EXPECT_TRUE(drawn.contains(shown("MZ: 0.00 EUR"))) << when << ": " << drawn.toStdString();
    };
    expectReadWhole("as the list opens");

    // At the dialog's least size the list keeps what its accounts need.
    d.resize(1, 1);
    ASSERT_TRUE(fixtures::waitUntilLaidOut(d, [&d] { return d.size() == d.minimumSize(); }));
    expectWhole(d, "at its least size");
    expectReadWhole("at its least size");
    c.fnAktualStavUctu = nullptr;
    c.fnGetObratList = nullptr;
}

YPX_IN_BOTH_LOCALES(EntryOnScreen);
