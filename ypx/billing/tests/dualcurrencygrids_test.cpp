// The billing grids with the second currency switched on, as a reader sees
// them: every figure the result window and the house overview draw stands
// inside its own cell and clear of every other, the second-currency lines
// included, and the unit labels are whole. Drawn through the windows' own
// delegates on a device that records where each text goes, under the Slovak
// and the C locale.
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/statdomu.h"
#include "ypx/billing/wizardmode.h"
#include "common/time/tdatetime.h"
#include "common/text/numfmt.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct DrawnCell {
    QRect cell;
    std::vector<fixtures::PaintedText> texts;
};

// Every cell of the grid drawn by its delegate, row by row.
std::vector<std::vector<DrawnCell>> drawGrid(QTableWidget* grid)
{
    std::vector<std::vector<DrawnCell>> rows;
    fixtures::PaintedTexts device(QSize(2000, 4000));
    for (int r = 0; r < grid->rowCount(); ++r) {
        std::vector<DrawnCell> row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QModelIndex index = grid->model()->index(r, c);
            QStyleOptionViewItem option;
            option.initFrom(grid->viewport());
            option.rect = QRect(grid->columnViewportPosition(c), grid->rowViewportPosition(r), grid->columnWidth(c),
                                grid->rowHeight(r));
            option.widget = grid;
            {
                QPainter painter(&device);
                grid->itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            row.push_back({option.rect, device.take()});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString describe(const fixtures::PaintedText& text)
{
    const QRectF b = text.box;
    return QStringLiteral("\"%1\" at %2,%3 %4×%5")
        .arg(text.text)
        .arg(b.left())
        .arg(b.top())
        .arg(b.width())
        .arg(b.height());
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// Each text of an item row inside its cell; no two texts of a row on top of
// each other. A group row's name runs over the row, inside the row.
void expectFiguresInTheirCells(QTableWidget* grid, int minimumTexts)
{
    int texts = 0;
    const auto rows = drawGrid(grid);
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool group = grid->item(int(r), 0) && grid->item(int(r), 0)->text() == QStringLiteral("N");
        const QRect rowRect = rows[r].front().cell.united(rows[r].back().cell);
        std::vector<const fixtures::PaintedText*> inRow;
        for (const DrawnCell& cell : rows[r]) {
            const QRectF room = QRectF(group ? rowRect : cell.cell).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (const fixtures::PaintedText& text : cell.texts) {
                if (text.text.trimmed().isEmpty())
                    continue;
                ++texts;
                EXPECT_TRUE(room.contains(text.box))
                    << "row " << r << ": " << describe(text).toStdString() << " outside its cell "
                    << describe(cell.cell).toStdString();
                inRow.push_back(&text);
            }
        }
        for (size_t a = 0; a < inRow.size(); ++a)
            for (size_t b = a + 1; b < inRow.size(); ++b) {
                const QRectF common = inRow[a]->box.intersected(inRow[b]->box);
                EXPECT_FALSE(common.width() > 0.5 && common.height() > 0.5)
                    << "row " << r << ": " << describe(*inRow[a]).toStdString() << " over "
                    << describe(*inRow[b]).toStdString();
            }
    }
    EXPECT_GE(texts, minimumTexts);
}

// The texts drawn in one cell.
QStringList cellTexts(QTableWidget* grid, int row, int column)
{
    QStringList out;
    const auto rows = drawGrid(grid);
    for (const fixtures::PaintedText& text : rows[size_t(row)][size_t(column)].texts)
        out << text.text;
    return out;
}

// No text of the window cut, once its layouts have placed everything.
void expectNothingCut(QWidget& window)
{
    if (QTest::qWaitFor([&window] { return fixtures::clippedTexts(&window).isEmpty(); }, 1000))
        return;
    EXPECT_EQ(fixtures::clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), std::string());
}

class DualCurrencyGrids : public fixtures::DesktopLocaleTest {
protected:
    // The house is built before the main window's stand-in lists its owners.
    DualCurrencyGrids() : main((build(model), model)) {}

    static void build(YpxModel& model)
    {
        housebilling::build(model);
        model.ypx.hlavnaMena = 1;
        model.ypx.dualne = true;
        model.ypx.kurz = 30.126;
        // A repair of 7 961,50 € per flat: 239 850,00 Sk each, the figures
        // the koruna lines ran over each other with.
        for (const auto& billing : model.VyuctovaniaList)
            for (Group& group : billing->skupiny)
                for (PolozkaPredpisu& item : group.polozky)
                    if (item.nazov == QStringLiteral("Oprava strechy")) {
                        item.suma = 0.0;
                        item.naklady = 7961.5;
                    }
    }

    YpxModel model;
    fixtures::FakeMainForm main;
};

} // namespace

TEST_P(DualCurrencyGrids, TheResultWindowsFiguresStayInTheirCells)
{
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, tdate::format(housebilling::billingDate())});
    window.show();
    QTableWidget* grid = window.tabVyuct();
    ASSERT_GT(grid->rowCount(), 5);
    // Two lines to every amount row: the rows are as high as the second
    // currency needs.
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_EQ(grid->rowHeight(r), 29) << r;
    // The price column follows the association's currency.
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), QStringLiteral("€/MJ"));
    expectFiguresInTheirCells(grid, 20);

    // An amount row shows the euro figure and the koruna one below it.
    int amountRow = -1;
    for (int r = 0; r < grid->rowCount() && amountRow < 0; ++r)
        if (grid->item(r, 6) && !grid->item(r, 6)->text().isEmpty())
            amountRow = r;
    ASSERT_GE(amountRow, 0);
    const QStringList costs = cellTexts(grid, amountRow, 6);
    ASSERT_EQ(costs.size(), 2) << costs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(costs[0].endsWith(QStringLiteral(" €")));
    EXPECT_TRUE(costs[1].endsWith(QStringLiteral(" Sk")));
    EXPECT_TRUE(costs[1].contains(QLocale().decimalPoint())) << costs[1].toStdString();

    // Without the second currency the rows take their single height again.
    window.hide();
    model.ypx.dualne = false;
    window.show();
    EXPECT_EQ(grid->rowHeight(1), 20);
    expectFiguresInTheirCells(grid, 20);
}

