// The example association in the main window as the administrator sees it,
// at the size the window opens at and at 1024 x 768, under the Slovak and
// the C locale: the owner card's ID number stays whole after a long name
// (the name gives way), and the month view's period and totals are drawn
// whole, each title clear of the next. The window is rendered onto a device
// that records each text with the part of the window it may show in.
#include "startedprogram.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/shell/ownercard.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

class CardFigures : public fixtures::DesktopLocaleTest {
protected:
    // The example opened by the program's own reader, its second owner
    // shown in September, as the README's picture shows it.
    void open()
    {
        ASSERT_TRUE(p.main()->openDataFile(QStringLiteral(YPX_EXAMPLE_FILE)));
        auto* owners = p.find<QListWidget>(QStringLiteral("ZoznamNaj"));
        ASSERT_TRUE(owners && owners->count() > 1);
        owners->setCurrentRow(1);
        p.main()->ZobrazRec();
        p.find<QListWidget>(QStringLiteral("Mesiac"))->setCurrentRow(8);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }

    // The texts of the window as it is drawn now, with what would cut them.
    std::vector<fixtures::PaintedText> drawn()
    {
        settle();
        fixtures::PaintedTexts painted(p.main()->size());
        p.main()->render(&painted);
        return painted.texts();
    }

    // The texts drawn inside the named panel.
    std::vector<fixtures::PaintedText> inPanel(const std::vector<fixtures::PaintedText>& texts, const char* name)
    {
        const QWidget* panel = p.find<QWidget>(QString::fromLatin1(name));
        const QRect area(panel->mapTo(p.main(), QPoint(0, 0)), panel->size());
        std::vector<fixtures::PaintedText> inside;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(inside), [&area](const fixtures::PaintedText& t) {
            return area.contains(t.box.center().toPoint()) && !t.text.trimmed().isEmpty();
        });
        return inside;
    }

    // The sizes to look at: the one the window opens at, and 1024 x 768.
    std::vector<QSize> sizes() const { return {opening, QSize(1024, 768)}; }

    static std::string at(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

    FixedToday today;
    StartedProgram p{StartedProgram::Real{}};
    QSize opening;
};

const fixtures::PaintedText* find(const std::vector<fixtures::PaintedText>& texts, const QString& text)
{
    for (const fixtures::PaintedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

} // namespace

TEST_P(CardFigures, TheIdNumberStaysWholeAfterALongName)
{
    ASSERT_NO_FATAL_FAILURE(open());
    opening = p.main()->size();
    // Sixty characters of first name and surname.
    Najomnik& owner = *p.program->model().NajomniciList.Items(1);
    owner.meno = QStringLiteral("Ján");
    owner.priezvisko = QStringLiteral("Novakova-Horvatová-Kováčová-Szabóová-Baloghová-Tóthová-Ľ");
    while (owner.meno.size() + 1 + owner.priezvisko.size() < 60)
        owner.priezvisko += QStringLiteral("ľ");
    ASSERT_EQ((owner.meno + QLatin1Char(' ') + owner.priezvisko).size(), 60);
    p.main()->ZobrazRec();
    const QString id = ownerIdText(p.program->model().ypx.kod, owner);
    for (const QSize size : sizes()) {
        p.main()->resize(size);
        const std::vector<fixtures::PaintedText> header = inPanel(drawn(), "Panel5");
        const fixtures::PaintedText* number = find(header, id);
        ASSERT_TRUE(number) << at(size) << ": " << fixtures::describe(header).toStdString();
        EXPECT_EQ(fixtures::describe(fixtures::cutTexts({*number})).toStdString(), std::string()) << at(size);
        // The name gives way: shortened, and clear of the number.
        const auto name = std::find_if(header.begin(), header.end(), [](const fixtures::PaintedText& t) {
            return t.text.startsWith(QStringLiteral("Ján Novakova"));
        });
        ASSERT_NE(name, header.end()) << at(size);
        EXPECT_TRUE(name->text.endsWith(QChar(0x2026))) << at(size) << ": " << name->text.toStdString();
        EXPECT_LE(name->box.right() + 4, number->box.left()) << at(size);
    }
}

TEST_P(CardFigures, TheMonthViewsPeriodAndTotalsShowWholeAndApart)
{
    ASSERT_NO_FATAL_FAILURE(open());
    opening = p.main()->size();
    for (const QSize size : sizes()) {
        p.main()->resize(size);
        const std::vector<fixtures::PaintedText> month = inPanel(drawn(), "Box3");
        EXPECT_EQ(fixtures::describe(fixtures::cutTexts(month)).toStdString(), std::string()) << at(size);
        const auto period = std::find_if(month.begin(), month.end(), [](const fixtures::PaintedText& t) {
            return t.text.startsWith(QStringLiteral("Obdobie výpočtu "));
        });
        ASSERT_NE(period, month.end()) << at(size);
        EXPECT_EQ(period->text, p.text(QStringLiteral("UsedPeriod"))) << at(size);
        EXPECT_TRUE(period->text.endsWith(QStringLiteral("/2026"))) << period->text.toStdString();
        // Texts on one line keep at least a few pixels apart: the columns'
        // titles ("Ročný prehľad", "Vyúčtovanie neexistuje") included.
        ASSERT_TRUE(find(month, QStringLiteral("Ročný prehľad")) && find(month, QStringLiteral("Vyúčtovanie neexistuje")))
            << fixtures::describe(month).toStdString();
        for (const fixtures::PaintedText& a : month)
            for (const fixtures::PaintedText& b : month) {
                if (&a == &b || std::abs(a.baseline.y() - b.baseline.y()) > 2.0 || a.box.left() > b.box.left())
                    continue;
                EXPECT_GE(b.box.left() - a.box.right(), 4.0)
                    << at(size) << ": \"" << a.text.toStdString() << "\" and \"" << b.text.toStdString() << "\"";
            }
    }
}

YPX_IN_BOTH_LOCALES(CardFigures);
