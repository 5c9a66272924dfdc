// The prescription editor's texts as a person types and pastes them: a
// letter the data file cannot hold is refused in the grid's name and basis
// cells, in the note and in the group box, and what is stored is what the
// file gives back.
#include "ypx/prescriptions/windows/tests/editorfixture.h"

#include "testsupport/fixtures/storedfile.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/prescriptions/predpisgrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace predpisgrid {

namespace {

const QString kForeign = QStringLiteral("Fond Ωμέγα 中文 🏠 \"úver\"");

class EditorTexts : public Editor, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    void TearDown() override
    {
        editor->hide();
        fixtures::setDesktopLocale("sk");
    }

    // The messages shown once the refused keys have been handled.
    QStringList told(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([this, count] { return int(dialogs.shown().size()) >= count; }));
        return messages();
    }
    // The open cell editor of the grid.
    QLineEdit* cellEditor() const
    {
        for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
};

} // namespace

TEST_P(EditorTexts, ARowsNameIsRefusedAsItIsTypedAndStoredAsShown)
{
    typePlatiOd(QStringLiteral("1.9.2016"));
    // Typed key by key into the name: the letters the file lacks are not taken.
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColNazov, kForeign));
    EXPECT_EQ(grid()->cellText(1, kColNazov), QStringLiteral("Fond    \"úver\""));
    EXPECT_TRUE(told(1).last().startsWith(QStringLiteral("Znak")));

    // Pasted: refused whole, the cell editor keeps what it held.
    grid()->setFocus();
    grid()->setCurrentCell(1, kColNazov);
    QTest::keyClick(grid(), Qt::Key_F2);
    QLineEdit* cell = cellEditor();
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    fixtures::pasteText(cell, kForeign);
    EXPECT_EQ(cell->text(), QStringLiteral("Fond    \"úver\""));
    EXPECT_TRUE(told(2).last().startsWith(QStringLiteral("Znaky „Ω“ (U+03A9), „μ“ (U+03BC), „έ“ (U+03AD), „γ“ "
                                                         "(U+03B3), „α“ (U+03B1) a ďalšie")));
    cell->selectAll();
    fixtures::pasteText(cell, QStringLiteral("Fond opráv \"úver\" – Šťastná"));
    QTest::keyClick(cell, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return cellEditor() == nullptr; }));
    EXPECT_EQ(grid()->cellText(1, kColNazov), QStringLiteral("Fond opráv \"úver\" – Šťastná"));

    // The basis text is a text of the file too; a superscript two is not.
    // (What is left must name a key: "byt", the row's count.)
    ASSERT_TRUE(fixtures::typeInCell(grid(), 1, kColPrepocet, QStringLiteral("b²yt")));
    EXPECT_EQ(grid()->cellText(1, kColPrepocet), QStringLiteral("byt"));
    EXPECT_TRUE(told(3).last().startsWith(QStringLiteral("Znak „²“ (U+00B2)")));

    // The note, typed and pasted.
    auto* note = child<QTextEdit>("Poznamka");
    ASSERT_TRUE(note->isEnabled());
    QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, note->viewport()->rect().center());
    fixtures::typeText(note, QStringLiteral("Záloha Ω"));
    EXPECT_EQ(told(4).size(), 4);
    fixtures::pasteText(note, QStringLiteral("中文"));
    EXPECT_EQ(told(5).size(), 5);
    fixtures::typeText(note, QStringLiteral("zvýšená"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Záloha zvýšená"));

    // "Použiť" clicked with the mouse, which takes the focus from the note.
    auto* apply = child<QPushButton>("ButtonOK");
    bool noteLeft = false;
    const auto seen =
        QObject::connect(apply, &QPushButton::clicked, apply, [&noteLeft, note] { noteLeft = !note->hasFocus(); });
    QTest::mouseClick(apply, Qt::LeftButton);
    QObject::disconnect(seen);
    EXPECT_TRUE(noteLeft);
    EXPECT_EQ(dialogs.shown().size(), 5u) << messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(predpisyOf(0).size(), 3u);

    QTemporaryDir folder;
    QString why;
    const auto reopened = fixtures::savedAndReopened(*model, folder.filePath(QStringLiteral("predpis.ypx")), &why);
    ASSERT_NE(reopened, nullptr) << why.toStdString();
    const std::vector<Predpis*> stored = fixtures::prescriptionsOf(*reopened, 0);
    ASSERT_EQ(stored.size(), 3u);
    const Predpis& last = *stored.back();
    ASSERT_FALSE(last.skupiny.empty());
    const Group& group = last.skupiny.front();
    ASSERT_GE(group.polozky.size(), 2u);
    EXPECT_EQ(group.polozky[1].nazov, QStringLiteral("Fond opráv \"úver\" – Šťastná"));
    EXPECT_EQ(group.polozky[1].text, QStringLiteral("byt"));
    EXPECT_EQ(group.polozky[1].kluc, 2);
    EXPECT_EQ(last.poznamky, QStringList{QStringLiteral("Záloha zvýšená")});
}

// A group's name typed into the group box goes to the new group the
// "Pridať" offers it for.
TEST_P(EditorTexts, AGroupsNameTypedIntoTheBoxTakesOnlyWhatTheFileHolds)
{
    QComboBox* box = groups();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    fixtures::typeText(box, QStringLiteral("Služby Ω"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Služby "));
    EXPECT_TRUE(told(1).last().startsWith(QStringLiteral("Znak „Ω“ (U+03A9)")));
}

INSTANTIATE_TEST_SUITE_P(Locales, EditorTexts, ::testing::Values("sk", "C"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace predpisgrid
