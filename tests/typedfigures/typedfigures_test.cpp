// Every numeric field of the windows that store typed figures, walked as a
// person walks it: a text typed key by key into the field (or the grid's
// cell), the command clicked with the mouse. What is no figure of the
// field's kind ("2,5x", "-5" where no sign is taken, "1.250" that may group
// thousands, a count with decimals) is refused with a message naming the
// text and the field, the window stays and nothing is stored; a figure of
// its kind is stored exactly. On either desktop.
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/namedchild.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include "heathouse.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/meters/formspkurenie.h"
#include "ypx/meters/frteplo1.h"
#include "ypx/meters/heatperiodrows.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/metergrid.h"
#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/prescriptions/windows/zalohapr.h"
#include "ypx/prescriptions/zaloha.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using fixtures::day;

namespace {

// A window opened on its own small association, with what the table needs
// of it.
struct Opened {
    std::unique_ptr<YpxModel> model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<QWidget> window;
    QAbstractButton* command = nullptr;
    // Types `text` into the field called `field` as a person does.
    std::function<void(const char* field, const QString& text)> type;
    // What the window's data holds for the field now.
    std::function<std::optional<double>(const char* field)> stored;
};

void show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Brings the field's page forward, then clicks into it and types.
std::function<void(const char*, const QString&)> typingInto(QWidget& window,
                                                             std::function<void(const char*)> showPage = {})
{
    return [&window, showPage](const char* field, const QString& text) {
        if (showPage)
            showPage(field);
        auto* edit = fixtures::namedChild<QLineEdit>(window, field);
        ASSERT_TRUE(edit);
        ASSERT_TRUE(edit->isVisible()) << field;
        fixtures::clickAndTypeOver(edit, text);
    };
}

// "Editácia zadaných údajov" of flat 12's owner: two persons a month, floor
// 3, areas 70 and 60 m², share 30; today is 20 May 2016.
Opened ownerEditor()
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    model.ypx.kod = 3;
    model.ypx.rok = 2016;
    Najomnik& owner = fixtures::addFlatOwner(model, 120304, 1, 12, 3, 4, QStringLiteral("Cyril"),
                                             QStringLiteral("Nový"), day(2010, 6, 1));
    owner.osoby.fill(2);
    owner.plochaCP = 70.0f;
    owner.plochaUP = 60.0f;
    owner.podielVP = 30.0f;
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto editor = std::make_unique<TEditOsUdaje>(*o.main);
    TEditOsUdaje* e = editor.get();
    o.window = std::move(editor);
    show(*o.window);
    o.command = fixtures::namedChild<QPushButton>(*e, "ButtonOK");
    o.type = typingInto(*e, [e](const char* field) {
        const QString name = QString::fromLatin1(field);
        e->SetFrame(name == QLatin1String("EditPocetOsob") || name == QLatin1String("EditPoschodie") ? 1 : 5);
    });
    o.stored = [&model](const char* field) -> std::optional<double> {
        const Najomnik& n = *model.NajomniciList.Items(0);
        const QString name = QString::fromLatin1(field);
        if (name == QLatin1String("EditPocetOsob"))
            return n.osoby[11]; // applied from May to December
        if (name == QLatin1String("EditPoschodie"))
            return n.podlazie;
        if (name == QLatin1String("EditCP"))
            return numfmt::shortestDecimal(n.plochaCP);
        if (name == QLatin1String("EditUP"))
            return numfmt::shortestDecimal(n.plochaUP);
        return numfmt::shortestDecimal(n.podielVP);
    };
    return o;
}

// The change of owner of flat 5 on 31 May 2016, the new owner's name
// typed; what is stored is the new owner's persons in December.
Opened ownerChange()
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    YpxModel& model = *o.model;
    model.ypx.kod = 3;
    model.ypx.rok = 2016;
    fixtures::addFlatOwner(model, 50201, 1, 5, 2, 1, QStringLiteral("Ján"), QStringLiteral("Kováč"), day(2005, 3, 1))
        .osoby.fill(2);
    o.main = std::make_unique<fixtures::FakeMainForm>(model);
    o.main->selectOwner(0);
    auto window = std::make_unique<TAddDelUser>(*o.main);
    TAddDelUser* w = window.get();
    o.window = std::move(window);
    show(*o.window);
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*w, "EditMeno"), QStringLiteral("Mária"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QLineEdit>(*w, "EditPriezvisko"), QStringLiteral("Nová"));
    fixtures::clickAndTypeOver(fixtures::namedChild<mesgo::TDateField>(*w, "DateChange"),
                               QStringLiteral("31.5.2016"));
    o.command = fixtures::namedChild<QPushButton>(*w, "ButtonOK");
    o.type = typingInto(*w);
    o.stored = [&model](const char*) -> std::optional<double> {
        if (model.NajomniciList.Count() < 2)
            return std::nullopt;
        return model.NajomniciList.Items(1)->osoby[11];
    };
    return o;
}

// "Výpočet záloh" for one item from 1 January: 1200 billed, 300 paid, over
// 12 months, per 1 unit, coefficient 1; what is stored is the advance
// written into the prescription's row.
struct CalculatorRow {
    std::optional<double> total;
};

Opened advanceCalculator(std::shared_ptr<CalculatorRow> row)
{
    Opened o;
    o.model = std::make_unique<YpxModel>();
    o.model->ypx.rok = 2016;
    o.main = std::make_unique<fixtures::FakeMainForm>(*o.model);
    TZalohaEditor editor;
    editor.currentRow = [] { return 0; };
    editor.rowLinked = [](int) { return false; };
    editor.writeRow = [row](int, const QString&, const QString& total) {
        row->total = numfmt::parse(total, QLocale());
    };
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
    o.stored = [row](const char*) { return row->total; };
    return o;
}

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

