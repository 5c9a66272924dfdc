// The result window's "Platby" view as a reader sees it: every month's
// payments and prescription are drawn whole inside the part of the grid that
// shows, with no scroll bar to hide the last block, at the window's opening
// size and at 1024 x 768, with and without the second currency, under the
// Slovak and the C locale. The window is rendered onto a device that records
// each text with the part of the window it may show in.
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/wizardmode.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A year of a flat whose owner paid a whole year's advances at once in
// March and had an overpayment of the previous year returned in May: the
// widest figures a month holds, a five-digit sum and a negative one.
const double kPaid[12] = {89.83, 1089.83, 12345.67, 0.0, -1089.83, 189.8, 89.83, 89.83, 289.83, 89.83, 89.83, 1089.83};
const double kPrescribed[12] = {89.83, 89.83, 89.83,  89.83,  1089.83, 89.83,
                                89.83, 89.83, 189.83, 189.83, 189.83,  1089.83};

class PaymentsView : public fixtures::DesktopLocaleTest {
protected:
    PaymentsView() : main((build(model), model)) {}

    static void build(YpxModel& model)
    {
        housebilling::build(model);
        for (const auto& billing : model.VyuctovaniaList)
            for (int m = 0; m < 12; ++m)
                billing->mesiace[std::size_t(m)] = {kPaid[m], kPrescribed[m]};
    }

    // The texts of the window as it is drawn now, with what would cut them.
    static std::vector<fixtures::PaintedText> drawn(QWidget& window)
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        fixtures::PaintedTexts painted(window.size());
        window.render(&painted);
        return painted.texts();
    }

    YpxModel model;
    fixtures::FakeMainForm main;
};

} // namespace

TEST_P(PaymentsView, EveryMonthsFiguresShowWholeAtBothSizesAndInBothCurrencies)
{
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, tdate::format(housebilling::billingDate())});
    const QSize opening = window.size();
    QStringList figures;
    for (int m = 0; m < 12; ++m)
        figures << numfmt::formatFloat(QStringLiteral("0.00"), kPaid[m])
                << numfmt::formatFloat(QStringLiteral("0.00"), kPrescribed[m]);
    for (const bool dual : {false, true}) {
        model.ypx.dualne = dual;
        model.ypx.kurz = 30.126;
        // The size it opens at on the test's screen and on a screen 768
        // pixels high, and the whole of such a screen.
        for (const QSize size : {opening, QSize(760, 672), QSize(1024, 768)}) {
            const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                   (dual ? " with the second currency" : "");
            window.resize(size);
            window.show();
            window.ShowView(2);
            auto* grid = window.findChild<QTableWidget*>(QStringLiteral("TabPrehlad"));
            ASSERT_TRUE(grid);
            // What the view draws (the billing grid below it scrolls by rows).
            const QWidget* view = window.findChild<QWidget*>(QStringLiteral("FrVyuctForm21"));
            ASSERT_TRUE(view);
            const QRect viewArea(view->mapTo(&window, QPoint(0, 0)), view->size());
            std::vector<fixtures::PaintedText> texts;
            for (const fixtures::PaintedText& t : drawn(window))
                if (viewArea.contains(t.box.center().toPoint()))
                    texts.push_back(t);
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << at;
            EXPECT_EQ(fixtures::describe(fixtures::cutTexts(texts)).toStdString(), std::string()) << at;
            // Each figure of the twelve months is drawn, within the grid.
            const QRect shown(grid->viewport()->mapTo(&window, QPoint(0, 0)), grid->viewport()->size());
            QStringList inGrid;
            for (const fixtures::PaintedText& t : texts)
                if (shown.contains(t.box.center().toPoint()))
                    inGrid << t.text;
            for (const QString& figure : figures)
                EXPECT_TRUE(inGrid.contains(figure)) << at << ": " << figure.toStdString() << " not in "
                                                     << inGrid.join(QLatin1Char('|')).toStdString();
            for (const char* heading : {"Mesiac", "Platby", "Predpis"})
                EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                        [heading](const fixtures::PaintedText& t) {
                                            return t.text == QString::fromUtf8(heading);
                                        }),
                          3)
                    << at << ": " << heading;
            window.hide();
        }
    }
}

YPX_IN_BOTH_LOCALES(PaymentsView);
