// The find dialog: each step stops at the next owner that holds the word,
// in IDs, names, co-owners, rooms or flat numbers, and opens the owner
// editor on the page of the hit.
#include "startedprogram.h"

#include "ypx/shell/findform.h"
#include "ypx/shell/ownersearch.h"

#include "ypx/owners/editosudaje.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/records.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Four owners: a co-owner named Šimon, rooms with "Kuchyňa", flat 3, and
// an owner whose first name and flat number both hold "3".
NajomnikList searchOwners()
{
    NajomnikList owners;
    auto add = [&owners](uint32_t id, const char* meno, const char* priezvisko, int byt) -> Najomnik& {
        Najomnik& o = fixtures::addOwner(owners, id, 1);
        o.meno = QString::fromUtf8(meno);
        o.priezvisko = QString::fromUtf8(priezvisko);
        o.cisloBytu = byt;
        o.vchod = 1;
        o.podlazie = 1;
        return o;
    };
    add(120302, "Ján", "Novák", 1).setSpoluB({SpoluB{"Eva", "Nováková", -1.0, ""}, SpoluB{"ŠIMON", "Novák", -1.0, ""}});
    add(120400, "Mária", "Horváthová", 2).setNevykur({Miestnost{"Pivnica", 4, 0, 0}, Miestnost{"Letná kuchyňa", 6, 0, 0}});
    add(120500, "Peter", "Šimko", 3).setVykur({Miestnost{"Kuchyňa", 9, 0, 1}});
    add(120600, "Anna3", "Tóthová", 13);
    return owners;
}

struct Step {
    int owner;
    OwnerHitKind kind;
    const char* field;
    int coOwner, nevykur, vykur;
    int next;  // the state's owner afterwards
};

void expectSteps(const NajomnikList& owners, const QString& word, const OwnerSearchScope& scope,
                 const std::vector<Step>& steps)
{
    OwnerSearchState state;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const OwnerHit hit = searchStep(state, owners, 1, word, scope);
        const std::string at = word.toStdString() + " step " + std::to_string(i);
        EXPECT_EQ(hit.owner, s.owner) << at;
        EXPECT_EQ(hit.kind, s.kind) << at;
        EXPECT_EQ(hit.field, QString::fromLatin1(s.field)) << at;
        if (hit.owner >= 0) {
            EXPECT_EQ(state.coOwner, s.coOwner) << at;
            EXPECT_EQ(state.nevykur, s.nevykur) << at;
            EXPECT_EQ(state.vykur, s.vykur) << at;
        }
        EXPECT_EQ(state.owner, s.next) << at;
    }
}

} // namespace

TEST(OwnerSearch, StepsStopAtEachHitAndStartAgainAfterTheLast)
{
    const NajomnikList owners = searchOwners();
    const OwnerSearchScope all;
    using K = OwnerHitKind;
    // "šimon" in capitals and in lower case: the second co-owner of the
    // first owner; "šim" also the surname of the third owner.
    expectSteps(owners, "šimon", all, {{0, K::CoOwner, "", 1, -1, -1, 0}, {-1, K::None, "", 0, 0, 0, -1}});
    expectSteps(owners, "ŠIM", all, {{0, K::CoOwner, "", 1, -1, -1, 0}, {2, K::Field, "EditPriezvisko", -1, -1, -1, 2},
                                     {-1, K::None, "", 0, 0, 0, -1}});
    // Rooms: the non-heated "Letná kuchyňa" of the second owner and the
    // heated "Kuchyňa" of the third, each from its array's first entry.
    expectSteps(owners, "KUCHYŇA", all, {{1, K::Room, "", -1, 1, -1, 1}, {2, K::Room, "", -1, -1, 0, 2},
                                         {-1, K::None, "", 0, 0, 0, -1}});
    // IDs: 01-120302-001 ... 01-120600-001; "1204" only in the second.
    expectSteps(owners, "1204", all, {{1, K::Field, "IDcislo", -1, -1, -1, 1}, {-1, K::None, "", 0, 0, 0, -1}});
    // The last owner: both his first name and his flat hold "3"; the flat
    // decides. A hit in the last owner ends the search.
    OwnerSearchScope other;
    other.ids = other.names = other.rooms = false;
    expectSteps(owners, "3", other, {{2, K::Field, "EditBytu", -1, -1, -1, 2}, {3, K::Field, "EditBytu", -1, -1, -1, -1}});
    expectSteps(owners, "Anna3", all, {{3, K::Field, "EditMeno", -1, -1, -1, -1}});
    // An empty word is found nowhere; an empty list ends at once.
    expectSteps(owners, "", all, {{-1, K::None, "", 0, 0, 0, -1}});
    expectSteps(NajomnikList{}, "ján", all, {{-1, K::None, "", 0, 0, 0, -1}});
}

