// How the main window's card keeps its proportions: the window's resize
// gives each panel its share of the room, and each panel scales its fonts,
// rows and columns to its own size. Heights and fonts grow with the window
// within caps, so the card stays readable on a large screen without growing
// without limit; widths follow the card's width.
#include "ypx/shell/mainform.h"

#include "ypx/shell/shellwidgets.h"
#include "ypx/shell/sidebar.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

// The card's design: 563 pixels wide and 399 high below its header.
constexpr double kCardWidth = 563.0;
constexpr double kCardHeight = 399.0;
constexpr int kSideBarWidth = 224;

int scaled(double design, double factor)
{
    return int(design * factor);
}

// Every label of the panel written with its design font size times the
// factor (labels without a design size keep theirs).
void scaleFonts(QWidget* panel, double factor)
{
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        const QVariant px = label->property("designPx");
        if (!px.isValid())
            continue;
        QFont font = label->font();
        font.setPixelSize(std::max(1, scaled(px.toInt(), factor)));
        label->setFont(font);
    }
}

QWidget* child(const QObject* window, const char* name)
{
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

// A panel of the owner's data: its fonts follow its height, and its values
// stand at 150 pixels of its design width.
void scaleDataPanel(QWidget* panel, double designWidth)
{
    const double r = (panel->height() - 18) / 100.0;
    const double f = std::min(r, 1.2);
    const double hf = std::min(panel->width() / designWidth, 1.2);
    scaleFonts(panel, std::max(f, 0.5));
    if (auto* grid = qobject_cast<QGridLayout*>(panel->layout()))
        grid->setColumnMinimumWidth(0, std::max(0, scaled(150, hf) - grid->contentsMargins().left()));
}

} // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && mesiac_ && watched == mesiac_->viewport())
        monthRowAtPress_ = mesiac_->currentRow();
    if (event->type() == QEvent::Resize) {
        const QString name = watched->objectName();
        if (name == QLatin1String("Panel2"))
            Panel2Resize();
        else if (name == QLatin1String("Panel3"))
            Panel3Resize();
        else if (name == QLatin1String("Panel4"))
            Panel4Resize();
        else if (name == QLatin1String("Box3"))
            Box3Resize();
        else if (name == QLatin1String("Panel7"))
            Panel7Resize();
        else if (name == QLatin1String("Panel8"))
            Panel8Resize();
        // Larger fonts may need a wider card: the window's minimum and the
        // side bar follow once the panels are laid out again.
        if (!relayoutPending_ && cardWidthNeeded() != cardWidthShown_) {
            relayoutPending_ = true;
            QTimer::singleShot(0, this, [this]() {
                relayoutPending_ = false;
                cardWidthShown_ = cardWidthNeeded();
                updateMinimumSize();
                FormResize();
            });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormResize()
{
    QWidget* central = centralWidget();
    const int width = central->width();
    // The side bar when the room right of the card's design width allows.
    const int room = width - (zoznamNaj_->width() + 1 + cardWidthNeeded());
    const bool fits = room >= kSideBarWidth;
    sideBar_->setVisible(fits);
    if (auto* more = findChild<TGroupButton*>(QStringLiteral("BtGrMore")))
        more->setVisible(!fits);
    int sideBar = fits ? kSideBarWidth : 0;
    const double h = double(width - zoznamNaj_->width() - 1 - (fits ? kSideBarWidth - 1 : 0)) / kCardWidth;
    // A wide window widens the side bar with the card while it still fits.
    if (fits && scaled(kSideBarWidth, h) <= room)
        sideBar = scaled(kSideBarWidth, h);
    if (fits)
        sideBar_->setFixedWidth(sideBar);

    // Heights: the panels grow with the card's height, the personal and flat
    // data and the persons by at most 1.3, the month view up to 241 pixels;
    // the bank balances take the rest.
    const int o = central->height() - child(this, "Panel5")->height();
    const double w = o / kCardHeight;
    const double v = w >= 1.3 ? 1.3 : w;
    const int data = std::max(1, scaled(118, v));
    const int persons = std::max(1, scaled(32, v));
    int month = scaled(205, w);
    if (month > 240)
        month = 241;
    for (const char* name : {"Panel2", "Panel3"})
        child(this, name)->setFixedHeight(data);
    child(this, "Panel4")->setFixedHeight(persons);
    child(this, "Box3")->setFixedHeight(std::max(1, month));
    // The "Editovať" strips only while the card has room for them.
    const bool strips = data + persons + month + 110 <= o;
    for (const char* name : {"PanelEdit1", "PanelEdit2", "PanelEdit3"})
        child(this, name)->setVisible(strips);
}

void TMainForm::Panel3Resize() { scaleDataPanel(child(this, "Panel3"), 255.0); }

void TMainForm::Panel2Resize() { scaleDataPanel(child(this, "Panel2"), 305.0); }

void TMainForm::Panel4Resize()
{
    QWidget* panel = child(this, "Panel4");
    // Two rows of half the panel's height; the months share the width in
    // proportion, the title column takes the rest.
    const int rowHeight = std::max(1, panel->height() / 2);
    tabOsob_->setFixedHeight(panel->height());
    tabOsob_->setRowHeight(0, rowHeight);
    tabOsob_->setRowHeight(1, panel->height() - rowHeight);
    const int column = scaled(35, panel->width() / 561.0);
    for (int c = 1; c <= 12; ++c)
        tabOsob_->setColumnWidth(c, column);
    tabOsob_->setColumnWidth(0, std::max(0, panel->width() - 12 * column - 1));
}

void TMainForm::Box3Resize()
{
    QWidget* box = child(this, "Box3");
    const double r = box->height() / 205.0;
    const double v = std::min(r, 1.3);
    // The month list's and the penalty panel's widths follow the box's
    // through their stretch factors (114 and 181 of 561).
    // The month list's twelve entries fill its height; the payment grid's
    // rows are as high, its heading one pixel higher.
    const int entry = std::max(1, (box->height() - 1) / 12);
    for (int m = 0; m < mesiac_->count(); ++m)
        mesiac_->item(m)->setSizeHint(QSize(mesiac_->width() - 4, entry));
    // The list starts at January whichever month is selected.
    mesiac_->scrollToTop();
    tabPlatby_->verticalHeader()->setDefaultSectionSize(entry);
    tabPlatby_->setRowHeight(0, entry + 1);
    for (int row = 1; row < tabPlatby_->rowCount(); ++row)
        tabPlatby_->setRowHeight(row, entry);
    QFont listFont = mesiac_->font();
    listFont.setPixelSize(std::max(1, scaled(11, v)));
    tabPlatby_->setFont(listFont);
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->parentWidget() != box)
            continue;
        const QVariant px = label->property("designPx");
        if (!px.isValid())
            continue;
        QFont font = label->font();
        font.setPixelSize(std::max(1, scaled(px.toInt(), v)));
        label->setFont(font);
    }
}

void TMainForm::Panel7Resize()
{
    // The month boxes grow with the panel, never below what they need.
    QWidget* panel = child(this, "Panel7");
    const int box = scaled(55, panel->width() / 260.0);
    for (QComboBox* months : {monthFrom_, monthTo_})
        months->setMaximumWidth(std::max(box, months->minimumSizeHint().width()));
}

void TMainForm::Panel8Resize()
{
    // The penalty sum takes 100 of the panel's 181 design pixels.
    QWidget* panel = child(this, "Panel8");
    if (QLabel* penalty = findChild<QLabel*>(QStringLiteral("PoplOmesk")))
        penalty->setMaximumWidth(std::max(penalty->minimumSizeHint().width(), scaled(100, panel->width() / 181.0)));
}
