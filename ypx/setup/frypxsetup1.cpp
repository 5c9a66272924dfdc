/*
 * Builds the settings page for the print-out titles and print options, and moves its values
 * between the controls and a TYpxSetupValues. The constructor makes the controls, load() fills
 * them and store() reads them back. Titles are handled by position: index i of titles_ matches
 * index i of nadpisy in both directions.
 */
#include "ypx/setup/frypxsetup1.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup1::TFrYPXSetup1(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup11"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Nastavenie nadpisov výstupných zostáv"), this));
    auto* grid = new QGridLayout;
    const char* names[] = {"TextPredpisName", "TextVyuctName", "TextPodnVyuct"};
    const char* captions[] = {"Predpis záloh a poplatkov", "Vyúčtovanie - nadpis", "Vyúčtovanie - podnadpis"};
    // The two arrays and titles_ run in parallel, so the index decides which title a field shows:
    // 0 is the prescription, 1 the billing title, 2 the billing subtitle. The captions go through
    // fromUtf8 because they hold accented letters.
    for (int i = 0; i < 3; ++i) {
        titles_[std::size_t(i)] = edit(QString::fromLatin1(names[i]), this);
        showOnly(titles_[std::size_t(i)]);
        row(grid, i, QString::fromUtf8(captions[i]), titles_[std::size_t(i)]);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    layout->addWidget(heading(QStringLiteral("Nastavenie tlače predpisov"), this));
    // The choice is loaded and stored as an item index, so reordering these captions would change
    // the meaning of values already stored.
    setPodr_ = new TRadioGroup(QStringLiteral("SetPodr"),
                               {QStringLiteral("Podrobný rozpis sumy položiek predpisu"),
                                QStringLiteral("Ak je JM rovné 1 netlačiť podrobnosti"),
                                QStringLiteral("Vždy len celkovú sumu")},
                               2, this);
    showOnly(setPodr_);
    layout->addWidget(setPodr_);

    layout->addWidget(heading(QStringLiteral("Nastavenie tlače, Vyúčtovanie - Ostatné položky"), this));
    ostatnePolSetup_ = new TRadioGroup(QStringLiteral("ostatnePolSetup"),
                                       {QStringLiteral("Tlačiť len celkovú sumu pre stále platby"),
                                        QStringLiteral("Podrobný rozpis položiek pre stále platby")},
                                       2, this);
    layout->addWidget(ostatnePolSetup_);
    layout->addStretch();
    // Comes last, as it is given only the page and not the single controls.
    reportChangesOf(this);
}

void TFrYPXSetup1::load(const TYpxSetupValues& v)
{
    for (int i = 0; i < 3; ++i)
        titles_[std::size_t(i)]->setText(v.nadpisy[std::size_t(i)]);
    setPodr_->setItemIndex(v.podrobnyRozpis);
    ostatnePolSetup_->setItemIndex(v.ostatnePolozky);
}

void TFrYPXSetup1::store(TYpxSetupValues& v) const
{
    for (int i = 0; i < 3; ++i)
        v.nadpisy[std::size_t(i)] = titles_[std::size_t(i)]->text();
    v.podrobnyRozpis = setPodr_->itemIndex();
    v.ostatnePolozky = ostatnePolSetup_->itemIndex();
}
