// Print-outs whose totals are their rows, read back from printed PDF files:
// the account statement of an owner who moved out while his account went
// on receiving the advance, and its siblings over the same accounts (the
// payments overview list and its house sums, the payment sheet) and over a
// billed house (the billing statement's payments overview). The rows each
// print-out shows are summed here and set against the totals it prints,
// and the money on the accounts against what the print-outs hold of it.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "oplex/oplex.h"
#include "printout/accountstatement.h"
#include "printout/billingstatement.h"
#include "printout/paymentlist.h"
#include "printout/paymentsheet.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/printout/paymenthouse.h"
#include "testsupport/printout/pdftext.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using penvotest::Association;
using penvotest::d;
using penvotest::FixedToday;

namespace {

double totalsAmount(const QString& printed)
{
    bool ok = false;
    const double value = QString(printed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << printed.toStdString();
    return value;
}

// The first match of `pattern` over the lines; empty groups when none.
QRegularExpressionMatch totalsFind(const std::vector<pdftext::Line>& lines, const QString& pattern)
{
    const QRegularExpression re(pattern);
    for (const pdftext::Line& line : lines)
        if (const QRegularExpressionMatch m = re.match(line.text); m.hasMatch())
            return m;
    ADD_FAILURE() << "not printed: " << pattern.toStdString();
    return {};
}

const QString kTotalsAmount = QStringLiteral("(-?\\d+,\\d\\d)");

// What one print-out's rows add up to and the totals it prints for them.
struct PrintedSums {
    std::vector<std::pair<std::string, std::pair<double, double>>> pairs; // what: rows, total
    double heldOfAccounts = 0.0; // the accounts' money the print-out holds in its totals
};

// The money of the accounts' ordinary payment rows: every purpose, or all
// but the billing settlements.
double accountsMoney(const Association& a, bool withSettlements)
{
    double sum = 0.0;
    for (int i = 0; i < a.accounts.Count(); ++i)
        for (const PlatbaLine& row : a.accounts.Items(i)->platby)
            if (withSettlements || !IsVyuctText(row.popis, a.paymentTexts))
                sum += row.suma;
    return sum;
}

QString totalsPdf(const QString& name, const std::function<void(TPrintJob&)>& draw)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(printframe::printToPdf(file, draw));
    return file;
}

// The account statement of each owner in turn (summary only): the rows of
// its payment table against "Prijaté platby" (and the 13th payments after
// it) with the settlements of the right column. The statements together
// hold every payment row of the year.
PrintedSums statementSums(const Association& a)
{
    PrintedSums sums;
    const TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts};
    TSetPopl options;
    options.zhrnutie = true;
    for (int owner = 0; owner < a.owners.Count(); ++owner) {
        const pdftext::Document pdf = pdftext::read(totalsPdf(QStringLiteral("vypis%1").arg(owner), [&](TPrintJob& job) {
            drawAccountStatement(job, options, owner, owner + 1, {}, data);
        }));
        EXPECT_TRUE(pdf.loaded);
        const std::vector<pdftext::Line> lines = pdftext::lines(pdf);
        // A payment row: its number, its day, its amount (both half-years
        // may share a line).
        static const QRegularExpression row(QStringLiteral("\\d+\\. \\d\\d\\.\\d\\d\\.\\d{4} ") + kTotalsAmount);
        double rows = 0.0;
        for (const pdftext::Line& line : lines)
            for (auto it = row.globalMatch(line.text); it.hasNext();)
                rows += totalsAmount(it.next().captured(1));
        const QRegularExpressionMatch received = totalsFind(
            lines, QStringLiteral("Prijaté platby(?:/13-ta platba)? : ") + kTotalsAmount
                       + QStringLiteral(" Sk(?:/") + kTotalsAmount + QStringLiteral(")?"));
        const QRegularExpressionMatch settled =
            totalsFind(lines, QStringLiteral("(Úhrada nedoplatku|Vrátený preplatok) : ") + kTotalsAmount);
        const double settlement = totalsAmount(settled.captured(2)) * (settled.captured(1).startsWith(u'V') ? -1 : 1);
        const double total = totalsAmount(received.captured(1))
                             + (received.captured(2).isEmpty() ? 0.0 : totalsAmount(received.captured(2))) + settlement;
        sums.pairs.push_back({"statement of owner " + std::to_string(owner), {rows, total}});
        sums.heldOfAccounts += total;
        // The 13th payments are in the statement, not in the ordinary rows.
        for (const PlatbaLine& r : a.accounts.Items(owner)->platby13)
            sums.heldOfAccounts -= r.suma;
    }
    return sums;
}

