// The meters' windows of the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/heathouse.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "common/time/tdatetime.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/formspkurenie.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/frfemerac7.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/frteplo1.h"
#include "ypx/meters/frteplo2.h"
#include "ypx/meters/heatperiodrows.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/waterrecompute.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using fixtures::day;

namespace typedfigures {

// "Vyúčtovanie tepla" of Ján Novák's flat (heating in GJ): the first
// period's consumption typed into its cell.
Opened heatWindow()
{
    Opened o;
    o.model = heathouse::build();
    YpxModel& model = *o.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto window = std::make_unique<TFormSpKurenie>(*o.main);
    TFormSpKurenie* w = window.get();
    w->resize(700, 520);
    o.window = std::move(window);
    show(*o.window);
    const std::optional<double> from = meterdates::parse(w->FrTeplo11->TabTeplo->text(0, heatperiods::kOd));
    EXPECT_TRUE(from.has_value());
    o.command = w->ButtonOK;
    o.type = [w](const char*, const QString& text) {
        ASSERT_TRUE(fixtures::typeInCell(w->FrTeplo11->TabTeplo, 0, heatperiods::kSpotreba, text));
    };
    o.stored = [&model, from](const char*) -> std::optional<double> {
        for (const TMeracVyuct& v : model.KurenieList.Items(0)->vyuct)
            if (from && tdate::sameDay(v.od, *from))
                return v.spotreba;
        return std::nullopt;
    };
    return o;
}

// The register ("Evidencia meračov") of `o`'s main window, shown as the
// window `o` types into.
TFEMeracov* showRegister(Opened& o)
{
    auto window = std::make_unique<TFEMeracov>(*o.main);
    TFEMeracov* w = window.get();
    w->SetMode(TFEMeracov::kDennik);
    w->resize(900, 600);
    o.window = std::move(window);
    show(*o.window);
    return w;
}

// The meter register ("Evidencia meračov") of the first flat of the water
// house: its cold meter "SV0" read 10 on 30 June (the second row of "Studená
// voda"), its hot meter "TV0" 5 on 31 December (the second row of "Teplá
// voda"); the state typed into the row, its cell left open as a person
// leaves it who clicks "Použiť". A cold water's correction ("Korekcia")
// is typed into the page's correction grid, its period first.
Opened meterRegister()
{
    Opened o;
    o.model = fixtures::waterHouse(3);
    YpxModel& model = *o.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    TFEMeracov* w = showRegister(o);
    const auto cold = [](const char* field) { return QString::fromLatin1(field).startsWith(QLatin1String("SV")); };
    const auto correction = [](const char* field) { return QString::fromLatin1(field) == QLatin1String("Korekcia"); };
    o.command = w->ButtonOK;
    o.type = [w, cold, correction](const char* field, const QString& text) {
        if (correction(field)) {
            // A correction of the cold water over the first half: its
            // period typed, then its consumption.
            w->SBtOnClick(1);
            TMeterGrid* grid = w->FrFEMerac11->tabDouct;
            ASSERT_TRUE(fixtures::typeInCell(grid, 0, 1, QStringLiteral("1.1.2008")));
            ASSERT_TRUE(fixtures::typeInCell(grid, 0, 2, QStringLiteral("30.6.2008")));
            ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 3, text), nullptr) << field;
            return;
        }
        TMeterGrid* grid = cold(field) ? w->FrFEMerac11->tab : w->FrFEMerac21->tab;
        // The page's button, as a person brings the page forward.
        w->SBtOnClick(cold(field) ? 1 : 2);
        ASSERT_NE(fixtures::typeInOpenCell(grid, 1, 3, text), nullptr) << field;
    };
    o.stored = [&model, cold, correction](const char* field) -> std::optional<double> {
        if (correction(field)) {
            for (const TMeracVyuct& v : model.VodaList.Items(0)->vyuct)
                if (v.druh == 10)
                    return v.spotreba;
            return std::nullopt;
        }
        const QString meter = cold(field) ? QStringLiteral("SV0") : QStringLiteral("TV0");
        const double read = cold(field) ? day(2008, 6, 30) : day(2008, 12, 31);
        for (const TMeracStav& s : model.VodaList.Items(0)->stavy)
            if (s.cislo == meter && tdate::sameDay(s.datum, read))
                return s.stav;
        return std::nullopt;
    };
    return o;
}

