// The page footer editor: the sections loaded from and stored into the
// shared footer, the field codes put in at the caret, and the preview.
#include "ypx/setup/pagepreview.h"
#include "ypx/setup/pagesetup.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/laidout.h"
#include "testsupport/widgets/paintedtexts.h"
#include "testsupport/widgets/typetext.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

struct FooterFixture : ::testing::Test {
    YpxModel model;
    fixtures::FakeMainForm main{model};
    struct FixedDay {
        FixedDay() { ypxclock::setFixed(QDateTime(QDate(2023, 6, 5), QTime(9, 0))); }
        ~FixedDay() { ypxclock::reset(); }
    } today;

    FooterFixture()
    {
        model.pata = std::make_shared<TFolo>();
        TFolo& f = *model.pata;
        f.AddLeftPLine(QStringLiteral("SVB Pod hájom"));
        f.AddLeftPLine(QStringLiteral("##ADATE"));
        f.AddLeftPLine(QStringLiteral("tretí riadok"));
        f.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        f.ciaraV = 2;
    }

    static QPlainTextEdit* memo(const QWidget& w, const char* name)
    {
        return w.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    }
    static TFrPataPrew* preview(const QWidget& w, const char* name)
    {
        return w.findChild<TFrPataPrew*>(QString::fromLatin1(name));
    }
    static QPushButton* apply(const QWidget& w) { return w.findChild<QPushButton*>(QStringLiteral("ButtonOK")); }
};

