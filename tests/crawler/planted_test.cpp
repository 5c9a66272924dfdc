// A command planted around the settling. Every press, key and shortcut a
// person gives is settled by the program itself before it reaches the
// command, so the one way around is a command let through unsettled: a
// window whose helper marks its "Použiť" as reading nothing typed and then
// reads the field's text itself, never through the field. The crawl walked
// over it must find the fault and name the field; the same window wired to
// read the field as the program's windows do gives no finding.
#include "walk.h"

#include "testsupport/widgets/desktoplocale.h"

#include "mesgo/commandgate.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QBuffer>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace crawler {
namespace {

// What the planted window stored last; the window shows it as it opens.
constexpr double kPlantedBefore = 11.5;
std::optional<double> plantedStored;

// The walk's findings on the road of the window's command.
std::vector<Finding> onCommand(const Walk& walk)
{
    std::vector<Finding> found;
    for (const Finding& f : walk.findings())
        if (f.road == QStringLiteral("klik na Pouzit"))
            found.push_back(f);
    return found;
}

// The helper a window might use to read a text: no kind, no refusal.
double plantedReading(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); // outside the reader: the fault planted
}

class PlantedApply : public QDialog {
public:
    explicit PlantedApply(bool aroundSettling)
    {
        setObjectName(QStringLiteral("PlantedApply"));
        setWindowTitle(QStringLiteral("Zasadené okno"));
        suma_ = new mesgo::TNumberField(this);
        suma_->setObjectName(QStringLiteral("Suma"));
        numinput::Limits limits;
        limits.decimals = 2;
        suma_->setLimits(QStringLiteral("Suma"), limits);
        suma_->setValue(plantedStored.value_or(0.0));
        auto* apply = new QPushButton(QStringLiteral("Použiť"), this);
        apply->setObjectName(QStringLiteral("Pouzit"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(suma_);
        layout->addWidget(apply);
        if (aroundSettling) {
            // Said to read nothing typed, so the settling lets it through,
            // and the text read as it stands.
            mesgo::readsNothingTyped(apply);
            connect(apply, &QPushButton::clicked, this, [this]() {
                plantedStored = plantedReading(suma_->text());
                accept();
            });
        } else {
            mesgo::command(this, apply, [this]() {
                plantedStored = suma_->value();
                accept();
            });
        }
    }

private:
    mesgo::TNumberField* suma_;
};

FoundWindow plantedWindow(bool aroundSettling)
{
    FoundWindow w;
    w.road = {QStringLiteral("zasadené okno")};
    w.objectName = QStringLiteral("PlantedApply");
    w.className = QStringLiteral("PlantedApply");
    w.open = [aroundSettling](const Work& work) {
        return runOpening(
            [aroundSettling]() {
                PlantedApply dialog(aroundSettling);
                dialog.exec();
            },
            work);
    };
    w.open([&](QWidget& window) { w.fields = fieldsOf(window); });
    return w;
}

Walk walkOver(const FoundWindow& window)
{
    WalkOptions options;
    options.state = []() {
        HeldState s;
        s.model = plantedStored ? QByteArray::number(*plantedStored, 'g', 17) : QByteArray("none");
        return s;
    };
    options.backToExample = []() { plantedStored = kPlantedBefore; };
    Walk walk(options);
    walk.walk(window);
    return walk;
}

class PlantedCommand : public fixtures::DesktopLocaleTest {};

TEST_P(PlantedCommand, ACommandWiredAroundTheSettlingIsFoundByTheWalkNamingItsField)
{
    plantedStored = kPlantedBefore;
    const FoundWindow window = plantedWindow(true);
    ASSERT_EQ(window.fields.size(), 1u);
    const Walk walk = walkOver(window);
    std::cout << walkReport(walk).toStdString() << std::endl;
    const std::vector<Finding> found = onCommand(walk);
    ASSERT_FALSE(found.empty());
    for (const Finding& f : found)
        EXPECT_EQ(f.field, QStringLiteral("Suma")) << f.line().toStdString();
}

TEST_P(PlantedCommand, TheSameCommandThroughTheSettlingGivesNoFinding)
{
    plantedStored = kPlantedBefore;
    const Walk walk = walkOver(plantedWindow(false));
    std::cout << walkReport(walk).toStdString() << std::endl;
    EXPECT_GT(walk.roadsTaken(), 0);
    for (const Finding& f : onCommand(walk))
        ADD_FAILURE() << f.line().toStdString();
}

YPX_IN_BOTH_LOCALES(PlantedCommand);

} // namespace
} // namespace crawler
