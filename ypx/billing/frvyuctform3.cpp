/*
 * Lays out a grid comparing the owner's figures with the whole house's, then the radiator count
 * and a nested grid of persons for months 1 to 12. The values are left to be filled in elsewhere,
 * through labels told apart by their names.
 */
#include "ypx/billing/frvyuctform3.h"

#include "ypx/billing/resultlabels.h"

#include <QGridLayout>
#include <QLabel>

TFrVyuctForm3::TFrVyuctForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctForm31"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vlastník"), this), 0, 1, Qt::AlignRight);
    layout->addWidget(new QLabel(QStringLiteral("Celý dom"), this), 0, 2, Qt::AlignRight);
    const struct {
        const char* caption;
        const char* own;
        const char* house;
    } rows[] = {{"Osobomesiace", "OsmByt", "LOsmDomu"},
                {"Plocha - UP", "UP", "LUPdomu"},
                {"Plocha CP", "CP", "LCPdomu"},
                {"Plocha Vykur.", "PlochaVykur", "PlochaVykurDom"},
                {"Plocha Nevyk.", "PlochaNevyk", "PlochaNevykDom"}};
    // Row 0 holds the column headings. The five table rows take 1 to 5, the radiators 6, the
    // months 7, and the empty row 8 takes the spare height.
    int r = 1;
    for (const auto& row : rows) {
        resultlabels::addPair(layout, r, QString::fromUtf8(row.caption), QString::fromLatin1(row.own));
        layout->addWidget(resultlabels::value(QString::fromLatin1(row.house), this), r, 2);
        ++r;
    }
    resultlabels::addPair(layout, r++, QStringLiteral("Počet radiátorov :"), QStringLiteral("NumRadiator"));
    auto* months = new QGridLayout;
    months->addWidget(new QLabel(QStringLiteral("Mesiac:"), this), 0, 0);
    months->addWidget(new QLabel(QStringLiteral("Počet OS:"), this), 1, 0);
    // The month number is also the column, as column 0 holds the captions; the names run from
    // NOsob1 to NOsob12.
    for (int m = 1; m <= 12; ++m) {
        months->addWidget(new QLabel(QString::number(m), this), 0, m, Qt::AlignCenter);
        months->addWidget(resultlabels::value(QStringLiteral("NOsob") + QString::number(m), this, Qt::AlignHCenter), 1,
                          m);
    }
    layout->addLayout(months, r++, 0, 1, 3);
    layout->setRowStretch(r, 1);
    layout->setColumnStretch(3, 1);
}