TEST_F(FooterFixture, SectionsShowTwoLinesAndThePreviewExpandsTheCodes)
{
    TPageSetup editor(main);
    EXPECT_EQ(main.splashSteps, 1);
    editor.FormShow();
    EXPECT_EQ(memo(editor, "LeftPrew")->toPlainText(), QStringLiteral("SVB Pod hájom\n##ADATE"));
    EXPECT_EQ(memo(editor, "RightPrew2")->toPlainText(), QStringLiteral("Strana ##PG z ##CPG"));
    EXPECT_EQ(preview(editor, "FrPataPrew1")->text(0, 1), QStringLiteral("5.6.2023"));
    EXPECT_EQ(preview(editor, "FrPataPrew2")->text(2, 0), QStringLiteral("Strana 1 z 2"));
    EXPECT_EQ(editor.findChild<QComboBox*>(QStringLiteral("CiaraPataV"))->currentIndex(), 2);
    EXPECT_FALSE(apply(editor)->isEnabled());

    // The stored third line cannot be shown: the editor says so.
    auto* told = editor.findChild<QLabel*>(QStringLiteral("LDvaRiadky"));
    ASSERT_TRUE(told);
    EXPECT_FALSE(told->isHidden());
    EXPECT_TRUE(told->text().contains(QStringLiteral("viac ako dva riadky")));

    // A third line pasted is not taken, and the user is told.
    memo(editor, "StredPrew")->setPlainText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(memo(editor, "StredPrew")->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(apply(editor)->isEnabled());
    EXPECT_TRUE(told->text().contains(QStringLiteral("najviac dva riadky")));

    // Applying stores exactly two lines a section; an empty one as two blanks.
    apply(editor)->click();
    EXPECT_FALSE(apply(editor)->isEnabled());
    const TFolo& f = *model.pata;
    EXPECT_EQ(f.leftPLines, (std::vector<QString>{QStringLiteral("SVB Pod hájom"), QStringLiteral("##ADATE")}));
    EXPECT_EQ(f.stredPLines, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(f.leftVLines, (std::vector<QString>{QString(), QString()}));
    EXPECT_EQ(f.rightVLines, (std::vector<QString>{QStringLiteral("Strana ##PG z ##CPG"), QString()}));
    EXPECT_EQ(f.ciaraV, 2);

    // The separator style alone enables "Použiť" and leaves the preview.
    const QString shown = preview(editor, "FrPataPrew2")->text(2, 0);
    editor.findChild<QComboBox*>(QStringLiteral("CiaraPataV"))->setCurrentIndex(3);
    EXPECT_TRUE(apply(editor)->isEnabled());
    EXPECT_EQ(preview(editor, "FrPataPrew2")->text(2, 0), shown);
    apply(editor)->click();
    EXPECT_EQ(model.pata->ciaraV, 3);
}

TEST_F(FooterFixture, CodesGoInAtTheCaretOfTheSectionWhoseMenuOpened)
{
    TPageSetup editor(main);
    editor.FormShow();
    QPlainTextEdit* centre = memo(editor, "StredPrew2");
    centre->setPlainText(QStringLiteral("Prevzal:\n"));
    QTextCursor cursor = centre->textCursor();
    cursor.setPosition(7); // after "Prevzal"
    centre->setTextCursor(cursor);

    QAction* vdate = editor.codeMenu()->findChild<QAction*>(QStringLiteral("DtumvypracovanialenVyt1"));
    ASSERT_NE(vdate, nullptr);
    editor.prepareMenu(0); // a prescription section
    EXPECT_FALSE(vdate->isEnabled());
    editor.prepareMenu(4); // the billing centre
    EXPECT_TRUE(vdate->isEnabled());
    editor.codeMenu()->findChild<QAction*>(QStringLiteral("StranaXzY1"))->trigger();
    EXPECT_EQ(centre->toPlainText(), QStringLiteral("PrevzalStrana ##PG z ##CPG:\n"));
    EXPECT_EQ(preview(editor, "FrPataPrew2")->text(1, 0), QStringLiteral("PrevzalStrana 1 z 2:"));

    // The caret on the second line: the code goes there.
    cursor.setPosition(int(centre->toPlainText().size()));
    centre->setTextCursor(cursor);
    vdate->trigger();
    EXPECT_EQ(centre->toPlainText(), QStringLiteral("PrevzalStrana ##PG z ##CPG:\n##VDATE"));
    EXPECT_EQ(preview(editor, "FrPataPrew2")->text(1, 1), QStringLiteral("5.6.2023"));

    const struct {
        const char* action;
        const char* preview;
    } codes[] = {
        {"Menovlastnka2aaliastrana1", "Meno Priezvisko"},
        {"Prevzalprvstrana1", "Prevzal________"},
        {"XY1", "1/2"},
    };
    for (const auto& c : codes) {
        editor.prepareMenu(0);
        QPlainTextEdit* left = memo(editor, "LeftPrew");
        left->clear();
        editor.codeMenu()->findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
        EXPECT_EQ(preview(editor, "FrPataPrew1")->text(0, 0), QString::fromUtf8(c.preview)) << c.action;
    }
}

class FooterTyping : public fixtures::DesktopLocaleTest {
protected:
    YpxModel model;
    fixtures::FakeMainForm main{model};
};

// Typed key by key: a section takes two lines; Enter on the second line is
// refused with a word under the sections, and nothing typed is lost or
// moved: what is typed on stays on the second line, a blank apart from
// what was there. A text too long for its third of the preview ends in "…"
// there, clear of the middle part.
TEST_P(FooterTyping, ThirdLineIsRefusedAloudAndALongTextKeepsToItsThird)
{
    model.pata = std::make_shared<TFolo>();
    TPageSetup editor(main);
    editor.resize(700, 400);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto* left = FooterFixture::memo(editor, "LeftPrew2");
    auto* told = editor.findChild<QLabel*>(QStringLiteral("LDvaRiadky"));
    ASSERT_TRUE(left && told);
    EXPECT_TRUE(told->isHidden());

    editor.findChild<QTabWidget*>()->setCurrentIndex(1);
    left->setFocus();
    fixtures::typeText(left, QStringLiteral("Spoločenstvo – päta"));
    QTest::keyClick(left, Qt::Key_Return);
    fixtures::typeText(left, QStringLiteral("Riadok 2"));
    EXPECT_TRUE(told->isHidden());
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_FALSE(told->isHidden());
    EXPECT_TRUE(told->text().contains(QStringLiteral("najviac dva riadky")));
    QTest::keyClick(left, Qt::Key_Enter, Qt::ShiftModifier);
    fixtures::typeText(left, QStringLiteral("Riadok 3"));
    QTest::keyClick(left, Qt::Key_Return);
    fixtures::typeText(left, QStringLiteral("Riadok 4"));
    const QString second = QStringLiteral("Riadok 2 Riadok 3 Riadok 4");
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Spoločenstvo – päta\n") + second);
    EXPECT_EQ(FooterFixture::preview(editor, "FrPataPrew2")->text(0, 1), second);
    // Enter on the first line would push the second one out: refused too.
    left->moveCursor(QTextCursor::Start);
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Spoločenstvo – päta\n") + second);
    // With the second line gone, Enter makes one again.
    left->moveCursor(QTextCursor::End);
    for (int i = 0; i <= second.size(); ++i)
        QTest::keyClick(left, Qt::Key_Backspace);
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Spoločenstvo – päta"));
    QTest::keyClick(left, Qt::Key_Return);
    fixtures::typeText(left, QStringLiteral("Strana 2"));
    EXPECT_EQ(left->toPlainText(), QStringLiteral("Spoločenstvo – päta\nStrana 2"));

    // A long left text: whole in the footer, cut with "…" in its third.
    auto* preview = FooterFixture::preview(editor, "FrPataPrew2");
    auto* centre = FooterFixture::memo(editor, "StredPrew2");
    centre->setFocus();
    fixtures::typeText(centre, QStringLiteral("Stred"));
    const QString longText = QStringLiteral("Spoločenstvo vlastníkov bytov a nebytových priestorov Pod Hájom, Žilina");
    left->setFocus();
    left->moveCursor(QTextCursor::Start);
    left->moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    fixtures::typeText(left, longText);
    EXPECT_EQ(preview->text(0, 0), longText);
    EXPECT_TRUE(preview->shownText(0, 0).endsWith(QStringLiteral("…"))) << preview->shownText(0, 0).toStdString();
    EXPECT_EQ(preview->shownText(1, 0), QStringLiteral("Stred"));
    const QWidget* leftPart = preview->findChild<QWidget*>(QStringLiteral("Label1"));
    const QWidget* centrePart = preview->findChild<QWidget*>(QStringLiteral("Label2"));
    EXPECT_LT(leftPart->geometry().right(), centrePart->geometry().left());
    EXPECT_NEAR(leftPart->width(), centrePart->width(), 2);

    QTest::mouseClick(FooterFixture::apply(editor), Qt::LeftButton);
    EXPECT_EQ(model.pata->leftVLines, (std::vector<QString>{longText, QStringLiteral("Strana 2")}));
    EXPECT_EQ(model.pata->stredVLines, (std::vector<QString>{QStringLiteral("Stred"), QString()}));
}

// A line too wide for the printed page even in the smaller font the page
// takes for it is marked in the preview, red with its reason as the tool
// tip; one that the smaller font fits, or that fits as it is, is not. The
// mark follows the typing, in either kind of footer.
TEST_P(FooterTyping, ALineTooWideForThePageIsMarkedInThePreview)
{
    model.pata = std::make_shared<TFolo>();
    TPageSetup editor(main);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    const QString account = QStringLiteral("IBAN SK31 1100 0000 0026 2001 2345");
    const QString fitsSmaller =
        QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina, bankové spojenie: ") + account;
    const QString tooWide = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina, "
                                           "IČO 42123456, DIČ 2023123456, zapísané v registri Okresného úradu "
                                           "Žilina, bankové spojenie: Tatra banka, ")
                            + account;
    struct Case {
        int tab;
        const char* memo;
        const char* preview;
        int part;
    };
    for (const Case& c : {Case{0, "LeftPrew", "FrPataPrew1", 0}, Case{1, "RightPrew2", "FrPataPrew2", 2}}) {
        SCOPED_TRACE(c.memo);
        editor.findChild<QTabWidget*>()->setCurrentIndex(c.tab);
        auto* memo = FooterFixture::memo(editor, c.memo);
        auto* preview = FooterFixture::preview(editor, c.preview);
        ASSERT_TRUE(memo && preview);
        memo->setFocus();
        fixtures::typeText(memo, fitsSmaller);
        EXPECT_FALSE(preview->isTooWide(c.part, 0));
        const QString label = QStringLiteral("Label%1").arg(c.part + 1);
        const auto* part = preview->findChild<QWidget*>(label);
        ASSERT_TRUE(part);
        EXPECT_NE(part->palette().color(QPalette::WindowText), QColor(Qt::red));
        memo->moveCursor(QTextCursor::End);
        const QString rest = tooWide.mid(fitsSmaller.size() - account.size());
        // The account number typed anew after the added words.
        for (int i = 0; i < account.size(); ++i)
            QTest::keyClick(memo, Qt::Key_Backspace);
        fixtures::typeText(memo, rest);
        EXPECT_EQ(memo->toPlainText(), fitsSmaller.left(fitsSmaller.size() - account.size()) + rest);
        EXPECT_TRUE(preview->isTooWide(c.part, 0));
        EXPECT_FALSE(preview->isTooWide(c.part, 1));
        EXPECT_EQ(part->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(part->toolTip().endsWith(TFrPataPrew::tooWideText()));
        // Shortened again: the mark goes.
        for (int i = 0; i < int(rest.size()); ++i)
            QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_FALSE(preview->isTooWide(c.part, 0));
        EXPECT_TRUE(part->toolTip().isEmpty());
    }
}

namespace {

// The texts the section's box paints, in its viewport's pixels.
std::vector<fixtures::PaintedText> paintedLines(QPlainTextEdit* memo)
{
    fixtures::PaintedTexts painted(memo->viewport()->size());
    memo->viewport()->render(&painted);
    return painted.texts();
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

// A line typed key by key stays whole in view in its box, at the window's
// opening size and at its smallest: nothing scrolls sideways, its first
// letter included; a line longer than the box goes on in the rows below,
// and the second line follows it.
TEST_P(FooterTyping, ATypedLineStaysWholeInItsBox)
{
    model.pata = std::make_shared<TFolo>();
    const QString first = QStringLiteral("Prvý riadok päty");
    const QString longFirst =
        QStringLiteral("Prvý riadok päty – Spoločenstvo vlastníkov bytov a nebytových priestorov Pod Hájom, Žilina");
    const QString second = QStringLiteral("Druhý riadok ##PG");
    for (const bool smallest : {false, true}) {
        for (const QString& typed : {first, longFirst}) {
            SCOPED_TRACE((smallest ? "smallest " : "opening ") + typed.toStdString());
            TPageSetup editor(main);
            editor.show();
            if (smallest)
                editor.resize(1, 1);
            ASSERT_TRUE(fixtures::waitUntilLaidOut(editor));
            editor.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            auto* left = FooterFixture::memo(editor, "LeftPrew");
            ASSERT_TRUE(left);
            left->setFocus();
            fixtures::typeText(left, typed);
            QTest::keyClick(left, Qt::Key_Return);
            fixtures::typeText(left, second);
            ASSERT_TRUE(fixtures::waitUntilLaidOut(editor));
            EXPECT_EQ(left->toPlainText(), typed + QLatin1Char('\n') + second);

            const std::vector<fixtures::PaintedText> painted = paintedLines(left);
            ASSERT_FALSE(painted.empty());
            const QRectF room(QPointF(0, 0), QSizeF(left->viewport()->size()));
            QString shown;
            for (const fixtures::PaintedText& text : painted) {
                shown += text.text;
                EXPECT_GE(text.box.left(), room.left()) << text.text.toStdString();
                EXPECT_LE(text.box.right(), room.right() + 1.0) << text.text.toStdString();
                EXPECT_GE(text.box.top(), room.top()) << text.text.toStdString();
                EXPECT_LE(text.box.bottom(), room.bottom() + 1.0) << text.text.toStdString();
            }
            EXPECT_TRUE(painted.front().text.startsWith(QStringLiteral("Prvý"))) << painted.front().text.toStdString();
            EXPECT_EQ(withoutBlanks(shown), withoutBlanks(typed + second)) << shown.toStdString();
            // The box leaves its window room for the rest.
            EXPECT_LE(left->geometry().bottom(), editor.height());
        }
    }
}

// A footer the page cannot hold below its text, typed key by key (three
// lines of two hundred characters side by side and the page number below),
// is refused at "Použiť" with the reason, the shared footer left as it was
// and "Použiť" still offered; shortened to what the page holds, it is taken.
TEST_P(FooterTyping, AFooterThePageCannotHoldIsRefusedAtApply)
{
    model.pata = std::make_shared<TFolo>();
    model.pata->AddRightVLine(QStringLiteral("Strana ##PG"));
    mesgo::ScriptedDialogs dialogs;
    TPageSetup editor(main);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QString words;
    while (words.size() < 200)
        words += QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, účet SK31 1100 0000 0026 2001 2345, ");
    words = words.left(200).trimmed();
    for (const char* name : {"LeftPrew", "StredPrew", "RightPrew"}) {
        auto* memo = FooterFixture::memo(editor, name);
        ASSERT_TRUE(memo);
        memo->setFocus();
        fixtures::typeText(memo, words);
    }
    auto* right = FooterFixture::memo(editor, "RightPrew");
    QTest::keyClick(right, Qt::Key_Return);
    fixtures::typeText(right, QStringLiteral("Strana ##PG z ##CPG"));
    ASSERT_TRUE(FooterFixture::apply(editor)->isEnabled());

    QTest::mouseClick(FooterFixture::apply(editor), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Päta stránky predpisu sa nezmestí na stranu")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("miesto pre 3 riadky"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(model.pata->rightVLines, std::vector<QString>{QStringLiteral("Strana ##PG")});
    EXPECT_TRUE(model.pata->leftPLines.empty());
    EXPECT_TRUE(model.pata->rightPLines.empty());
    EXPECT_TRUE(FooterFixture::apply(editor)->isEnabled());

    // The centre and the right line emptied: the left one wraps over two
    // lines, the page number below it; the page holds that.
    for (const char* name : {"StredPrew", "RightPrew"}) {
        auto* memo = FooterFixture::memo(editor, name);
        memo->setFocus();
        memo->moveCursor(QTextCursor::Start);
        memo->moveCursor(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTest::keyClick(memo, Qt::Key_Backspace);
    }
    EXPECT_EQ(right->toPlainText(), QStringLiteral("\nStrana ##PG z ##CPG"));
    QTest::mouseClick(FooterFixture::apply(editor), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(model.pata->leftPLines, (std::vector<QString>{words, QString()}));
    EXPECT_EQ(model.pata->rightPLines, (std::vector<QString>{QString(), QStringLiteral("Strana ##PG z ##CPG")}));
    EXPECT_EQ(model.pata->rightVLines, (std::vector<QString>{QStringLiteral("Strana ##PG"), QString()}));
    EXPECT_FALSE(FooterFixture::apply(editor)->isEnabled());
}

YPX_IN_BOTH_LOCALES(FooterTyping);

} // namespace
