/*
 * Builds a form of text fields, two check boxes and a list, and copies their contents to and from
 * TYpxSetupValues. The constructor lays the widgets out in one grid with a running row counter;
 * load then fills them and store reads them back. The six entries of titles_ share their positions
 * with castiNadpisy, so the order of creation decides which title is stored where.
 */
#include "ypx/setup/frypxsetup3.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace setupwidgets;

TFrYPXSetup3::TFrYPXSetup3(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup31"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int r = 0;
    // A heading spans both grid columns and takes a row of its own; r is captured by reference, so
    // headings and fields stay in sequence.
    auto section = [&](const QString& text) { grid->addWidget(heading(text, this), r++, 0, 1, 2); };
    auto line = [&](const char* name, const char* text) {
        // Object names are plain ASCII, while the captions hold Slovak letters and need UTF-8
        // decoding.
        QLineEdit* e = edit(QString::fromLatin1(name), this);
        showOnly(e);
        row(grid, r++, QString::fromUtf8(text), e);
        return e;
    };
    section(QStringLiteral("Nadpisy skupín vyúčtovania"));
    titles_[0] = line("TextZalohove", "Časť - zálohové platby");
    titles_[1] = line("TextFond", "Časť - fond opráv");
    titles_[2] = line("TextOstatne", "Časť - ostatné platby");
    titles_[3] = line("TextMimoriadne", "Časť - mimoriadne náklady");
    section(QStringLiteral("Ostatné platby - Nadpisy skupín"));
    titles_[4] = line("TextSkupYPX", "Skupina YPX (Činnosť spoločenstva)");
    titles_[5] = line("TextSkupS", "Skupina S (Stále platby)");
    section(QStringLiteral("Možnosti skupín YPX,S"));
    cbPoradie_ = check(QStringLiteral("CBPoradie"),
                       QStringLiteral("Tlačiť čísla použitých položiek predpisu pre výpočet celkových nákladov skupiny"),
                       this);
    grid->addWidget(cbPoradie_, r++, 0, 1, 2);
    cbSkupina_ = check(QStringLiteral("CBSkupina"),
                       QStringLiteral("Tlačiť pred číslami použitých položiek predpisu označenie skupiny"), this);
    grid->addWidget(cbSkupina_, r++, 0, 1, 2);
    textList_ = combo(QStringLiteral("TextList"),
                      {QStringLiteral("Automatický text"), QStringLiteral("Názov skupiny podľa predpisu")}, this);
    // Placed without a caption in column 1, under the text fields.
    grid->addWidget(textList_, r++, 1);
    section(QStringLiteral("Poplatky z omeškania"));
    eTextPenale_ = line("ETextPenale", "Text tlačových zostáv");
    section(QStringLiteral("Vyúčtovanie nákladov na VODU"));
    textSV_ = line("TextSV", "Nadpis tabuľky pre studenú vodu");
    textTV_ = line("TextTV", "Nadpis tabuľky pre teplú vodu");
    // The element type is spelled out because check boxes and a combo box share no deducible
    // pointer type. The text fields already went through showOnly in line.
    for (QWidget* w : std::initializer_list<QWidget*>{cbPoradie_, cbSkupina_, textList_})
        showOnly(w);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    // Called last, when the widgets whose edits are to be reported exist.
    reportChangesOf(this);
}

void TFrYPXSetup3::load(const TYpxSetupValues& v)
{
    for (std::size_t i = 0; i < titles_.size(); ++i)
        titles_[i]->setText(v.castiNadpisy[i]);
    eTextPenale_->setText(v.textPenale);
    textSV_->setText(v.textSV);
    textTV_->setText(v.textTV);
    cbPoradie_->setChecked(v.tlacCisla);
    cbSkupina_->setChecked(v.tlacSkupinu);
    // An index outside the list selects nothing: with two entries 0 and 1 are kept, while 2
    // becomes -1, which store would then write back.
    textList_->setCurrentIndex(v.textList >= 0 && v.textList < textList_->count() ? v.textList : -1);
}

void TFrYPXSetup3::store(TYpxSetupValues& v) const
{
    for (std::size_t i = 0; i < titles_.size(); ++i)
        v.castiNadpisy[i] = titles_[i]->text();
    v.textPenale = eTextPenale_->text();
    v.textSV = textSV_->text();
    v.textTV = textTV_->text();
    v.tlacCisla = cbPoradie_->isChecked();
    v.tlacSkupinu = cbSkupina_->isChecked();
    v.textList = textList_->currentIndex();
}