TEST_P(DualCurrencyGrids, TheHouseOverviewsFiguresStayInTheirCells)
{
    TStatDomu window(main);
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("TabVyuct"));
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->rowCount(), 5);
    EXPECT_EQ(grid->rowHeight(1), 29);
    expectFiguresInTheirCells(grid, 30);
    expectNothingCut(window);

    // The other mode and back: the totals still fit the window.
    window.hide();
    window.prepare(TStatDomu::Mode::Period);
    window.show();
    window.hide();
    window.prepare(TStatDomu::Mode::Billing);
    window.show();
    expectNothingCut(window);
}

// The house overview's difference column ("Rozdiel", on its dark-red
// heading) shows its figures bare, two decimals without the currency, while
// the advances and the costs beside it carry theirs; with both currencies
// the grey line under each figure names the other currency. Every figure is
// drawn whole, in one text, inside its cell.
TEST_P(DualCurrencyGrids, TheDifferenceColumnShowsBareFiguresBesideTheAmountsWithTheirCurrency)
{
    for (const bool dual : {false, true}) {
        SCOPED_TRACE(dual ? "both currencies" : "one currency");
        model.ypx.dualne = dual;
        TStatDomu window(main);
        window.prepare(TStatDomu::Mode::Billing);
        window.show();
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("TabVyuct"));
        ASSERT_TRUE(grid);
        const auto rows = drawGrid(grid);
        int figures = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem* marker = grid->item(r, 0);
            const QTableWidgetItem* difference = grid->item(r, 7);
            if (!marker || marker->text() == QStringLiteral("N") || !difference || difference->text().isEmpty())
                continue;
            QStringList drawn;
            for (const fixtures::PaintedText& text : rows[size_t(r)][7].texts)
                drawn << text.text;
            ASSERT_FALSE(drawn.isEmpty()) << "row " << r;
            const QString figure = numfmt::formatFloat(QStringLiteral("##0.00"), difference->text().toDouble());
            EXPECT_EQ(drawn.first(), figure) << "row " << r << ": " << drawn.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(drawn.size(), dual ? 2 : 1) << drawn.join(QLatin1Char('|')).toStdString();
            if (dual && drawn.size() == 2) {
                EXPECT_TRUE(drawn[1].endsWith(QStringLiteral(" Sk"))) << drawn[1].toStdString();
            }
            for (const int amount : {5, 6}) {
                const auto& texts = rows[size_t(r)][size_t(amount)].texts;
                ASSERT_FALSE(texts.empty()) << "row " << r << " column " << amount;
                EXPECT_TRUE(texts.front().text.endsWith(QStringLiteral(" €"))) << texts.front().text.toStdString();
            }
            ++figures;
        }
        EXPECT_GE(figures, 5);
        expectFiguresInTheirCells(grid, 30);
        window.hide();
    }
}

YPX_IN_BOTH_LOCALES(DualCurrencyGrids);