// "Sumár platieb" for the whole year, every flat listed: each column's rows
// against the house's "Spolu:" line.
PrintedSums paymentListSums(const Association& a)
{
    PrintedSums sums;
    const TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts, &a.cases, &a.settings};
    TDelit options;
    options.billingArrears = true;
    const pdftext::Document pdf = pdftext::read(totalsPdf(QStringLiteral("sumar"), [&](TPrintJob& job) {
        drawPaymentList(job, options, {}, {}, data);
    }));
    EXPECT_TRUE(pdf.loaded);
    const std::vector<pdftext::Line> lines = pdftext::lines(pdf);
    // A flat's row: flat number, ID, name, then prescribed, paid, difference.
    static const QRegularExpression row(QStringLiteral("^\\d+ \\d+-\\d+ .*? ") + kTotalsAmount + QStringLiteral(" Sk ")
                                        + kTotalsAmount + QStringLiteral(" Sk ") + kTotalsAmount + QStringLiteral(" Sk"));
    double rows[3] = {0.0, 0.0, 0.0};
    int listed = 0;
    QRegularExpressionMatch house;
    static const QRegularExpression spolu(QStringLiteral("^Spolu: ") + kTotalsAmount + QStringLiteral(" Sk ")
                                          + kTotalsAmount + QStringLiteral(" Sk ") + kTotalsAmount);
    for (const pdftext::Line& line : lines) {
        if (const QRegularExpressionMatch m = row.match(line.text); m.hasMatch()) {
            ++listed;
            for (int k = 0; k < 3; ++k)
                rows[k] += totalsAmount(m.captured(k + 1));
        }
        // The house's line is the last "Spolu:".
        if (const QRegularExpressionMatch m = spolu.match(line.text); m.hasMatch())
            house = m;
    }
    EXPECT_EQ(listed, a.owners.Count());
    EXPECT_TRUE(house.hasMatch());
    const char* const columns[3] = {"Predpis", "Zaplatené", "Rozdiel"};
    for (int k = 0; k < 3; ++k)
        sums.pairs.push_back({std::string("house ") + columns[k], {rows[k], totalsAmount(house.captured(k + 1))}});
    // Settlements stand in the billing column, not among the payments.
    sums.heldOfAccounts = totalsAmount(house.captured(2));
    return sums;
}

// "Prehľad platieb": no totals; every amount it prints is one payment row.
PrintedSums paymentSheetSums(const Association& a)
{
    PrintedSums sums;
    const TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts};
    const pdftext::Document pdf = pdftext::read(totalsPdf(QStringLiteral("plachta"), [&](TPrintJob& job) {
        drawPaymentSheet(job, data);
    }));
    EXPECT_TRUE(pdf.loaded);
    static const QRegularExpression figure(QStringLiteral("^") + kTotalsAmount + QStringLiteral("$"));
    double printed = 0.0;
    for (const std::vector<pdftext::Word>& page : pdf.words)
        for (const pdftext::Word& w : page)
            if (const QRegularExpressionMatch m = figure.match(w.text); m.hasMatch())
                printed += totalsAmount(m.captured(1));
    sums.heldOfAccounts = printed;
    return sums;
}

} // namespace

namespace paymenthouse {

// Kollár moved out on 31 March; his account received 130,81 on the 10th of
// every month from January to November. By hand: eleven rows of 130,81 are
// 1438,91 received; prescribed are January to March, 3 x 130,81 = 392,43;
// 1438,91 - 392,43 = 1046,48 paid over the prescription; no billing of the
// year before, so the total is the same 1046,48 in his favour.
TEST(PrintedTotals, TheStatementOfAnOwnerWhoMovedOutCountsEveryRowItPrints)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house();
    const int kollar = addMovedOut(*a);
    const TAccountPrintData data{a->ypx, a->owners, a->accounts, a->billings, a->paymentTexts};
    TSetPopl options;
    options.zhrnutie = true;
    const pdftext::Document pdf = pdftext::read(totalsPdf(QStringLiteral("kollar"), [&](TPrintJob& job) {
        drawAccountStatement(job, options, kollar, kollar + 1, {}, data);
    }));
    ASSERT_TRUE(pdf.loaded);
    const std::vector<pdftext::Line> lines = pdftext::lines(pdf);
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("11\\. 10\\.11\\.2023 130,81 Sk")).hasMatch());
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("Platby spolu \\(Obdobie 01 - 03/2023\\)")).hasMatch());
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("Predpisané platby : 392,43 Sk")).hasMatch());
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("Prijaté platby : 1438,91 Sk")).hasMatch());
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("Preplatok na platbách : 1046,48 Sk")).hasMatch());
    EXPECT_TRUE(totalsFind(lines, QStringLiteral("Preplatok celkom : 1046,48 Sk")).hasMatch());

    // "Sumár platieb" holds the same money on his row.
    TDelit list;
    list.billingArrears = true;
    const TPaymentListRow row = paymentListRow(kollar, list, {}, data);
    EXPECT_DOUBLE_EQ(row.prescribed, 392.43);
    EXPECT_DOUBLE_EQ(row.paid, 1438.91);
    EXPECT_DOUBLE_EQ(row.difference, 1046.48);
}

