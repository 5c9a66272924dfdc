/*
 * Asks how a new prescription is to start and from which day, and keeps the answer to be read when
 * the dialog has ended. setPlatiOd presets the day; mode and platiOd give the result. BtUseClick
 * sets a mode of 1, 11 or 2 just before accepting, and each rejection puts it back to -1, which
 * matters because one dialog object serves many showings. The two main boxes act as alternatives
 * through choose, which also decides whether "Použiť" can be pressed.
 */
#include "ypx/prescriptions/windows/newpredpismenu.h"

#include "common/platform/fonts.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/datefield.h"
#include "ypx/app/mainformlink.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// WindowText is the colour a QLabel writes with. The palette is copied, changed and set back, so
// its other colours stay as they were.
QLabel* description(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
    return label;
}

} // namespace

// Without a parent of its own the dialog belongs to the main window, so it is placed over that
// window and deleted with it.
TnewPredpisMenu::TnewPredpisMenu(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow(), Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("newPredpisMenu"));
    setWindowTitle(QStringLiteral("Vytvorenie nového predpisu"));
    ownerDraw_ = new TOwnerDraw(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    Meno = new QLabel(QStringLiteral("Vytvorenie nového predpisu"), this);
    Meno->setObjectName(QStringLiteral("Meno"));
    Meno->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    layout->addWidget(Meno);

    CheckBox1 = new QCheckBox(QStringLiteral("Kópia vytvoreného predpisu záloh a poplatkov"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // One choice is ticked from the start, so "Použiť" works without a click on either box.
    CheckBox1->setChecked(true);
    Label1 = description(this, "Label1",
                         QStringLiteral("Zostanú zadefinované položky predpisu záloh, neprepojené položky s tabuľkou "
                                        "konštánt budú vynulované"));
    cb21 = new QCheckBox(QStringLiteral("Zrušiť prepojenia položiek predpisu, položky ostanú"), this);
    cb21->setObjectName(QStringLiteral("cb21"));
    CheckBox2 = new QCheckBox(QStringLiteral("Prázdny predpis záloh a poplatkov"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Label2 = description(this, "Label2",
                         QStringLiteral("Skupiny predpisu zostanú zadefinované, položky predpisu sa vymažú"));
    auto* choices = new QGridLayout;
    choices->setColumnMinimumWidth(0, 20);
    choices->addWidget(CheckBox1, 0, 0, 1, 2);
    choices->addWidget(Label1, 1, 1);
    choices->addWidget(cb21, 2, 1);
    choices->addWidget(CheckBox2, 3, 0, 1, 2);
    choices->addWidget(Label2, 4, 1);
    layout->addLayout(choices);

    auto* date = new QHBoxLayout;
    auto* label4 = new QLabel(QStringLiteral("Predpis platný od:"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    PlatiOd = new mesgo::TDateField(this);
    PlatiOd->setObjectName(QStringLiteral("PlatiOd"));
    PlatiOd->setKeepsDate(true);
    // The sample has one digit more than a full date, and 16 pixels are added, so a whole date
    // fits with room to spare.
    PlatiOd->setMinimumWidth(PlatiOd->fontMetrics().horizontalAdvance(QStringLiteral("30.12.20000")) + 16);
    date->addWidget(label4);
    date->addWidget(PlatiOd);
    date->addStretch();
    layout->addLayout(date);
    CheckBox3 = new QCheckBox(QStringLiteral("Nastaviť predpis všetkým vlastníkom"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtUse = new QPushButton(QStringLiteral("Použiť"), this);
    BtUse->setObjectName(QStringLiteral("BtUse"));
    BtClose = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    buttons->addWidget(BtUse);
    buttons->addWidget(BtClose);
    layout->addLayout(buttons);

    // A QLabel has no clicked signal. eventFilter sees the mouse events of these two labels
    // because of these calls.
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);
    // clicked does not fire on setChecked, so choose can clear the other box without starting that
    // box's handler.
    connect(CheckBox1, &QCheckBox::clicked, this, [this]() { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this]() { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this]() { CheckBox2Click(); });
    connect(BtUse, &QPushButton::clicked, this, [this]() { BtUseClick(); });
    connect(BtClose, &QPushButton::clicked, this, [this]() { BtCloseClick(); });
}

double TnewPredpisMenu::platiOd() const
{
    return PlatiOd->taken();
}

void TnewPredpisMenu::setPlatiOd(double datum)
{
    PlatiOd->setValue(tdate::wholeDay(datum));
}

void TnewPredpisMenu::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

// Reacts to the release of any mouse button. The event is passed on to the base class afterwards,
// so the label still gets it.
bool TnewPredpisMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a description acts as its box's click, leaving the box.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1)
            CheckBox1Click();
        else if (watched == Label2)
            CheckBox2Click();
    }
    return QDialog::eventFilter(watched, event);
}

// The box just clicked wins. With CheckBox1 ticked, a click on CheckBox2 leaves both on for a
// moment; box is 2, so the first test fails and the second clears CheckBox1. Unticking the last
// ticked box leaves none, and "Použiť" is disabled.
void TnewPredpisMenu::choose(int box)
{
    if (CheckBox1->isChecked() && box == 1)
        CheckBox2->setChecked(false);
    else if (CheckBox2->isChecked() && box == 2)
        CheckBox1->setChecked(false);
    BtUse->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
}

// cb21 refines the copy alone, so it is open with this choice and closed with the other. Its tick
// is kept while it is closed.
void TnewPredpisMenu::CheckBox1Click()
{
    choose(1);
    cb21->setEnabled(true);
}

void TnewPredpisMenu::CheckBox2Click()
{
    choose(2);
    cb21->setEnabled(false);
}

void TnewPredpisMenu::BtUseClick()
{
    // A day typed and not yet read is read first; a text that is no date
    // keeps the dialog open with its message.
    if (!PlatiOd->confirm())
        return;
    // cb21 counts only under CheckBox1: a copy gives 1, a copy with cb21 ticked gives 11, and an
    // empty prescription gives 2 whatever cb21 holds. With neither box ticked the dialog stays
    // open and the mode is unchanged.
    if (CheckBox1->isChecked())
        mode_ = cb21->isChecked() ? 11 : 1;
    else if (CheckBox2->isChecked())
        mode_ = 2;
    else
        return;
    accept();
}

// Goes through the override below, so the mode is reset here just as it is for Escape.
void TnewPredpisMenu::BtCloseClick()
{
    reject();
}

void TnewPredpisMenu::reject()
{
    // Closed in any way but "Použiť": no new prescription, whatever the
    // last showing chose.
    mode_ = -1;
    QDialog::reject();
}
