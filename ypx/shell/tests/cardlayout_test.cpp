// The owner card at two window sizes: the panels keep the design's
// proportions and grow with the window within their caps; the card's links
// and the about box.
#include "startedprogram.h"

#include "ypx/shell/aboutbox.h"
#include "common/platform/versiontext.h"

#include "ypx/owners/editosudaje.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/widgets/paintedtexts.h"
#include "common/ui/elidedlabel.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QWidget* panel(const StartedProgram& p, const char* name)
{
    return p.find<QWidget>(QString::fromLatin1(name));
}

int fontPx(const StartedProgram& p, const char* label)
{
    return p.find<QLabel>(QString::fromLatin1(label))->font().pixelSize();
}

void settle()
{
    for (int i = 0; i < 6; ++i)
        QApplication::processEvents();
}

// Receives the addresses the about box opens.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

TEST(CardLayout, PanelsKeepTheirProportionsAtTwoWindowSizes)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    struct Size {
        int width, height;
    };
    int dataFont[2] = {};
    int sideBar[2] = {};
    int box3[2] = {};
    int k = 0;
    for (const Size s : {Size{1024, 768}, Size{1600, 1000}}) {
        p.main()->resize(s.width, s.height);
        settle();
        const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height);
        QWidget* card = panel(p, "CardArea");
        // The header and the data panels split the card 305 : 258.
        const double split = double(panel(p, "Panel5")->width()) / card->width();
        EXPECT_NEAR(split, 305.0 / 563.0, 0.03) << at;
        EXPECT_NEAR(double(panel(p, "Panel2")->width()) / card->width(), 305.0 / 563.0, 0.03) << at;
        // Heights from the card's height: the data panels and the persons
        // by at most 1.3, the month view up to 241 pixels.
        const int o = card->height() - panel(p, "Panel5")->height();
        const double w = o / 399.0;
        const double v = w >= 1.3 ? 1.3 : w;
        EXPECT_EQ(panel(p, "Panel2")->height(), int(118 * v)) << at;
        EXPECT_EQ(panel(p, "Panel4")->height(), int(32 * v)) << at;
        const int expectedBox = int(205 * w) > 240 ? 241 : int(205 * w);
        EXPECT_EQ(panel(p, "Box3")->height(), expectedBox) << at;
        // The month list and the persons' columns follow the width.
        QWidget* box = panel(p, "Box3");
        EXPECT_NEAR(double(p.find<QListWidget>("Mesiac")->width()) / box->width(), 114.0 / 561.0, 0.03) << at;
        auto* persons = p.find<QTableWidget>("TabOsob");
        EXPECT_EQ(persons->columnWidth(5), int(35 * (panel(p, "Panel4")->width() / 561.0))) << at;
        EXPECT_TRUE(fixtures::clippedTexts(p.main()).isEmpty())
            << at << fixtures::clippedTexts(p.main()).join('\n').toStdString();
        dataFont[k] = fontPx(p, "CP");
        sideBar[k] = p.find<QWidget>("FrMainFormSideBar1")->isVisible() ? p.find<QWidget>("FrMainFormSideBar1")->width() : 0;
        box3[k] = box->height();
        ++k;
    }
    // The larger window shows larger panels, not the design's sizes.
    EXPECT_GE(dataFont[1], dataFont[0]);
    EXPECT_LE(dataFont[1], int(12 * 1.2));
    EXPECT_GT(sideBar[1], sideBar[0]);
    EXPECT_GE(box3[1], box3[0]);
}

TEST(CardLayout, AllTwelveMonthsStayInViewAtEverySize)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* months = p.find<QListWidget>("Mesiac");
    QWidget* bank = panel(p, "databankingBox");
    // The design size first, as the program starts, then larger and back.
    for (const QSize s : {QSize(800, 572), QSize(1600, 1000), QSize(1024, 768), QSize(800, 572)}) {
        p.main()->resize(s);
        settle();
        const std::string at = std::to_string(s.width()) + "x" + std::to_string(s.height());
        const QRect december = months->visualItemRect(months->item(11));
        EXPECT_LE(december.bottom(), months->viewport()->height()) << at;
        EXPECT_EQ(december.height(), months->visualItemRect(months->item(0)).height()) << at;
        // Nothing below the month view covers its last month.
        const int listBottom = months->mapTo(p.main(), QPoint(0, months->height())).y();
        EXPECT_LE(listBottom, bank->mapTo(p.main(), QPoint(0, 0)).y()) << at;
    }
}

