// The owners' windows whose command Enter in a field gives, walked as a
// person walks them: figures typed key by key, the last field typed into
// and Enter pressed in it. The figure typed is the one stored; one that is
// no figure of its field stops the command, which shows it with the field
// named, and nothing is stored. On either desktop.
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj4.h"
#include "ypx/owners/pridajnajomnika.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

class EnterCommands : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        model.ypx.kod = 1;
        model.ypx.rok = 2016;
        model.ypx.AddAdresa(TAdresa{0, 0, QStringLiteral("Hlavná 1"), QStringLiteral("Žilina"), 1001, QString()});
        fixtures::addFlatOwner(model, 120302, 1, 12, 3, 2, QStringLiteral("Anna"), QStringLiteral("Nová"),
                               fixtures::day(2010, 1, 1))
            .adresaId = 0;
        main = std::make_unique<fixtures::FakeMainForm>(model);
    }

    static void showActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
};

// "Nová karta": the flat's total area typed last on its page and Enter in
// it adds the owner with that area; an area that is no area adds nobody.
TEST_P(EnterCommands, TheNewOwnersAreaTypedAndEnterAddsTheOwnerWithItOrNobody)
{
    TPridajNajomnika w(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(w));
    TFrNewNaj1& p1 = *w.page1();
    const std::pair<QLineEdit*, const char*> typed[] = {
        {p1.EditMeno, "Ján"}, {p1.EditPriezvisko, "Kováč"}, {p1.EditBytu, "14"},
        {p1.EditPoschodie, "3"}, {p1.EditVchod, "2"},        {p1.EditPocetOsob, "2"}};
    for (const auto& [field, text] : typed)
        fixtures::clickAndTypeOver(field, QString::fromUtf8(text));
    w.SetFrame(4);
    QLineEdit* area = w.page4()->EditCP;

    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickAndTypeOver(area, QStringLiteral("2,5x"));
        QTest::keyClick(area, Qt::Key_Return);
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„Celková plocha (CP)“")))
            << dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(model.NajomniciList.Count(), 1) << "nobody added";
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.frame(), 4);
        EXPECT_EQ(area->text().left(4), QStringLiteral("2,5x")) << "kept to be corrected";
    }

    mesgo::ScriptedDialogs dialogs;
    fixtures::clickAndTypeOver(area, QStringLiteral("66,9"));
    QTest::keyClick(area, Qt::Key_Return);
    for (const auto& shown : dialogs.shown())
        ADD_FAILURE() << shown.caption.toStdString() << ": " << shown.text.toStdString();
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik* added = nullptr;
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        if (model.NajomniciList.Items(i)->meno == QStringLiteral("Ján"))
            added = model.NajomniciList.Items(i);
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->plochaCP, 66.9f);
    EXPECT_EQ(added->cisloBytu, 14);
}

// "Osobné údaje": the number of persons typed, then the title typed (a
// click into it) and Enter in it applies both as typed.
TEST_P(EnterCommands, TheEditorAppliesWhatWasTypedWhenEnterIsPressedInTheTitle)
{
    main->selectOwner(0);
    TEditOsUdaje editor(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(editor));
    TFrNewNaj1& p1 = *editor.page1();
    mesgo::ScriptedDialogs dialogs;
    fixtures::clickAndTypeOver(p1.EditPocetOsob, QStringLiteral("3"));
    fixtures::clickAndTypeOver(p1.EditTitul, QStringLiteral("Ing."));
    ASSERT_EQ(editor.focusWidget(), p1.EditTitul);
    QTest::keyClick(p1.EditTitul, Qt::Key_Return);
    for (const auto& shown : dialogs.shown())
        ADD_FAILURE() << shown.caption.toStdString() << ": " << shown.text.toStdString();
    const Najomnik& owner = *model.NajomniciList.Items(0);
    EXPECT_EQ(owner.titul, QStringLiteral("Ing."));
    EXPECT_NE(std::find(owner.osoby.begin(), owner.osoby.end(), 3), owner.osoby.end())
        << "the persons typed are stored for the month shown";
}

YPX_IN_BOTH_LOCALES(EnterCommands);

} // namespace
