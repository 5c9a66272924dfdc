// The prescriptions' windows of the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/prescriptions/windows/prkonstanty.h"
#include "ypx/prescriptions/windows/zalohapr.h"
#include "ypx/prescriptions/zaloha.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using fixtures::day;

namespace typedfigures {

// "Výpočet záloh" for one item from 1 January: 1200 billed, 300 paid, over
// 12 months, per 1 unit, coefficient 1; what is stored is the advance
// written into the prescription's row.
Opened advanceCalculator()
{
    auto row = std::make_shared<std::optional<double>>();
    Opened o;
    o.model = std::make_unique<YpxModel>();
    o.model->ypx.rok = 2016;
    o.main = std::make_unique<fixtures::FakeMainForm>(*o.model);
    TZalohaEditor editor;
    editor.currentRow = [] { return 0; };
    editor.rowLinked = [](int) { return false; };
    editor.writeRow = [row](int, const QString&, const QString& total) { *row = numfmt::parse(total, QLocale()); };
    auto calculator = std::make_unique<TZalohaPr>(*o.main, editor, nullptr);
    TZalohaPr* c = calculator.get();
    c->setMode(1);
    c->setPlatiOd(day(2016, 1, 1));
    c->setBillingFound(true);
    o.window = std::move(calculator);
    show(*o.window);
    for (const auto& [field, text] : {std::pair{"EVyuct", "1200"}, std::pair{"EZaplatene", "300"}})
        fixtures::clickAndTypeOver(c->edit(field), QString::fromLatin1(text));
    o.command = fixtures::namedChild<QPushButton>(*c, "BtOk");
    o.type = typingInto(*c);
    o.stored = [row](const char*) { return *row; };
    return o;
}

// "Tvorba predpisu záloh" of Ján Novák, a new prescription from 1.9.2016
// typed over the one of 1.5.2016: the cold water's price (10) and quantity
// (2) of the group "Zálohy" typed into the grid, the cell left open as a
// person leaves it who clicks "Použiť". What is stored is that item of the
// prescription from 1.9.2016.
Opened prescriptionEditor()
{
    Opened o;
    o.model = fixtures::prescriptionAssociation();
    YpxModel& model = *o.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto editor = std::make_unique<TPredpisCreate>(*o.main);
    TPredpisCreate* e = editor.get();
    // The table of constants and the choice of a new prescription, which the
    // editor finds through the main window; they go with the editor.
    o.main->windows.insert(QStringLiteral("PrKonstanty"), new TPrKonstanty(*o.main, e));
    o.main->windows.insert(QStringLiteral("newPredpisMenu"), new TnewPredpisMenu(*o.main, e));
    e->FormShow();
    o.window = std::move(editor);
    show(*o.window);
    fixtures::typeOver(fixtures::namedChild<mesgo::TDateField>(*e, "PlatiOd"), QStringLiteral("1.9.2016"));
    o.command = fixtures::namedChild<QPushButton>(*e, "ButtonOK");
    o.type = [e](const char* field, const QString& text) {
        const int column = QString::fromLatin1(field) == QLatin1String("JM") ? predpisgrid::kColJM
                                                                             : predpisgrid::kColCena;
        auto* grid = fixtures::namedChild<TPredpisTable>(*e, "TabPredpis");
        ASSERT_TRUE(grid);
        ASSERT_NE(fixtures::typeInOpenCell(grid, 1, column, text), nullptr) << field;
    };
    o.stored = [&model](const char* field) -> std::optional<double> {
        for (const Predpis* p : fixtures::prescriptionsOf(model, 0)) {
            if (!tdate::sameDay(p->datum, day(2016, 9, 1)))
                continue;
            const PolozkaPredpisu& item = p->skupiny.at(0).polozky.at(1);
            return QString::fromLatin1(field) == QLatin1String("JM") ? double(item.kluc) : item.suma;
        }
        return std::nullopt;
    };
    return o;
}

} // namespace typedfigures
