// The billing wizard's typed figures in the typed-figures table.
#include "openedwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/wizardassociation.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/namedchild.h"

#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/ownergrid.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

namespace {

const PolozkaPredpisu* itemOf(const Predpis& billing, const QString& name)
{
    for (const Group& g : billing.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.nazov == name)
                return &p;
    return nullptr;
}

} // namespace

// The billing wizard of the wizard's association on the step of a field:
// "Osobomesiace" of Ján Novák (24) on step 3, his cold water's
// "Spotreba" on step 4, typed into his row, the cell left open as a person
// leaves it who clicks "Ďalej". What is stored is his billing's figure.
Opened billingWizard()
{
    // The association bills on its own day; the table's day comes back
    // when the window goes.
    struct TableDay {
        QDateTime today = ypxclock::now();
        ~TableDay() { ypxclock::setFixed(today); }
    };
    struct Wizard {
        // Gone after the association, which sets its day and resets the clock.
        TableDay tableDay;
        wizardfixture::Association association;
    };
    auto context = std::make_shared<Wizard>();
    Opened o;
    o.context = context;
    YpxModel& model = context->association.model;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto window = std::make_unique<TFormSprievodca>(*o.main);
    TFormSprievodca* w = window.get();
    w->resize(1024, 768);
    w->start({1, QString()});
    o.window = std::move(window);
    show(*o.window);
    if (w->testPending())
        w->TestPrTimer();
    o.command = fixtures::namedChild<QPushButton>(*w, "ButtonOK");
    const auto stepTo = [w](int step) {
        while (w->iKrok() < step)
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    };
    const auto personMonths = [](const char* field) {
        return QString::fromLatin1(field) == QLatin1String("Osobomesiace");
    };
    o.reach = [w, stepTo, personMonths](const char* field) {
        stepTo(personMonths(field) ? 3 : 4);
        if (!personMonths(field))
            w->consumptionPage()->items()->setCurrentRow(0);
    };
    o.type = [w, personMonths](const char* field, const QString& text) {
        TOwnerGrid* grid = personMonths(field) ? w->personMonthsPage()->grid() : w->consumptionPage()->gridA();
        ASSERT_TRUE(grid);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 2, text), nullptr) << field;
    };
    o.stored = [w, personMonths](const char* field) -> std::optional<double> {
        const Predpis& billing = *w->session()->wizardBillings().at(0);
        if (personMonths(field))
            return billing.pocetMes;
        const PolozkaPredpisu* water = itemOf(billing, QStringLiteral("Studená voda"));
        return water ? std::optional<double>(water->zaloha) : std::nullopt;
    };
    return o;
}

} // namespace typedfigures