TEST(CardLayout, TheEditLinksOpenTheEditorOnTheirPages)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    p.main()->resize(1600, 1000);
    settle();
    auto* editor = qobject_cast<TEditOsUdaje*>(p.program->window("EditOsUdaje"));
    ASSERT_NE(editor, nullptr);
    QList<int> pages;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        if (editor->isVisible()) {
            pages << editor->frame();
            editor->reject();
        }
    });
    watch.start();
    for (const char* strip : {"PanelEdit1", "PanelEdit2", "PanelEdit3"}) {
        QWidget* s = panel(p, strip);
        ASSERT_TRUE(s->isVisible()) << strip;
        QMetaObject::invokeMethod(s->findChild<QLabel*>(), "clicked");
    }
    EXPECT_EQ(pages, (QList<int>{6, 1, 1}));

    // A low window leaves no room for the strips.
    p.main()->resize(1024, 600);
    settle();
    EXPECT_FALSE(panel(p, "PanelEdit1")->isVisible());
}

TEST(CardLayout, TheWarningStopsBlinkingOnceTheDifferenceIsMadeGood)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(0);
    // The owner moved in on 10 April: July asks his 85, nothing paid.
    p.find<QListWidget>("Mesiac")->setCurrentRow(6);
    auto* timer = p.find<QTimer>("TimerPozor");
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(p.text("Rozdiel"), QStringLiteral("-85,00 €"));
    // July is paid up, but the year's part the owner lives in (April to
    // December, 9 x 85 asked, April and May paid) is still 510 short: that
    // difference blinks on.
    YpxModel& m = p.program->model();
    const int owner = m.najomnik.index;
    std::vector<PlatbaLine> rows = m.PlatbyList.Items(owner)->platby;
    rows.push_back({7, rows[0].datum, 85.0, m.plText[0]});
    m.PlatbyList.Items(owner)->setPlatby(rows);
    p.main()->ZobrazRec();
    EXPECT_EQ(p.text("Rozdiel"), QStringLiteral("0 €"));
    EXPECT_EQ(p.text("RRozdiel"), QStringLiteral("-510,00 €"));
    EXPECT_TRUE(timer->isActive());
    // The year paid up too: after the next redraw no difference is negative
    // and the timer stops at its tick.
    rows.push_back({8, rows[0].datum, 510.0, m.plText[0]});
    m.PlatbyList.Items(owner)->setPlatby(rows);
    p.main()->ZobrazRec();
    EXPECT_EQ(p.text("RRozdiel"), QStringLiteral("0 €"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
    for (const char* difference : {"Rozdiel", "RRozdiel"})
        EXPECT_EQ(p.find<QLabel>(difference)->palette().color(QPalette::WindowText), QColor(Qt::black)) << difference;
}

TEST(AboutBox, ShowsTheVersionAndOpensTheMailAddresses)
{
    StartedProgram p;
    auto* about = qobject_cast<TAboutBox*>(p.program->window("AboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "O programe");
    EXPECT_EQ(about->parentWidget(), p.main());
    MailCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    QTimer::singleShot(0, about, [about]() {
        for (const char* link : {"StaticText2", "StaticText1"})
            QMetaObject::invokeMethod(about->findChild<QLabel*>(link), "clicked");
        about->accept();
    });
    p.find<QAction>("OPrograme1")->trigger();
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(about->findChild<QLabel*>("Version")->text(), "Verzia " + versiontext::fullText());
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], "mailto:" + about->findChild<QLabel*>("StaticText2")->text());
    EXPECT_TRUE(fixtures::clippedTexts(about).isEmpty()) << fixtures::clippedTexts(about).join('\n').toStdString();
    // "e-mail:" stands a blank's width at least from the first address.
    const QLabel* mail = nullptr;
    for (const QLabel* label : about->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("e-mail:"))
            mail = label;
    ASSERT_NE(mail, nullptr);
    const QLabel* address = about->findChild<QLabel*>("StaticText2");
    EXPECT_GE(address->geometry().left() - mail->geometry().left() - mail->fontMetrics().horizontalAdvance(mail->text()),
              mail->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

#include "cardlayout_test.moc"

TEST(CardLayout, ALongSurnameIsShortenedAndTheWindowStaysOnTheScreen)
{
    // A screen 1,280 pixels wide; an owner whose surname runs to 110
    // characters is shown: the card shortens it, the whole name is its tool
    // tip, and the window keeps its width.
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    p.main()->resize(1280, 900);
    settle();
    const int least = p.main()->minimumWidth();
    ASSERT_LE(least, 1280);
    QString surname = QStringLiteral("Šťastný-Kováčová-Horváthová-Nagyová-Baloghová-Szabóová-Tóthová-Vargová-");
    while (surname.size() < 110)
        surname += QStringLiteral("Ľ");
    for (int i = 0; i < p.program->model().NajomniciList.Count(); ++i)
        p.program->model().NajomniciList.Items(i)->priezvisko = surname;
    for (int time = 0; time < 2; ++time) {
        p.main()->ZobrazRec();
        settle();
        EXPECT_EQ(p.main()->minimumWidth(), least) << time;
        EXPECT_EQ(p.main()->width(), 1280) << time;
    }
    auto* name = p.find<TElidedLabel>("MenoNaj");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->text().contains(surname));
    EXPECT_TRUE(name->isElided());
    EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(name->geometry().right(), p.main()->width());
    // Hovering shows the whole name.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(name, &help);
    EXPECT_EQ(QToolTip::text(), name->text());

    // The owner list shortens the name with "…" within its width.
    p.main()->fillOwnerList();
    auto* list = p.find<QListWidget>("ZoznamNaj");
    ASSERT_TRUE(list && list->count() > 0);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    option.rect = list->visualItemRect(list->item(0));
    option.widget = list;
    fixtures::PaintedTexts painted;
    {
        QPainter painter(&painted);
        list->itemDelegate()->paint(&painter, option, list->model()->index(0, 0));
    }
    bool shortened = false;
    for (const fixtures::PaintedText& text : painted.texts()) {
        EXPECT_LE(text.box.right(), option.rect.right() + 1.0) << text.text.toStdString();
        shortened = shortened || text.text.endsWith(QChar(0x2026));
    }
    EXPECT_TRUE(shortened);
}

TEST(CardLayout, TheAccountAndThePhoneNumbersAreShownWhole)
{
    // Figures are read whole or not at all: a long account number and long
    // phone numbers stand whole on the card, as the ID does, at the size
    // the window opens with and on a screen 1,280 pixels wide.
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    const struct {
        const char* label;
        QString value;
    } figures[] = {
        {"LUcet", QStringLiteral("SK31 1200 0000 1987 4263 7541/1100")},
        {"LTelPraca", QStringLiteral("+421 2 5678 9012 kl. 345")},
        {"LTelDomov", QStringLiteral("+421 2 1234 5678")},
        {"LTelMobil", QStringLiteral("+421 905 123 456 / +421 908 765 432")},
    };
    for (int i = 0; i < p.program->model().NajomniciList.Count(); ++i) {
        Najomnik& o = *p.program->model().NajomniciList.Items(i);
        o.banka.cisloUctu = QStringLiteral("SK31 1200 0000 1987 4263 7541");
        o.banka.kodBanky = QStringLiteral("1100");
        o.telPraca = figures[1].value;
        o.telDomov = figures[2].value;
        o.telMobil = figures[3].value;
    }
    for (const QSize size : {p.main()->size(), QSize(1280, 900)}) {
        p.main()->resize(size);
        p.main()->ZobrazRec();
        settle();
        for (const auto& f : figures) {
            auto* label = p.find<QLabel>(QString::fromLatin1(f.label));
            ASSERT_TRUE(label) << f.label;
            EXPECT_EQ(label->text(), f.value) << f.label;
            EXPECT_FALSE(dynamic_cast<TElidedLabel*>(label)) << f.label;
            EXPECT_GE(label->width(), label->sizeHint().width()) << f.label << ' ' << size.width();
        }
    }
}
