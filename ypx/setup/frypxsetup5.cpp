#include "ypx/setup/frypxsetup5.h"

#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "common/trace/dbglog.h"
#include "mesgo/numberfield.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace setupwidgets;

namespace {

constexpr int kTables = 4;

// The picture of one of the billing statement's four tables, as the page
// shows it: a heading band and the table's rows, each of its own height.
QPixmap tablePicture(int32_t tag)
{
    static const int kRows[kTables] = {4, 6, 3, 5};
    const int rows = kRows[std::size_t(tag) % kTables];
    const int rowHeight = 9;
    QPixmap picture(260, 16 + rows * rowHeight + 1);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.fillRect(0, 0, picture.width(), 15, QColor(209, 209, 209));
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(4, 0, picture.width() - 8, 15), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tabuľka %1").arg(tag + 1));
    p.setPen(QColor(160, 160, 160));
    for (int r = 0; r <= rows; ++r)
        p.drawLine(0, 15 + r * rowHeight, picture.width() - 1, 15 + r * rowHeight);
    for (int x : {0, 110, 160, 210, picture.width() - 1})
        p.drawLine(x, 15, x, 15 + rows * rowHeight);
    return picture;
}

} // namespace

TFrYPXSetup5::TFrYPXSetup5(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup51"));
    auto* layout = new QVBoxLayout(this);

    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("BtGroupHoriz"));
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* exclusive = new QButtonGroup(group);
    const QString captions[] = {QStringLiteral("Teplo na TUV, Texty"), QStringLiteral("Nastavenie tlače")};
    const QString hints[] = {QStringLiteral("Nastavenie textu komentárov platieb, Rozpočítanie tepla na TUV"),
                             QStringLiteral("Nastavenie poradia tlače tabuliek")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(captions[i], group);
        button->setObjectName(QStringLiteral("BtGroupHorizItems%1").arg(i));
        button->setToolTip(hints[i]);
        button->setCheckable(true);
        button->setMinimumWidth(120);
        exclusive->addButton(button, i);
        groupLayout->addWidget(button);
        tabButtons_[std::size_t(i)] = button;
    }
    groupLayout->addStretch();
    connect(exclusive, &QButtonGroup::idClicked, this, [this](int id) { SetTab(id + 1); });
    layout->addWidget(group);

    tabs_ = new QStackedWidget(this);
    layout->addWidget(tabs_, 1);

    // Tab 1: comments of the billing's payments, heat for hot water.
    auto* tab1 = new QWidget(tabs_);
    tab1->setObjectName(QStringLiteral("Tab1"));
    auto* grid = new QGridLayout(tab1);
    int r = 0;
    grid->addWidget(heading(QStringLiteral("Nastavenie textu komentárov platieb"), tab1), r++, 0, 1, 2);
    grid->addWidget(caption(QStringLiteral("Platby podľa vyúčtovania"), tab1), r++, 0, 1, 2);
    eUnivVText1_ = edit(QStringLiteral("EUnivVText1"), tab1);
    row(grid, r++, QStringLiteral("Univerzálny text preplatku aj nedoplatku"), eUnivVText1_);
    grid->addWidget(caption(QStringLiteral("Nedoplatok"), tab1), r++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        eNedopl_[std::size_t(i)] = edit(QStringLiteral("ENedoplText%1").arg(i + 1), tab1);
        row(grid, r++, QStringLiteral("Komentár %1").arg(i + 1), eNedopl_[std::size_t(i)]);
    }
    grid->addWidget(caption(QStringLiteral("Preplatok"), tab1), r++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        ePrepl_[std::size_t(i)] = edit(QStringLiteral("EPreplText%1").arg(i + 1), tab1);
        row(grid, r++, QStringLiteral("Komentár %1").arg(i + 1), ePrepl_[std::size_t(i)]);
    }
    showOnly(eUnivVText1_);
    for (QLineEdit* e : eNedopl_)
        showOnly(e);
    for (QLineEdit* e : ePrepl_)
        showOnly(e);
    grid->addWidget(heading(QStringLiteral("Rozpočítanie tepla na TUV"), tab1), r++, 0, 1, 2);
    cbUse_ = check(QStringLiteral("CBUse"), QStringLiteral("Použiť rozpočet podľa zákona č. 630/2005 "), tab1);
    showOnly(cbUse_);
    grid->addWidget(cbUse_, r++, 0, 1, 2);
    tuvBasic_ = numberField(QStringLiteral("TUVBasic"), QStringLiteral("Základná zložka [%]"),
                            setupvalues::kBaseShareLimits, tab1);
    tuvBasicLabel_ = caption(QStringLiteral("Základná zložka [%]"), tab1);
    grid->addWidget(tuvBasicLabel_, r, 0);
    grid->addWidget(tuvBasic_, r++, 1);
    tuvSpotrebaLabel_ = caption(QStringLiteral("Spotrebná zložka"), tab1);
    tuvSpotreba_ = caption(QString(), tab1, QStringLiteral("TUVSpotreba"));
    grid->addWidget(tuvSpotrebaLabel_, r, 0);
    grid->addWidget(tuvSpotreba_, r++, 1);
    useKorekciaTUV_ = check(QStringLiteral("useKorekciaTUV"),
                            QStringLiteral("Použiť pre výpočet spotrebu vody vrátane korekcie"), tab1);
    grid->addWidget(useKorekciaTUV_, r++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(r, 1);
    tabs_->addWidget(tab1);

    // Tab 2: the billing's tables in their print order, arrows between them.
    auto* tab2 = new QWidget(tabs_);
    tab2->setObjectName(QStringLiteral("Tab2"));
    auto* stack = new QVBoxLayout(tab2);
    stack->setSpacing(2);
    auto* head = new QLabel(tab2);
    head->setObjectName(QStringLiteral("Panel1"));
    head->setText(QStringLiteral("Poradie tabuliek vo vyúčtovaní"));
    head->setTextFormat(Qt::PlainText);
    stack->addWidget(head);
    for (int k = 0; k < kTables; ++k) {
        auto* image = new QLabel(tab2);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 2));
        image->setFrameShape(QFrame::Box);
        images_[std::size_t(k)] = image;
        stack->addWidget(image, 0, Qt::AlignLeft);
        if (k + 1 < kTables) {
            auto* arrow = new QToolButton(tab2);
            arrow->setObjectName(QStringLiteral("SpeedButton%1").arg(k + 1));
            arrow->setText(QStringLiteral("⇅"));
            // reads nothing typed: two tables' places exchanged
            connect(arrow, &QToolButton::clicked, this, [this, k]() {
                SwapTables(k);
                Q_EMIT changed();
            });
            stack->addWidget(arrow, 0, Qt::AlignHCenter);
        }
    }
    stack->addStretch();
    tabs_->addWidget(tab2);
    tabs_->addWidget(new QWidget(tabs_)); // no tab

    connect(cbUse_, &QCheckBox::toggled, this, [this]() { CBUseClick(); });
    reportChangesOf(this);
    for (int k = 0; k < kTables; ++k)
        showSlot(k, k);
    SetTab(1);
}

