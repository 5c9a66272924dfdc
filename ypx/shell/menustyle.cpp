#include "ypx/shell/menustyle.h"

#include "common/ui/menuimages.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/ownermenuitem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>

namespace {

const char* const kWidened[] = {
    "Uložiť ako ...", "Import údajov vyúčtovania", "Import spotreby", "Studená voda", "Teplá voda",
    "Import výpisu platieb z banky", "VÚB a.s. [OFFLINE]", "Tatrabanka a.s. [OFFLINE]",
    "Prima banka a.s. [OFFLINE]", "ČSOB a.s. [OFFLINE]", "UniCredit Bank Slovakia [OFFLINE]",
    "Export celej databázy (nové obdobie)", "Vzhľad stránky ...", "Vložiť inak ...", "Zoradiť zoznam",
    "Zoradiť vzostupne", "Karta vlastníka", "Editovať údaje", "Spoluvlastník/Spolubývajúci",
    "Prihlásenie/Odhlásenie vlastníka", "Ročný prehľad predpisov", "Vymazať platbu", "Prehľad  účtu",
    "Poplatky z omeškania", "Sumár záloh", "Vyúčtovanie", "Sprievodca vyúčtovaním", "Peňažný denník",
    "Slovenská sporiteľna", "Vyúčtovanie bytu", "Hromadný odpis stavu", "Denník meračov",
    "Vyúčtovanie spotreby", "Byty", "Dom", "Celkom za dom", "Parametre spoločenstva",
    "Nápoveda pre Ypx Menvora", "&Zmena názvu spoločenstva", "Otvorenie súboru spoločenstva",
    "DEXIA banka a.s. [OFFLINE]", "Zapísať &platbu", "Opraviť platbu",
};

} // namespace

TMenuStyle::TMenuStyle(TOwnerDraw* ownerDraw, std::function<bool()> gradient)
    : ownerDraw_(ownerDraw), gradient_(std::move(gradient))
{
}

bool TMenuStyle::isWidened(const QString& caption)
{
    for (const char* c : kWidened)
        if (caption == QString::fromUtf8(c))
            return true;
    return false;
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (ownerDraw_ && element == CE_MenuItem
        && drawOwnerMenuItem(
            *proxy(), *ownerDraw_, option, painter, widget,
            [](const QMenu*) -> const TImageList* { return &menuimages::programImages(); }, gradient_))
        return;
    if (ownerDraw_ && element == CE_MenuBarItem) {
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            if (QAction* item = bar->actionAt(option->rect.center())) {
                TMenuDrawInfo info;
                info.item = item;
                info.canvas = painter;
                info.rect = option->rect;
                info.selected = option->state & (State_Selected | State_Sunken);
                ownerDraw_->DrawMenuBarItem(info);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
            if (isWidened(caption))
                result.rwidth() += 40;
        }
    }
    return result;
}
