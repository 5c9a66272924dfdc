// The summary of advance items, 2,000 pages of it, printed to PDF through
// the print-out frame (layout, recorded pages, replay), against a bare
// QPainter loop that draws the same texts (and the same shading and rules)
// at the same places on the same PDF device. The frame should stay within
// 1.5 times the bare loop. The layout alone is timed as well.
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "printout/fontmetrics.h"
#include "printout/printframe.h"
#include "printout/sumarzaloh.h"
#include "testsupport/printout/samplehouse.h"

#include <QApplication>
#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 2000;

struct House {
    House()
    {
        ypx = samplehouse::association();
        // Five rounds of items fill a page.
        items = samplehouse::advanceSummary(kPages * 5);
        data = TSumarZaloh{QStringLiteral("1.1.2024 - 31.12.2024"), &items, &ypx, &owners, TSumy{0, 1.0}};
    }
    TYpx ypx;
    TPredpis items;
    NajomnikList owners;
    TSumarZaloh data;
};

const House& house()
{
    static const House h;
    return h;
}

void setUp(QPdfWriter& writer)
{
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(25.4 / 6, 25.4 / 6, 25.4 / 6, 25.4 / 6), QPageLayout::Millimeter));
}

void BM_FramePdf(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        setUp(writer);
        // The frame's own road into a device, as printToPdf takes it.
        pages = printframe::drawOn(writer, [](TPrintJob& job) { drawSumarZaloh(job, house().data); });
        benchmark::DoNotOptimize(out.data().size());
    }
    state.counters["pages"] = pages;
}

// The same pages drawn with nothing but QPainter: every text, in its font
// at its place, and the same shading and rules, taken from one layout done
// before the timing.
void BM_BareQPainterPdf(benchmark::State& state)
{
    const std::vector<TRecordedPage> pages =
        printframe::layOut([](TPrintJob& job) { drawSumarZaloh(job, house().data); }, 600, 600);
    struct Op {
        TRecordedOp::Kind kind;
        QFont font;
        QPoint at;
        QRect area;
        QColor color;
        QString text;
    };
    std::vector<std::vector<Op>> drawn;
    for (const TRecordedPage& page : pages) {
        std::vector<Op> ops;
        for (const TRecordedOp& op : page.ops) {
            if (op.kind == TRecordedOp::Text)
                ops.push_back(Op{op.kind, printfonts::qfont(op.font),
                                 QPoint(op.x, op.y + printfonts::metrics(op.font).ascent()), {}, op.pen.color, op.text});
            else if (op.kind == TRecordedOp::Line)
                ops.push_back(Op{op.kind, {}, {}, QRect(QPoint(op.x, op.y), QPoint(op.x2, op.y2)), op.pen.color, {}});
            else
                ops.push_back(Op{op.kind, {}, {}, QRect(QPoint(op.x, op.y), QPoint(op.x2 - 1, op.y2 - 1)),
                                 op.brush.color, {}});
        }
        drawn.push_back(std::move(ops));
    }
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        setUp(writer);
        QPainter painter(&writer);
        for (size_t p = 0; p < drawn.size(); ++p) {
            if (p > 0)
                writer.newPage();
            for (const Op& op : drawn[p]) {
                switch (op.kind) {
                case TRecordedOp::Text:
                    painter.setFont(op.font);
                    painter.setPen(op.color);
                    painter.drawText(op.at, op.text);
                    break;
                case TRecordedOp::Line:
                    painter.setPen(op.color);
                    painter.drawLine(op.area.topLeft(), op.area.bottomRight());
                    break;
                case TRecordedOp::Rectangle:
                    painter.setPen(op.color);
                    painter.drawRect(op.area.adjusted(0, 0, -1, -1));
                    break;
                case TRecordedOp::Fill:
                    painter.fillRect(op.area, op.color);
                    break;
                }
            }
        }
        painter.end();
        benchmark::DoNotOptimize(out.data().size());
    }
    state.counters["pages"] = double(pages.size());
}

void BM_FrameLayoutOnly(benchmark::State& state)
{
    size_t pages = 0;
    for (auto _ : state)
        pages = printframe::layOut([](TPrintJob& job) { drawSumarZaloh(job, house().data); }, 600, 600).size();
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK(BM_FrameLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FramePdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareQPainterPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
