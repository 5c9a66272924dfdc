// The owner editor's texts as a person types and pastes them: a letter the
// data file cannot hold and a text longer than its field are refused where
// they are typed, and what "Použiť" stores is what the file gives back.
#include "ownerwindowtest.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/storedfile.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using fixtures::day;

namespace {

// Each test starts with a single owner, already selected, in an editor that is shown and active,
// since typing and focus need an active window. The scripted dialogs collect messages over the
// whole test, so the counts given to told run on from one refusal to the next.
class OwnerTexts : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        fixtures::DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2026, 4, 10), QTime(10, 0)));
        model.ypx.rok = 2026;
        fixtures::addFlatOwner(model, 10101, 1, 1, 1, 1, QStringLiteral("Ján"), QStringLiteral("Novák"),
                               day(2005, 1, 1));
        main = std::make_unique<fixtures::FakeMainForm>(model);
        main->selectOwner(0);
        editor = std::make_unique<TEditOsUdaje>(*main);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    void TearDown() override
    {
        // The editor goes first, while the main form and the model it was built on still exist and
        // the clock is still fixed.
        editor.reset();
        ypxclock::reset();
        fixtures::DesktopLocaleTest::TearDown();
    }

    // The message that told the refusal, once the refused key was handled.
    QString told(std::size_t count)
    {
        // Messages are counted from 1. If the awaited one never comes, the failure is recorded and
        // an empty text returned, so the test goes on without reading past the end of the list.
        EXPECT_TRUE(QTest::qWaitFor([this, count] { return dialogs.shown().size() >= count; }));
        return dialogs.shown().size() >= count ? dialogs.shown()[count - 1].text : QString();
    }

    // "Použiť" clicked with the mouse, which takes the focus from the field.
    void applyByClick(QLineEdit* typedLast)
    {
        auto* apply = child<QPushButton>(*editor, "ButtonOK");
        // A disabled button would swallow the click and nothing would be stored.
        ASSERT_TRUE(apply->isEnabled());
        bool fieldLeft = false;
        // Focus is sampled while the click is being signalled, not afterwards. If the signal never
        // came, fieldLeft would stay false, so the last check also proves that the click arrived.
        const auto seen = QObject::connect(apply, &QPushButton::clicked, apply,
                                           [&fieldLeft, typedLast] { fieldLeft = !typedLast->hasFocus(); });
        QTest::mouseClick(apply, Qt::LeftButton);
        // The lambda refers to a local variable, so it must not stay connected once this method
        // returns.
        QObject::disconnect(seen);
        EXPECT_TRUE(fieldLeft);
    }

    mesgo::ScriptedDialogs dialogs;
    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TEditOsUdaje> editor;
};

} // namespace

// Typing and pasting are refused differently: a typed letter is dropped alone, leaving "Ing. "
// with its blank, while a paste is taken whole or not at all. The texts are then compared in the
// field, in the model and in a file saved and opened again.
TEST_P(OwnerTexts, ATitleAndASurnameTakeOnlyWhatTheDataFileHolds)
{
    TFrNewNaj1& page = *editor->page1();
    fixtures::typeOver(page.EditTitul, QStringLiteral("Ing. 中"), Qt::Key_Tab);
    EXPECT_EQ(page.EditTitul->text(), QStringLiteral("Ing. "));
    EXPECT_TRUE(told(1).startsWith(QStringLiteral("Znak „中“ (U+4E2D) sa do súboru nedá uložiť")));

    // A surname of 290 characters pasted, and one with Greek letters: both
    // refused whole; the surname typed next is taken.
    QLineEdit* surname = page.EditPriezvisko;
    surname->setFocus();
    surname->selectAll();
    fixtures::pasteText(surname, QString(290, u'Š'));
    EXPECT_EQ(surname->text(), QStringLiteral("Novák"));
    EXPECT_EQ(told(2),
              QStringLiteral("Do poľa „Priezvisko“ sa zmestí najviac 255 znakov – viac ich súbor neuloží. Dlhší text pole "
                             "neprijalo."));
    // The refused paste left "Novák" in place; it is selected again so that the next one would
    // replace it, not be inserted into it.
    surname->selectAll();
    fixtures::pasteText(surname, QStringLiteral("Fond Ωμέγα 中文 🏠 \"úver\""));
    EXPECT_EQ(surname->text(), QStringLiteral("Novák"));
    // The message names the first five letters that cannot be stored, in the order they occur, and
    // sums up the rest, here the Chinese ones and the picture, as "a ďalšie".
    EXPECT_TRUE(told(3).startsWith(QStringLiteral("Znaky „Ω“ (U+03A9), „μ“ (U+03BC), „έ“ (U+03AD), „γ“ (U+03B3), "
                                                  "„α“ (U+03B1) a ďalšie")));
    surname->selectAll();
    fixtures::typeText(surname, QStringLiteral("Nováková-Šťastná \"st.\""));
    // Still three messages: accented letters, the hyphen and the quotation marks were all taken
    // without a word.
    EXPECT_EQ(dialogs.shown().size(), 3u);

    applyByClick(surname);
    const Najomnik& stored = *model.NajomniciList.Items(0);
    EXPECT_EQ(stored.titul, page.EditTitul->text());
    EXPECT_EQ(stored.priezvisko, surname->text());

    QTemporaryDir folder;
    QString why;
    const auto reopened = fixtures::savedAndReopened(model, folder.filePath(QStringLiteral("texty.ypx")), &why);
    ASSERT_NE(reopened, nullptr) << why.toStdString();
    EXPECT_EQ(reopened->NajomniciList.Items(0)->titul, QStringLiteral("Ing. "));
    EXPECT_EQ(reopened->NajomniciList.Items(0)->priezvisko, QStringLiteral("Nováková-Šťastná \"st.\""));
}

// The limit of 255 is inclusive and counts characters, accented ones as one each. A text of just
// that length must pass the field, the model and the file without losing its end.
TEST_P(OwnerTexts, ASurnameOfTheFieldsWholeLengthIsStoredWhole)
{
    QLineEdit* surname = editor->page1()->EditPriezvisko;
    // The piece has 21 characters; thirteen make 273, cut to 255. The cut falls three letters into
    // a piece, so the text ends in "Šťa" and not in a blank.
    const QString full = QStringLiteral("Šťastná-Ľubovnianska ").repeated(13).left(255);
    surname->setFocus();
    surname->selectAll();
    fixtures::pasteText(surname, full);
    EXPECT_EQ(surname->text(), full);
    // One letter more cannot be typed.
    fixtures::typeText(surname, QStringLiteral("x"));
    EXPECT_EQ(surname->text(), full);
    EXPECT_TRUE(told(1).startsWith(QStringLiteral("Do poľa „Priezvisko“ sa zmestí najviac 255 znakov")));

    applyByClick(surname);
    QTemporaryDir folder;
    QString why;
    const auto reopened = fixtures::savedAndReopened(model, folder.filePath(QStringLiteral("texty.ypx")), &why);
    ASSERT_NE(reopened, nullptr) << why.toStdString();
    EXPECT_EQ(reopened->NajomniciList.Items(0)->priezvisko, full);
}

YPX_IN_BOTH_LOCALES(OwnerTexts);
