/*
 * Builds a white page of fixed Slovak text with two buttons and turns their clicks into the
 * signals createGroup and createConstants. The page holds no prescription data and carries out
 * neither command: that is left to whoever connects to the signals. Everything is made once in the
 * constructor, from top to bottom in one vertical layout.
 */
#include "ypx/prescriptions/windows/frpredpissprievodca.h"

#include "common/platform/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so the caller has nothing to delete. The object name is read as
// Latin-1, while the shown text may hold any letters.
QLabel* textLabel(QWidget* parent, const char* name, const QString& text, int pixels, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Without wrapping, the longest paragraph would set the smallest width of the whole page.
    label->setWordWrap(true);
    label->setFont(fonts::font(QStringLiteral("Tahoma"), pixels, bold));
    return label;
}

} // namespace

TFrPredpisSprievodca::TFrPredpisSprievodca(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPredpisSprievodca1"));
    // A child widget normally lets its parent's background through; with this Qt paints the Window
    // colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(textLabel(this, "Label1", QStringLiteral("Víta Vás sprievodca vytvorením nového predpisu"), 18, true));
    layout->addWidget(textLabel(this, "Label3",
                                QStringLiteral("Nepodarilo sa nájsť žiadny vytvorený predpis záloh a poplatkov.  Ak si "
                                               "želáte vytvoriť nový predpis záloh pokračujte podľa nasledujúceho "
                                               "postupu."),
                                13, false));
    layout->addSpacing(8);
    layout->addWidget(textLabel(this, "Label2", QStringLiteral("1. Vytvorenie skupiny položiek predpisu"), 14, true));
    layout->addWidget(textLabel(this, "Label4",
                                QStringLiteral("Predpis záloh musí obsahovať aspoň jednu skupinu položiek. Položky "
                                               "predpisu je možné pridávať až po jej vytvorení. Skupinu vytvoríte "
                                               "tlačidlom PRIDAŤ vedľa názvu skupiny alebo tlačidlom „Vytvoriť "
                                               "skupinu“."),
                                13, false));
    Button1 = new QPushButton(QStringLiteral("Vytvoriť skupinu"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // The stretch after the button keeps it at its natural width on the left; placed straight into
    // the vertical layout it would grow across the page. The second row does the same.
    auto* row1 = new QHBoxLayout;
    row1->addWidget(Button1);
    row1->addStretch();
    layout->addLayout(row1);
    layout->addSpacing(8);
    layout->addWidget(textLabel(this, "Label5", QStringLiteral("2. Vloženie položiek predpisu, vytvorenie konštánt"), 14, true));
    layout->addWidget(textLabel(this, "Label6",
                                QStringLiteral("Riadky predpisu pridáte tlačidlom „Pridať riadok“. Automatickú "
                                               "položku vytvoríte pravým tlačidlom myši v tabuľke predpisu a voľbou "
                                               "„Prepojenie s konštantami“. Konštanty vytvoríte tam alebo tlačidlom "
                                               "„Vytvoriť konštanty“."),
                                13, false));
    Button2 = new QPushButton(QStringLiteral("Vytvoriť konštanty"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* row2 = new QHBoxLayout;
    row2->addWidget(Button2);
    row2->addStretch();
    layout->addLayout(row2);
    // Takes the spare height, so the texts stay together at the top of a tall window.
    layout->addStretch();

    // reads nothing typed: told to the editor, which gives the command through its settling
    connect(Button1, &QPushButton::clicked, this, &TFrPredpisSprievodca::createGroup);
    // reads nothing typed: told to the editor, which gives the command through its settling
    connect(Button2, &QPushButton::clicked, this, &TFrPredpisSprievodca::createConstants);
}
