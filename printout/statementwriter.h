#pragma once
// Inside the billing statement: the page geometry its sections share and
// the writer that walks one owner's statement down its pages. Each section
// lives in a file of its own (statementheader.cpp, statementcosts.cpp,
// statementclosing.cpp); billingstatement.cpp runs the owners.
#include "printout/housesheet.h"
#include "printout/statementhouse.h"
#include "printout/units.h"

#include <QColor>
#include <QString>

class Najomnik;
class Platba;
class Predpis;
class TCanvas;
class TPrintJob;
class TYpx;
class YpxModel;
struct PolozkaPredpisu;
struct TStatementData;

namespace statement {

using housesheet::kArial;
using housesheet::kGrey;
inline const QColor& kLightGrey = housesheet::kLight;

// What the cost column says for an item whose cost was not computed.
QString notComputedText();

// The statement's measures in device pixels, converted from 1/600 inch.
struct Geometry {
    explicit Geometry(const TScale& s);
    TScale s;
    int left, top, textWidth, footerTop, lineStep, bandRow, rowStep, payRowStep;
    int fontTitle, fontSub, fontNormal, fontSmall, fontPay, fontSection, barThick, cellPad;
    int valueCol1, valueCol2, bandWidth, bandColHeat, bandColHeatTuv, bandColTuv, bandColSv;
    int colName, colUnit, colPriceRight, colQtyRight, colAdvRight, colCostRight, colDiffRight, recapIndent;
    int payPrescRight1, payPaidRight1, houseQtyRight, payPrescRight2, payPaidRight2, payRuleStart;
    int footerStep, footerFont;
    // Nothing of the body may reach below it: the footer starts there.
    int bottom() const { return footerTop - 2 * cellPad; }
};

class Writer {
public:
    Writer(TPrintJob& job, const TStatementData& data, double date, HouseFigures& house);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // One owner's statement, from a new page.
    void statement(int ownerIndex, const Predpis& billing);

private:
    // statementheader.cpp
    int header(int y);
    void priceBand(int e);
    QString bandValue(const PolozkaPredpisu& item) const;
    // statementcosts.cpp
    void costTable(int barY);
    int tableHead(int l);
    void sectionHead(const QString& caption);
    void shadeDifference(int t, int bottom);
    void itemStart(const QString& name);
    void itemAmounts(double advances, double cost);
    void costRow(const PolozkaPredpisu& item);
    void waterBreakdown(const PolozkaPredpisu& item, int kind);
    void heatBreakdown(const PolozkaPredpisu& item);
    void subtotalLine();
    void summaryPass(int type, const QString& name, bool& headDrawn, const QString& caption);
    void referenceLines(const QString& text);
    void totals();
    // statementclosing.cpp
    void payments();
    void houseData();
    void meterReadings();
    void note();

    // The page: the address block at the top of every page, the footer of
    // the owner's pages, the room tests.
    void pageTop();
    bool fits(int endY) const;
    void newPage();
    // Room for a table line of `height` below t; a new page repeats the
    // table head.
    void tableRoom(int height);
    QString amount(double value) const;

    int houseMonths() { return house_.months(); }
    const QString& flatRange() { return house_.flatRange(); }
    int previousBillingOf(int ownerIndex) { return house_.previousBillingOf(ownerIndex); }
    int waterOf(int ownerIndex) { return house_.waterOf(ownerIndex); }

    TPrintJob& job_;
    TCanvas& c_;
    const TStatementData& data_;
    const YpxModel& model_;
    const TYpx& ypx_;
    double date_;
    Geometry g_;
    HouseFigures& house_;

    int ownerIndex_ = -1;
    const Najomnik* owner_ = nullptr;
    const Platba* account_ = nullptr;
    const Predpis* billing_ = nullptr;
    int y_ = 0;           // the current y of the closing sections
    int contentTop_ = 0;  // where the body of a page starts, below the address block
    int t_ = 0;           // the current line of the cost table
    int number_ = 0;      // running item number of the cost table
    bool inTable_ = false;
};

} // namespace statement