// The house meter's correction in the register of four flats whose house
// meter read more than the flats: the flats' cold water of the first half
// (46 m³ together) corrected to the target typed into "Korigovať na", the
// cell left open and "Použiť" (the correction's button) clicked. What is
// stored is the flats' consumption with their corrections of that half.
Opened houseCorrection()
{
    Opened o;
    o.model = fixtures::waterHouse(4);
    YpxModel& model = *o.model;
    recomputeAll(model, false);
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    TFEMeracov* w = showRegister(o);
    w->SBtOnClick(4);
    w->FrFEMerac41->TabSh->setCurrentIndex(TFrFEMerac4::kTabKorekcia);
    o.command = w->BtPrepocet;
    o.type = [w](const char* field, const QString& text) {
        ASSERT_NE(fixtures::typeInOpenCell(w->FrFEMerac41->MeracDomKor, 0, 4, text), nullptr) << field;
    };
    o.stored = [&model](const char*) -> std::optional<double> {
        double corrected = 0.0;
        bool any = false;
        for (int i = 0; i < 4; ++i)
            for (const TMeracVyuct& row : model.VodaList.Items(i)->vyuct)
                if (row.druh == 11 && row.do_ == -day(2008, 6, 30)) {
                    corrected += row.spotreba;
                    any = true;
                }
        return any ? std::optional<double>(46.0 + corrected) : std::nullopt;
    };
    return o;
}

// The heat prices of "Vyúčtovanie tepla" over Ján Novák's flat: the period
// from 1 July (12 €/GJ) corrected through the entry panel ("Opraviť"), its
// price typed, the panel confirmed with the mouse; "Použiť" stores them.
Opened heatPrices()
{
    Opened o = heatWindow();
    auto* w = static_cast<TFormSpKurenie*>(o.window.get());
    YpxModel& model = *o.model;
    o.type = [w](const char* field, const QString& text) {
        QTest::mouseClick(w->BtSet1, Qt::LeftButton, {}, w->BtSet1->itemRect(1).center());
        TFrTeplo2* page = w->FrTeplo21;
        TMeterGrid* grid = page->TabCena;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        QTest::mouseClick(page->BtOprav, Qt::LeftButton);
        ASSERT_FALSE(page->PanelAdd->isHidden()) << field;
        fixtures::clickAndTypeOver(page->Suma, text);
        fixtures::clickCommand(page->BtOk);
    };
    o.stored = [&model](const char*) -> std::optional<double> {
        for (const auto& line : model.CenyList)
            if (line->druh == 2 && line->fs == 1 && tdate::sameDay(line->od, day(2024, 7, 1)))
                return line->cena;
        return std::nullopt;
    };
    return o;
}

// The water prices of the register ("Cena vody") of the water house: the
// cold water's period from 30 June to 31 December corrected through the
// entry panel ("Opraviť"), the costs ("Náklady") or the quantity
// ("Množstvo") typed, the other one a good figure, the panel confirmed
// with the mouse; "Použiť" stores the grid.
Opened waterPrices()
{
    Opened o;
    o.model = fixtures::waterHouse(3);
    YpxModel& model = *o.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    auto window = std::make_unique<TFEMeracov>(*o.main);
    TFEMeracov* w = window.get();
    w->SetMode(TFEMeracov::kVyuctovanie);
    w->resize(900, 600);
    o.window = std::move(window);
    show(*o.window);
    w->SBtOnClick(7);
    TFrFEMerac7* page = w->FrFEMerac71;
    o.command = w->ButtonOK;
    o.type = [page](const char* field, const QString& text) {
        const bool costs = QString::fromLatin1(field) == QLatin1String("Suma");
        TMeterGrid* grid = page->TabCena;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        ASSERT_EQ(grid->selectedRow(), 1) << field;
        QTest::mouseClick(page->Button1, Qt::LeftButton);
        ASSERT_FALSE(page->PForm->isHidden()) << field;
        fixtures::clickAndTypeOver(costs ? page->Mnozstvo : page->Suma, QStringLiteral("10"));
        fixtures::clickAndTypeOver(costs ? page->Suma : page->Mnozstvo, text);
        fixtures::clickCommand(page->BtOk);
    };
    o.stored = [&model](const char* field) -> std::optional<double> {
        const bool costs = QString::fromLatin1(field) == QLatin1String("Suma");
        for (const auto& line : model.CenyList)
            if (line->druh == 1 && line->typ == 1 && tdate::sameDay(line->od, day(2008, 6, 30))) {
                const double value = costs ? line->naklady : line->mnozstvo;
                return value != 0.0 ? std::optional<double>(value) : std::nullopt;
            }
        return std::nullopt;
    };
    return o;
}

} // namespace typedfigures
