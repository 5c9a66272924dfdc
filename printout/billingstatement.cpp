#include "printout/billingstatement.h"

#include "printout/furniture.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/progresssteps.h"
#include "printout/statementwriter.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "mesgo/mesgo.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"


#include <algorithm>

namespace statement {

Geometry::Geometry(const TScale& scale)
    : s(scale), left(s.x(300)), top(s.y(50)), textWidth(s.x(4300)), footerTop(s.y(footerPlace(2).top)),
      lineStep(s.y(150)), bandRow(s.y(110)), rowStep(s.y(95)), payRowStep(s.y(80)), fontTitle(s.y(170)),
      fontSub(s.y(120)), fontNormal(s.y(90)), fontSmall(s.y(80)), fontPay(s.y(70)), fontSection(s.y(110)), barThick(s.y(10)),
      cellPad(s.x(20)), valueCol1(s.x(1100)), valueCol2(s.x(1700)), bandWidth(s.x(2200)), bandColHeat(s.x(20)),
      bandColHeatTuv(s.x(600)), bandColTuv(s.x(1140)), bandColSv(s.x(1700)), colName(s.x(200)),
      colUnit(s.x(1720)), colPriceRight(s.x(2420)), colQtyRight(s.x(2770)), colAdvRight(s.x(3280)),
      colCostRight(s.x(3770)), colDiffRight(s.x(4270)), recapIndent(s.x(80)), payPrescRight1(s.x(875)),
      payPaidRight1(s.x(1422)), houseQtyRight(s.x(1810)), payPrescRight2(s.x(2318)), payPaidRight2(s.x(2865)),
      payRuleStart(s.x(3800)), footerStep(s.y(footerPlace(2).lineStep)),
      footerFont(s.y(footerPlace(2).fontHeight))
{
}

Writer::Writer(TPrintJob& job, const TStatementData& data, double date, HouseFigures& house)
    : job_(job), c_(job.canvas()), data_(data), model_(data.model), ypx_(data.model.ypx), date_(date),
      g_(job.scale()), house_(house)
{
}

Writer::~Writer() = default;

void Writer::pageTop()
{
    TInfo info;
    info.scaleX = g_.s.sx;
    info.scaleY = g_.s.sy;
    info.x = g_.left;
    info.y = g_.top + g_.lineStep;
    const int y = PrintAdresa(0, info, &c_, ypx_);
    contentTop_ = y + g_.lineStep + 50; // device pixels, as the statement has always stood
    y_ = contentTop_;
    if (inTable_)
        t_ = tableHead(contentTop_);
}

bool Writer::fits(int endY) const
{
    // A page that holds only its address block takes any section.
    return y_ <= contentTop_ || (y_ < g_.bottom() && endY < g_.bottom());
}

void Writer::newPage()
{
    c_.setFontFace(kArial);
    job_.endPage();
    job_.ensurePage();
}

void Writer::tableRoom(int height)
{
    if (t_ + height > g_.bottom() && t_ > contentTop_)
        newPage();
}

void Writer::statement(int ownerIndex, const Predpis& billing)
{
    ownerIndex_ = ownerIndex;
    owner_ = model_.NajomniciList.Items(ownerIndex);
    account_ = ownerIndex < model_.PlatbyList.Count() ? model_.PlatbyList.Items(ownerIndex) : nullptr;
    billing_ = &billing;
    number_ = 0;
    inTable_ = false;

    const Najomnik* owner = owner_;
    const Geometry g = g_;
    const TFolo* footer = data_.footer;
    const double date = date_;
    // An owner's statement starts on a page of its own, sets everything it
    // draws with and reads nothing of the owners before it, so the preview
    // may skip the owners whose pages it has.
    const int pageBottom = job_.pageSize().height();
    const bool drawn = job_.startSkippableSection([owner, g, footer, date, pageBottom](TCanvas& fc,
                                                                                       const TPageEnd& end) {
        TPos pos;
        pos.left = g.left;
        pos.width = g.textWidth;
        pos.top = g.footerTop;
        pos.lineStep = g.footerStep;
        pos.bottom = pageBottom;
        TInfo info;
        info.scaleX = g.s.sx;
        info.scaleY = g.s.sy;
        info.x = g.left;
        info.y = g.top + g.lineStep;
        info.page = end.page;
        info.pageCount = end.pageCount;
        info.date = date;
        fc.setFont(TFontSpec{kArial, g.footerFont});
        PrintPata(2, *owner, pos, info, footer, &fc);
    });
    if (!drawn)
        return;
    job_.setPageStart([this] { pageTop(); });

    c_.setFont(TFontSpec{kArial, g_.fontNormal, true});
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    job_.ensurePage();

    costTable(header(y_));
    y_ = t_ + g_.rowStep;

    for (int k = 0; k < std::min(ypx_.pocetCasti, 4); ++k) {
        const int code = ypx_.poradieCasti[size_t(k)];
        if (code == 1 || code == 2 || code == 3 || (code == 0 && data_.setup.meterReadings))
            y_ = int(y_ + 0.5 * g_.fontNormal);
        switch (code) {
        case 0:
            if (data_.setup.meterReadings)
                meterReadings();
            break;
        case 1:
            payments();
            break;
        case 2:
            houseData();
            break;
        case 3:
            note();
            break;
        default:
            break;
        }
    }
    c_.setRegular();
    job_.setPageStart({});
}

} // namespace statement

