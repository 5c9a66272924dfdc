/*
 * Lays out three group boxes of captions and value labels, two stacked on the left and one on the
 * right. No amounts are set here and no pointers to the labels are kept, so the name given to each
 * label, such as LZalPl, is what tells it apart. Changing a name therefore affects code that looks
 * the label up by it.
 */
#include "ypx/billing/frvyuctform1.h"

#include "ypx/billing/resultlabels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TFrVyuctForm1::TFrVyuctForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrVyuctForm11"));
    auto* layout = new QGridLayout(this);
    auto* payments = new QGroupBox(QStringLiteral("Sumár pladieb"), this);
    auto* p = new QGridLayout(payments);
    resultlabels::addPair(p, 0, QStringLiteral("Zaplatené spolu:"), QStringLiteral("LZalPl"));
    resultlabels::addPair(p, 1, QStringLiteral("Predpisy spolu:"), QStringLiteral("LPredPl"));
    layout->addWidget(payments, 0, 0);
    auto* items = new QGroupBox(QStringLiteral("Položky predpisu"), this);
    auto* i = new QGridLayout(items);
    resultlabels::addPair(i, 0, QStringLiteral("Zálohy spolu:"), QStringLiteral("LZaloha"));
    resultlabels::addPair(i, 1, QStringLiteral("Náklady spolu:"), QStringLiteral("LNaklady"));
    layout->addWidget(items, 1, 0);
    auto* last = new QGroupBox(this);
    auto* l = new QGridLayout(last);
    // The box has no title of its own; this label spans both columns in its place.
    QLabel* heading = resultlabels::value(QStringLiteral("LVRokLast"), last, Qt::AlignLeft);
    l->addWidget(heading, 0, 0, 1, 2);
    QLabel* year = resultlabels::value(QStringLiteral("LRokLast"), last, Qt::AlignLeft);
    l->addWidget(year, 1, 0);
    l->addWidget(resultlabels::value(QStringLiteral("LLastVyuct"), last), 1, 1);
    resultlabels::addPair(l, 2, QStringLiteral("Vyrovnanie :"), QStringLiteral("LPlLastVyuct"));
    resultlabels::addPair(l, 3, QStringLiteral("Poplatky z omeškania:"), QStringLiteral("LPenale"));
    QLabel* caption = resultlabels::value(QStringLiteral("LPreplNedopl"), last, Qt::AlignLeft);
    l->addWidget(caption, 4, 0);
    QLabel* result = resultlabels::value(QStringLiteral("LVyuct"), last);
    // The font is a copy, so it has to be set back to take effect.
    QFont f = result->font();
    f.setBold(true);
    result->setFont(f);
    l->addWidget(result, 4, 1);
    // Column 1, from row 0 down over two rows, beside both left boxes.
    layout->addWidget(last, 0, 1, 2, 1);
    layout->setRowStretch(2, 1);
}