namespace {

// Runs one press of "Hľadať"; notes the page and the marked field of the
// editor each time it is shown, and closes it.
struct EditorWatch {
    QStringList shown;
    QTimer timer;
    explicit EditorWatch(TEditOsUdaje* editor)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, editor]() {
            if (!editor->isVisible())
                return;
            QString marked;
            for (const char* name : {"IDcislo", "EditMeno", "EditPriezvisko", "EditBytu", "EditPoschodie", "EditVchod"})
                if (auto* edit = editor->findChild<QLineEdit*>(QString::fromLatin1(name));
                    edit && edit->palette().color(QPalette::Base) == QColor(Qt::red))
                    marked = QString::fromLatin1(name);
            shown << QStringLiteral("%1 %2").arg(editor->frame()).arg(marked).trimmed();
            editor->reject();
        });
        timer.start();
    }
};

} // namespace

TEST(FindDialog, OpensTheEditorOnThePageOfEachHit)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    // The fixture's names; one owner gets a co-owner and a room to find.
    m.NajomniciList.Items(1)->setSpoluB({SpoluB{"Zora", "Hrnčiarová", -1.0, ""}});
    m.NajomniciList.Items(3)->setNevykur({Miestnost{"Hrnčiareň", 5, 0, 0}});
    auto* find = qobject_cast<TFindForm*>(p.program->window("FindForm"));
    auto* editor = qobject_cast<TEditOsUdaje*>(p.program->window("EditOsUdaje"));
    ASSERT_NE(find, nullptr);
    ASSERT_NE(editor, nullptr);
    find->show();
    auto* text = find->findChild<QLineEdit*>("fText");
    auto* button = find->findChild<QPushButton*>("BtOk");
    EXPECT_EQ(find->findChild<QComboBox*>("CBAkcia")->currentIndex(), 0);
    EXPECT_FALSE(find->findChild<QCheckBox*>("CBMeno")->isEnabled());
    text->setText("HRNČ");

    EditorWatch watch(editor);
    mesgo::ScriptedDialogs notices;
    button->click();
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->currentRow(), 1);
    EXPECT_EQ(button->text(), "Ďalší ...");
    button->click();
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->currentRow(), 3);
    button->click();  // no more: the end is reported
    EXPECT_EQ(watch.shown, (QStringList{"2", "4"}));
    ASSERT_EQ(notices.shown().size(), 1u);
    EXPECT_EQ(notices.shown()[0].caption, "Hľadať");
    EXPECT_EQ(notices.shown()[0].text, "Prehľadávanie bolo dokončené.");
    EXPECT_EQ(button->text(), "Hľadať");

    // A field of the owner himself is marked on the first page.
    const QString surname = m.NajomniciList.Items(4)->priezvisko;
    text->setText(surname);
    button->click();
    ASSERT_FALSE(watch.shown.isEmpty());
    EXPECT_EQ(watch.shown.last(), "1 EditPriezvisko");

    // "Označiť meno vlastníka" only selects (the search goes on after the
    // owner found last).
    find->findChild<QComboBox*>("CBAkcia")->setCurrentIndex(1);
    const int before = int(watch.shown.size());
    text->setText(m.NajomniciList.Items(5)->meno);
    button->click();
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->currentRow(), 5);
    EXPECT_EQ(int(watch.shown.size()), before);

    // Enter in the searched text searches, as "OK" does: a name nobody has
    // ends the search with its notice.
    const std::size_t told = notices.shown().size();
    text->setText(QStringLiteral("Nikto Taký"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(notices.shown().size(), told + 1);
    EXPECT_EQ(notices.shown().back().text, "Prehľadávanie bolo dokončené.");
    find->hide();
}