// Every print-out over the accounts, the moved-out owner among them: its
// rows add up to its totals, and what its totals hold is the money on the
// accounts (the statements every row, the house's "Zaplatené" every row
// but the settlements, the sheet every row).
TEST(PrintedTotals, EveryPrintoutOverTheAccountsAddsUpToTheMoneyOnThem)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house();
    addMovedOut(*a);
    struct Printout {
        const char* name;
        std::function<PrintedSums(const Association&)> sums;
        bool withSettlements;
    };
    const Printout printouts[] = {
        {"Platby", statementSums, true},
        {"Sumár platieb", paymentListSums, false},
        {"Prehľad platieb", paymentSheetSums, true},
    };
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.name);
        const PrintedSums sums = p.sums(*a);
        for (const auto& [what, pair] : sums.pairs)
            EXPECT_NEAR(pair.first, pair.second, 0.005) << what;
        EXPECT_NEAR(sums.heldOfAccounts, accountsMoney(*a, p.withSettlements), 0.005);
    }
}

} // namespace paymenthouse

// The billing statement's payments overview: the twelve months' prescribed
// and paid amounts against "Predpísané platby:" and "Uhradené platby:",
// and "Rozdiel:" their difference, for every owner of a billed house.
TEST(PrintedTotals, TheBillingStatementsPaymentsOverviewAddsUp)
{
    const std::unique_ptr<YpxModel> model = fixtures::billingHouse({.owners = 3});
    const TStatementData data{*model, nullptr, NPrintSetup{false}};
    for (int owner = 0; owner < model->NajomniciList.Count(); ++owner) {
        SCOPED_TRACE(owner);
        const pdftext::Document pdf = pdftext::read(totalsPdf(QStringLiteral("vyuctovanie%1").arg(owner), [&](TPrintJob& job) {
            drawBillingStatements(job, owner, owner + 1, fixtures::billingHouseDate(), data);
        }));
        ASSERT_TRUE(pdf.loaded);
        const std::vector<pdftext::Line> lines = pdftext::lines(pdf);
        static const QRegularExpression month(
            QStringLiteral("(?:Január|Február|Marec|Apríl|Máj|Jún|Júl|August|September|Október|November|December) ")
            + kTotalsAmount + QStringLiteral(" € ") + kTotalsAmount + QStringLiteral(" €"));
        double prescribed = 0.0;
        double paid = 0.0;
        int months = 0;
        for (const pdftext::Line& line : lines)
            for (auto it = month.globalMatch(line.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                prescribed += totalsAmount(m.captured(1));
                paid += totalsAmount(m.captured(2));
                ++months;
            }
        EXPECT_EQ(months, 12);
        const double printedPrescribed =
            totalsAmount(totalsFind(lines, QStringLiteral("Predpísané platby: ") + kTotalsAmount).captured(1));
        const double printedPaid =
            totalsAmount(totalsFind(lines, QStringLiteral("Uhradené platby: ") + kTotalsAmount).captured(1));
        const double difference =
            totalsAmount(totalsFind(lines, QStringLiteral("Rozdiel: ") + kTotalsAmount).captured(1));
        EXPECT_NEAR(prescribed, printedPrescribed, 0.005);
        EXPECT_NEAR(paid, printedPaid, 0.005);
        EXPECT_NEAR(printedPaid - printedPrescribed, difference, 0.005);
        EXPECT_GT(paid, 0.0);
    }
}