void TFrYPXSetup5::SetTab(int tab)
{
    dbgLog(QStringLiteral("YpxSetup"), QStringLiteral("SetTabVyuctovanieSetup"), "(TabIndex:%d)", tab);
    tabs_->setCurrentIndex(tab == 1 || tab == 2 ? tab - 1 : 2);
    for (int i = 0; i < 2; ++i)
        tabButtons_[std::size_t(i)]->setChecked(tab == i + 1);
}

void TFrYPXSetup5::CBUseClick()
{
    const bool on = cbUse_->isChecked();
    // A text the share cannot be switched off with: the field keeps the
    // share it last held, and that is what is stored. Switching the split
    // off says the share is not used now; the administrator who switches
    // it on again expects his share back, not 10 put in place of a text
    // that was no share, and "Použiť" refused for a greyed field he cannot
    // type into would send him to tick, correct and untick it again. The
    // text is named once, as leaving the field names it, before it goes.
    if (!on && tuvBasic_->isEnabled() && !tuvBasic_->holdsValue()) {
        if (tuvBasic_->isVisible())
            tuvBasic_->confirm();
        tuvBasic_->setValue(tuvBasic_->value());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{tuvBasic_, tuvBasicLabel_, tuvSpotreba_, tuvSpotrebaLabel_})
        w->setEnabled(on);
}

void TFrYPXSetup5::showSlot(int slot, int32_t tag)
{
    tags_[std::size_t(slot)] = tag;
    images_[std::size_t(slot)]->setPixmap(tablePicture(tag));
}

void TFrYPXSetup5::SwapTables(int upper)
{
    if (upper < 0 || upper + 1 >= kTables)
        return;
    const int32_t a = tags_[std::size_t(upper)];
    showSlot(upper, tags_[std::size_t(upper + 1)]);
    showSlot(upper + 1, a);
}

void TFrYPXSetup5::load(const TYpxSetupValues& v)
{
    eUnivVText1_->setText(v.platby[3]);
    for (int i = 0; i < 3; ++i) {
        eNedopl_[std::size_t(i)]->setText(v.platby[4 + i]);
        ePrepl_[std::size_t(i)]->setText(v.platby[7 + i]);
    }
    cbUse_->setChecked(v.zakon630);
    CBUseClick();
    useKorekciaTUV_->setChecked(v.korekciaTUV);
    bool ok = false;
    const int base = v.zakladnaZlozka.toInt(&ok); // outside the reader: the stored share as the page loads it
    // Taken as the field's value: the share it keeps when the split is
    // switched off over a text that is none.
    if (ok)
        tuvBasic_->setValue(base);
    else
        tuvBasic_->setText(v.zakladnaZlozka);
    tuvSpotreba_->setText(spotrebnaZlozkaText(ok ? base : 10));
    // A slot whose order entry names no table keeps what it shows.
    for (int k = 0; k < kTables; ++k) {
        const int32_t tag = v.poradieCasti[std::size_t(k)];
        if (tag >= 0 && tag < kTables)
            showSlot(k, tag);
    }
}

void TFrYPXSetup5::store(TYpxSetupValues& v) const
{
    v.platby[3] = eUnivVText1_->text();
    for (int i = 0; i < 3; ++i) {
        v.platby[4 + i] = eNedopl_[std::size_t(i)]->text();
        v.platby[7 + i] = ePrepl_[std::size_t(i)]->text();
    }
    v.zakon630 = cbUse_->isChecked();
    v.korekciaTUV = useKorekciaTUV_->isChecked();
    v.zakladnaZlozka = tuvBasic_->text();
    v.poradieCasti = tags_;
}

QList<mesgo::TTypedField*> TFrYPXSetup5::typedFields() const
{
    if (!tuvBasic_->isEnabled())
        return {};
    return {tuvBasic_};
}
