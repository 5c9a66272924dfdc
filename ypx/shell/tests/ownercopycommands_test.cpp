// Copying the selected owner and pasting it from the main window, with the
// paste dialog or, after an "always" choice, without it.
#include "startedprogram.h"

#include "ypx/shell/copyform.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The owner with that key, or null.
const Najomnik* ownerWithKey(const YpxModel& m, uint32_t id, uint32_t idPor)
{
    // Both halves of the key must match; an owner sharing only one of them is passed over.
    for (int i = 0; i < m.NajomniciList.Count(); ++i)
        if (m.NajomniciList.Items(i)->id == id && m.NajomniciList.Items(i)->idPor == idPor)
            return m.NajomniciList.Items(i);
    return nullptr;
}

// The owners that were not there before.
std::vector<const Najomnik*> added(const YpxModel& m, const std::vector<std::pair<uint32_t, uint32_t>>& before)
{
    std::vector<const Najomnik*> fresh;
    for (int i = 0; i < m.NajomniciList.Count(); ++i) {
        const Najomnik* o = m.NajomniciList.Items(i);
        // Compares keys, not positions, because a pasted owner is sorted in and shifts those
        // behind him. A copy that kept the source's key would not count as added.
        if (std::find(before.begin(), before.end(), std::make_pair(o->id, o->idPor)) == before.end())
            fresh.push_back(o);
    }
    return fresh;
}

std::vector<std::pair<uint32_t, uint32_t>> keys(const YpxModel& m)
{
    std::vector<std::pair<uint32_t, uint32_t>> k;
    for (int i = 0; i < m.NajomniciList.Count(); ++i)
        k.emplace_back(m.NajomniciList.Items(i)->id, m.NajomniciList.Items(i)->idPor);
    return k;
}

} // namespace

TEST(OwnerCopyCommands, EachGroupPastesWithEveryAlwaysChoice)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    auto* copy = p.find<QAction>("Koprova1");
    auto* paste = p.find<QAction>("Vloi1");
    auto* dialog = qobject_cast<TCopyForm*>(p.program->window("CopyForm"));
    ASSERT_NE(dialog, nullptr);
    // Nothing copied: pasting is not offered.
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(p.find<QAction>("Vloiinak1")->isEnabled());
    ASSERT_TRUE(copy->isEnabled());
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(2);
    // Taken by value, since later pastes may move another owner to index 2.
    const Najomnik source = *m.NajomniciList.Items(2);
    // Without payments in the source, the payments round below could not tell a copied list from
    // an empty one.
    ASSERT_FALSE(m.PlatbyList.Items(2)->platby.empty());
    copy->trigger();
    EXPECT_TRUE(paste->isEnabled());

    // "Vždy kopírovať vybraté" with one group ticked at a time: pasted at
    // once, the dialog never shows.
    dialog->setChoice(TCopyForm::kVzdyVybrate);
    auto* list = dialog->findChild<QListWidget*>("ChSelect");
    ASSERT_TRUE(list->isEnabled());
    for (int group = 0; group < 8; ++group) {
        for (int i = 0; i < 8; ++i)
            list->item(i)->setCheckState(i == group ? Qt::Checked : Qt::Unchecked);
        // Taken anew in each round because earlier copies stay in the model; with the first
        // snapshot, the second round would already report two added owners.
        const auto before = keys(m);
        paste->trigger();
        EXPECT_FALSE(dialog->isVisible());
        const auto fresh = added(m, before);
        ASSERT_EQ(fresh.size(), 1u) << group;
        const Najomnik& o = *fresh[0];
        // Each line checks both directions: the field equals the source's exactly when its group
        // is ticked. In the kCopyOsobne round meno must match, while the flat, the persons and the
        // other fields must differ and the payments stay empty. This needs a source whose values
        // differ from those of a blank owner. Six of the eight groups have such a line; in the
        // other two rounds all six must show that nothing else was copied.
        EXPECT_EQ(o.meno == source.meno, group == kCopyOsobne) << group;
        EXPECT_EQ(o.prihlasenyOd == source.prihlasenyOd, group == kCopyPrihlasenie) << group;
        EXPECT_EQ(o.cisloBytu == source.cisloBytu, group == kCopyZakladneByt) << group;
        EXPECT_EQ(o.osoby == source.osoby, group == kCopyOsoby) << group;
        EXPECT_EQ(o.plochaUP == source.plochaUP, group == kCopyOstatne) << group;
        const int at = m.NajomniciList.IndexOf(&o);
        EXPECT_EQ(!m.PlatbyList.Items(at)->platby.empty(), group == kCopyPlatby) << group;
        // The lists stay parallel and sorted.
        EXPECT_EQ(m.PlatbyList.Items(at)->id, o.id);
        // pozicia repeats the owner's list index, so an insertion must renumber those behind it
        // too.
        EXPECT_EQ(o.pozicia, at);
    }
    // "Vždy kopírovať všetko": all eight groups, without the dialog.
    dialog->setChoice(TCopyForm::kVzdyVsetko);
    // The last round left only item 7 ticked; with this choice the list is locked and the name and
    // flat must be copied all the same.
    EXPECT_FALSE(list->isEnabled());
    const auto before = keys(m);
    paste->trigger();
    const auto fresh = added(m, before);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0]->meno, source.meno);
    EXPECT_EQ(fresh[0]->cisloBytu, source.cisloBytu);
    EXPECT_EQ(fresh[0]->odhlasenyK, -1.0);
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), m.NajomniciList.Count());
    // Pasting adds an owner and leaves the source in place under his old key.
    EXPECT_NE(ownerWithKey(m, source.id, source.idPor), nullptr);
}

TEST(OwnerCopyCommands, ThePlainChoicesShowTheDialog)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(1);
    // Read before pasting, while index 1 is still the copied owner.
    const int flat = m.NajomniciList.Items(1)->cisloBytu;
    p.find<QAction>("Koprova1")->trigger();
    auto* dialog = qobject_cast<TCopyForm*>(p.program->window("CopyForm"));
    dialog->setChoice(TCopyForm::kVybrate);
    QString shownFlat;
    // The dialog shows the copied flat; unticking the payments pastes the
    // other seven groups.
    QTimer::singleShot(0, dialog, [&]() {
        shownFlat = dialog->findChild<QLabel*>("Label2")->text();
        dialog->findChild<QListWidget*>("ChSelect")->item(kCopyPlatby)->setCheckState(Qt::Unchecked);
        dialog->findChild<QPushButton*>("ButtonOK")->click();
    });
    // The timer above has to be queued before the trigger: the paste waits for the dialog, and the
    // click on ButtonOK inside the timer lets it go on. The count is therefore final once
    // trigger() returns.
    const int count = m.NajomniciList.Count();
    p.find<QAction>("Vloi1")->trigger();
    EXPECT_EQ(shownFlat, QString::number(flat));
    EXPECT_EQ(m.NajomniciList.Count(), count + 1);
    // The dialog keeps its ticks after closing, so the group unticked in the timer can still be
    // read here.
    EXPECT_FALSE(dialog->groups()[kCopyPlatby]);
    EXPECT_TRUE(dialog->groups()[kCopyOsobne]);
    // Back to "Kopírovať všetko": every group is ticked again.
    dialog->setChoice(TCopyForm::kVsetko);
    EXPECT_TRUE(dialog->groups()[kCopyPlatby]);
}