namespace {

struct Range {
    int first = 0;
    int end = 0;
};

Range clamp(int first, int end, const YpxModel& model)
{
    return {std::max(first, 0), std::min(end, model.NajomniciList.Count())};
}

} // namespace

int drawBillingStatements(TPrintJob& job, int first, int end, double date, const TStatementData& data,
                          QProgressBar* progress)
{
    statement::HouseFigures house(data.model, date);
    return drawBillingStatements(job, first, end, date, data, house, progress);
}

int drawBillingStatements(TPrintJob& job, int first, int end, double date, const TStatementData& data,
                          statement::HouseFigures& house, QProgressBar* progress)
{
    const Range range = clamp(first, end, data.model);
    const std::vector<int>& billings = house.billingOfEachOwner();
    TProgressSteps steps(progress, range.end - range.first);
    statement::Writer writer(job, data, date, house);
    int drawn = 0;
    for (int i = range.first; i < range.end; ++i) {
        steps.step();
        const int k = i < int(billings.size()) ? billings[size_t(i)] : -1;
        if (k < 0)
            continue;
        writer.statement(i, *data.model.VyuctovaniaList.Items(k));
        ++drawn;
    }
    return drawn;
}

void PrintVyuct(QWidget* owner, int mode, int first, int end, double date, const TStatementData& data,
                QProgressBar* progress)
{
    const YpxModel& model = data.model;
    if (first < 0 || end < 0 || model.NajomniciList.Count() == 0) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Predpis nájomného nie je možné vytlačiť. Oznčte\nmeno nájomníka pre ktorého chcete "
                                 "predpis\nvytlačiť a voľbu zopakujte."),
                  mesgo::kNotice);
        return;
    }
    // Each owner of the range without a billing of the date is told, one
    // message each, and the others print. The messages come before the job:
    // the document is laid out again for the page counts and page by page
    // for the preview, and must not ask anything while it is. A range in
    // which no owner has a billing still gives its one blank page, as the
    // prescriptions of a range do.
    const Range range = clamp(first, end, model);
    // Kept for every run of the document: the preview lays it out again
    // from the owner of a page asked for.
    statement::HouseFigures house(model, date);
    const std::vector<int>& billings = house.billingOfEachOwner();
    for (int i = range.first; i < range.end; ++i)
        if (i >= int(billings.size()) || billings[size_t(i)] < 0)
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Vybratý vlastník nemá pre zadaný dátmum vypracovania žiadne vyúčtovanie."),
                      mesgo::kNotice);
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawBillingStatements(job, first, end, date, data, house, progress); },
        QStringLiteral("Vyúčtovanie"));
}

int PocetPageVyuct(int /*mode*/, int ownerIndex, double date, const TStatementData& data)
{
    const YpxModel& model = data.model;
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count()
        || RetVyuctIndex(ownerIndex, date, &model.NajomniciList, &model.VyuctovaniaList) < 0)
        return 1;
    const auto pages = printframe::layOut(
        [&](TPrintJob& job) { drawBillingStatements(job, ownerIndex, ownerIndex + 1, date, data); });
    return std::max(int(pages.size()), 1);
}