struct Case {
    const char* window;
    const char* field;
    // The field's name as its refusal gives it.
    const char* fieldName;
    const char* typed;
    // The figure stored; nullopt: refused, nothing stored.
    std::optional<double> stored;
};

const Case kCases[] = {
    // The owner editor, every figure of its pages.
    {"editor", "EditPocetOsob", "Počet osôb v byte", "2,5", std::nullopt},
    {"editor", "EditPocetOsob", "Počet osôb v byte", "dva", std::nullopt},
    {"editor", "EditPocetOsob", "Počet osôb v byte", "-5", std::nullopt},
    {"editor", "EditPocetOsob", "Počet osôb v byte", "3", 3.0},
    {"editor", "EditPoschodie", "Podlažie", "x", std::nullopt},
    {"editor", "EditPoschodie", "Podlažie", "-1", -1.0},
    {"editor", "EditCP", "Celková plocha (CP)", "66,9 m2", 66.9},
    {"editor", "EditCP", "Celková plocha (CP)", "78,6 m", std::nullopt},
    {"editor", "EditCP", "Celková plocha (CP)", "2,5x", std::nullopt},
    {"editor", "EditCP", "Celková plocha (CP)", "-5", std::nullopt},
    {"editor", "EditCP", "Celková plocha (CP)", "1.250", std::nullopt},
    {"editor", "EditCP", "Celková plocha (CP)", "1 250,5", 1250.5},
    {"editor", "EditUP", "Úžitková plocha (UP)", "74;1", std::nullopt},
    {"editor", "EditUP", "Úžitková plocha (UP)", "74,1", 74.1},
    {"editor", "EditVlPodiel", "Vlastnícky podiel (VP)", "2,5x", std::nullopt},
    {"editor", "EditVlPodiel", "Vlastnícky podiel (VP)", "-5", std::nullopt},
    {"editor", "EditVlPodiel", "Vlastnícky podiel (VP)", "12,345678", 12.345678},
    // The change of owner.
    {"change", "EditPocetOsob", "Počet osôb v byte", "dva", std::nullopt},
    {"change", "EditPocetOsob", "Počet osôb v byte", "2,5", std::nullopt},
    {"change", "EditPocetOsob", "Počet osôb v byte", "-5", std::nullopt},
    {"change", "EditPocetOsob", "Počet osôb v byte", "3", 3.0},
    // The advance calculator: (1200 × coefficient - 300) / 12 a month;
    // with 1,2 it is 95.
    {"calculator", "EMJ", "MJ", "abc", std::nullopt},
    {"calculator", "EMJ", "MJ", "-5", std::nullopt},
    {"calculator", "EKoef", "Koeficient zvýšenia zálohy", "2,5x", std::nullopt},
    {"calculator", "EKoef", "Koeficient zvýšenia zálohy", "1,2", 95.0},
    {"calculator", "EMesiace", "Rozpočítať pre obdobie [mesiace]", "2,5", std::nullopt},
    {"calculator", "EVyuct", "Základ pre výpočet", "1.250", std::nullopt},
    {"calculator", "EZaplatene", "Zaplatená suma", "2,5x", std::nullopt},
    // The heat window's consumption.
    {"heat", "Spotreba", "Spotreba", "-5", std::nullopt},
    {"heat", "Spotreba", "Spotreba", "1.250", std::nullopt},
    {"heat", "Spotreba", "Spotreba", "2,5x", std::nullopt},
    {"heat", "Spotreba", "Spotreba", "12,75", 12.75},
};

class TypedFigures : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        fixtures::DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
    }
    void TearDown() override
    {
        ypxclock::reset();
        fixtures::DesktopLocaleTest::TearDown();
    }

    Opened open(const QString& window, std::shared_ptr<CalculatorRow> row)
    {
        if (window == QLatin1String("editor"))
            return ownerEditor();
        if (window == QLatin1String("change"))
            return ownerChange();
        if (window == QLatin1String("calculator"))
            return advanceCalculator(std::move(row));
        return heatWindow();
    }
};

TEST_P(TypedFigures, WhatIsNoFigureOfTheFieldsKindIsRefusedAndAFigureIsStoredExactly)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.field + " „" + c.typed + "“");
        mesgo::ScriptedDialogs answers;
        auto row = std::make_shared<CalculatorRow>();
        Opened o = open(QString::fromLatin1(c.window), row);
        const std::optional<double> before = o.stored(c.field);
        const QString typed = QString::fromUtf8(c.typed);
        o.type(c.field, typed);
        if (HasFatalFailure())
            return;
        fixtures::clickCommand(o.command);
        QCoreApplication::processEvents();

        const std::optional<double> after = o.stored(c.field);
        if (c.stored) {
            ASSERT_TRUE(after.has_value());
            EXPECT_NEAR(*after, *c.stored, 1e-9);
            for (const mesgo::ShownDialog& d : answers.shown())
                EXPECT_FALSE(d.text.contains(QStringLiteral("„%1“").arg(typed))) << d.text.toStdString();
            continue;
        }
        EXPECT_EQ(after, before) << "stored although refused";
        EXPECT_TRUE(o.window->isVisible());
        bool named = false;
        for (const mesgo::ShownDialog& d : answers.shown())
            named = named
                 || (d.text.contains(QStringLiteral("„%1“").arg(typed))
                     && d.text.contains(QString::fromUtf8(c.fieldName)));
        EXPECT_TRUE(named) << "no message named the text and the field";
    }
}

YPX_IN_BOTH_LOCALES(TypedFigures);

} // namespace
