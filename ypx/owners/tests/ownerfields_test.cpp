// The owner windows' fields as a person types into them: each says what it
// holds where it is made, a figure is read whole as typed (never cut at a
// few characters and stored as what was left), a choice of "Áno" or "Nie"
// is chosen and never typed, and a room's figure refused is refused once,
// in the same words, whether its field was left or not. On either desktop.
#include "ownerwindowtest.h"

#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj3edit.h"
#include "ypx/owners/pridajnajomnika.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "mesgo/fieldkind.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

class OwnerFieldsTyped : public fixtures::DesktopLocaleTest {
protected:
    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
        model.ypx.kod = 1;
        model.ypx.rok = 2016;
        model.ypx.AddAdresa(TAdresa{0, 0, QStringLiteral("Hlavná 1"), QStringLiteral("Žilina"), 1001, QString()});
        model.ypx.AddAdresa(TAdresa{1, 1, QStringLiteral("Bočná 2"), QStringLiteral("Žilina"), 1001, QString()});
        Najomnik& o = fixtures::addFlatOwner(model, 120302, 1, 12, 3, 2, QStringLiteral("Anna"), QStringLiteral("Nová"),
                                             fixtures::day(2010, 1, 1));
        o.adresaId = 0;
        o.osoby.fill(2);
        o.setVykur({Miestnost{QStringLiteral("Izba"), 10.0f, 0.0f, 111}});
        main = std::make_unique<fixtures::FakeMainForm>(model);
        main->selectOwner(0);
    }
    void TearDown() override
    {
        ypxclock::reset();
        DesktopLocaleTest::TearDown();
    }

    static void showActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    const Najomnik& owner() const { return *model.NajomniciList.Items(0); }

    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
};

// The flat's figures of page "Základné údaje", each by the name its
// messages give it.
struct FlatFigure {
    const char* name;
    QLineEdit* TFrNewNaj1::*field;
};

const FlatFigure kFlatFigures[] = {{"Číslo bytu", &TFrNewNaj1::EditBytu},
                                   {"Číslo vchodu", &TFrNewNaj1::EditVchod},
                                   {"Podlažie", nullptr},
                                   {"Počet osôb v byte", nullptr}};

QLineEdit* flatField(TFrNewNaj1& page, const FlatFigure& figure)
{
    if (figure.field)
        return page.*figure.field;
    return QString::fromUtf8(figure.name) == QStringLiteral("Podlažie") ? static_cast<QLineEdit*>(page.EditPoschodie)
                                                                          : page.EditPocetOsob;
}

// Texts that are no figure of these fields and that a field stopping at
// two or three characters cut to one ("66," and "99", "6," of "6,5").
const char* const kNoFlatFigure[] = {"66,9 m2", "99999999999", "6,5", "1234"};

// The editor: "Použiť" clicked with the mouse over such a text refuses it
// naming the field, and the owner keeps what he had. A floor below ground
// typed whole is stored whole (it was "-1" of "-12").
TEST_P(OwnerFieldsTyped, TheEditorReadsAFlatsFigureWholeAndRefusesWhatIsNoneNamingIt)
{
    for (const FlatFigure& figure : kFlatFigures) {
        for (const char* typed : kNoFlatFigure) {
            mesgo::ScriptedDialogs dialogs;
            TEditOsUdaje editor(*main);
            ASSERT_NO_FATAL_FAILURE(showActive(editor));
            QLineEdit* field = flatField(*editor.page1(), figure);
            fixtures::clickAndTypeOver(field, QString::fromUtf8(typed));
            EXPECT_EQ(field->text(), QString::fromUtf8(typed)) << "typed whole";
            QPushButton* apply = child<QPushButton>(editor, "ButtonOK");
            if (apply->isEnabled())
                fixtures::clickCommand(apply);
            else
                QTest::mouseClick(apply, Qt::LeftButton);
            // Refused aloud, or, for the flat and the entrance, "Použiť"
            // offered no more while the field is red.
            const bool named = !dialogs.shown().empty()
                && dialogs.shown()[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(figure.name)));
            EXPECT_TRUE(named || (figure.field && !apply->isEnabled()))
                << figure.name << " " << typed << ": "
                << (dialogs.shown().empty() ? std::string("bez správy") : dialogs.shown()[0].text.toStdString());
            EXPECT_EQ(owner().cisloBytu, 12) << figure.name << " " << typed;
            EXPECT_EQ(owner().vchod, 2) << figure.name << " " << typed;
            EXPECT_EQ(owner().podlazie, 3) << figure.name << " " << typed;
            EXPECT_EQ(owner().osoby[4], 2) << figure.name << " " << typed;
            EXPECT_EQ(field->text(), QString::fromUtf8(typed)) << "kept to be corrected";
        }
    }
    mesgo::ScriptedDialogs dialogs;
    TEditOsUdaje editor(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(editor));
    fixtures::clickAndTypeOver(editor.page1()->EditPoschodie, QStringLiteral("-12"));
    fixtures::clickCommand(child<QPushButton>(editor, "ButtonOK"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(owner().podlazie, -12);
}

// The editor left over such a text by "Zatvoriť", Esc or the close box:
// the question over unstored work is asked, and its Enter ("Áno", store)
// refuses the text naming the field and stores nothing; the editor stays
// open showing it. It once stored what a field stopping at its few
// characters had kept of it.
TEST_P(OwnerFieldsTyped, ClosingTheEditorOverAFlatsFigureThatIsNoneStoresNothing)
{
    enum class Leave { Zatvorit, Esc, CloseBox };
    for (const Leave leave : {Leave::Zatvorit, Leave::Esc, Leave::CloseBox}) {
        for (const FlatFigure& figure : kFlatFigures) {
            mesgo::ScriptedDialogs dialogs;
            answerAsEnter(dialogs);
            TEditOsUdaje editor(*main);
            ASSERT_NO_FATAL_FAILURE(showActive(editor));
            QLineEdit* field = flatField(*editor.page1(), figure);
            fixtures::clickAndTypeOver(field, QStringLiteral("66,9 m2"));
            if (leave == Leave::Zatvorit)
                fixtures::clickCommand(child<QPushButton>(editor, "ButtonStorno"));
            else if (leave == Leave::Esc)
                QTest::keyClick(field, Qt::Key_Escape);
            else
                editor.close();
            bool asked = false;
            bool named = false;
            for (const mesgo::ShownDialog& d : dialogs.shown()) {
                asked = asked || d.enter.has_value();
                named = named || d.text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(figure.name)));
            }
            EXPECT_TRUE(asked) << figure.name << " " << int(leave);
            EXPECT_TRUE(named) << figure.name << " " << int(leave);
            EXPECT_TRUE(editor.isVisible()) << figure.name << " " << int(leave) << ": shown to be corrected";
            EXPECT_EQ(owner().cisloBytu, 12) << figure.name << " " << int(leave);
            EXPECT_EQ(owner().vchod, 2) << figure.name << " " << int(leave);
            EXPECT_EQ(owner().podlazie, 3) << figure.name << " " << int(leave);
            EXPECT_EQ(owner().osoby[4], 2) << figure.name << " " << int(leave);
        }
    }
}

// "Nová karta": "Pridať" clicked over such a text adds nobody and names the
// field; the owner typed with whole figures is added with them.
TEST_P(OwnerFieldsTyped, TheNewOwnerCardReadsAFlatsFigureWholeAndAddsNobodyOverOneThatIsNone)
{
    const auto typeOwner = [](TFrNewNaj1& p1) {
        const std::pair<QLineEdit*, const char*> typed[] = {
            {p1.EditMeno, "Ján"}, {p1.EditPriezvisko, "Kováč"}, {p1.EditBytu, "14"},
            {p1.EditPoschodie, "-12"}, {p1.EditVchod, "2"},     {p1.EditPocetOsob, "2"}};
        for (const auto& [field, text] : typed)
            fixtures::clickAndTypeOver(field, QString::fromUtf8(text));
    };
    for (const FlatFigure& figure : kFlatFigures) {
        for (const char* typed : kNoFlatFigure) {
            mesgo::ScriptedDialogs dialogs;
            TPridajNajomnika w(*main);
            ASSERT_NO_FATAL_FAILURE(showActive(w));
            typeOwner(*w.page1());
            QLineEdit* field = flatField(*w.page1(), figure);
            fixtures::clickAndTypeOver(field, QString::fromUtf8(typed));
            fixtures::clickCommand(child<QPushButton>(w, "ButtonOK"));
            ASSERT_FALSE(dialogs.shown().empty()) << figure.name << " " << typed;
            EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(figure.name))))
                << dialogs.shown()[0].text.toStdString();
            EXPECT_EQ(model.NajomniciList.Count(), 1) << figure.name << " " << typed << ": nobody added";
            EXPECT_EQ(field->text(), QString::fromUtf8(typed)) << "kept to be corrected";
        }
    }
    mesgo::ScriptedDialogs dialogs;
    TPridajNajomnika w(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(w));
    typeOwner(*w.page1());
    fixtures::clickCommand(child<QPushButton>(w, "ButtonOK"));
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik* added = nullptr;
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        if (model.NajomniciList.Items(i)->meno == QStringLiteral("Ján"))
            added = model.NajomniciList.Items(i);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->cisloBytu, 14);
    EXPECT_EQ(added->podlazie, -12);
    EXPECT_EQ(added->vchod, 2);
}

// "Byt v osobnom vlastníctve" and "Výťah" hold "Áno" or "Nie": letters
// typed into them choose nothing else ("Ano" went in as "Nie"), and what
// is stored is what they show.
TEST_P(OwnerFieldsTyped, OwnershipAndLiftAreChosenNeverTyped)
{
    mesgo::ScriptedDialogs dialogs;
    TEditOsUdaje editor(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(editor));
    TFrNewNaj1& p1 = *editor.page1();
    for (QComboBox* choice : {p1.CByt, p1.CVytah}) {
        choice->setFocus();
        QTest::keyClicks(choice, QStringLiteral("Ano"));
    }
    fixtures::clickAndTypeOver(p1.EditTitul, QStringLiteral("Ing."));
    fixtures::clickCommand(child<QPushButton>(editor, "ButtonOK"));
    ASSERT_EQ(owner().titul, QStringLiteral("Ing."));
    for (QComboBox* choice : {p1.CByt, p1.CVytah})
        EXPECT_TRUE(choice->currentText() == QStringLiteral("Áno") || choice->currentText() == QStringLiteral("Nie"))
            << choice->objectName().toStdString() << " shows " << choice->currentText().toStdString();
    EXPECT_EQ(owner().vlastnictvo, p1.CByt->currentText() == QStringLiteral("Áno") ? 1 : 0);
    EXPECT_EQ(owner().vytah, p1.CVytah->currentText() == QStringLiteral("Áno") ? 1 : 0);
}

// Every field of the owner windows a person can type into says what it
// holds, found in the windows themselves: a figure, a date or a text.
TEST_P(OwnerFieldsTyped, EveryFieldOfTheOwnerWindowsSaysWhatItHolds)
{
    mesgo::ScriptedDialogs dialogs;
    TEditOsUdaje editor(*main);
    TPridajNajomnika card(*main);
    TAddDelUser change(*main);
    int fields = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{&editor, &card, &change}) {
        for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
            if (line->isReadOnly() || qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
                continue;
            bool inGrid = false;
            for (QWidget* up = line->parentWidget(); up && !inGrid; up = up->parentWidget())
                inGrid = qobject_cast<QAbstractItemView*>(up) != nullptr;
            if (inGrid)
                continue;
            auto* box = qobject_cast<QComboBox*>(line->parentWidget());
            QWidget* field = box ? static_cast<QWidget*>(box) : line;
            ++fields;
            EXPECT_TRUE(mesgo::declaredKind(field) || mesgo::declaredKind(line) || mesgo::choosesWhatIsShown(field))
                << window->objectName().toStdString() << " › " << field->objectName().toStdString();
        }
    }
    EXPECT_GT(fields, 60);
}

// A heated room's area that is no area, "Pridať" clicked with the mouse:
// refused once, naming the field, in the same words whether the field was
// still being typed into or left for another; the text stays as typed, and
// no room is added.
TEST_P(OwnerFieldsTyped, ARoomsAreaIsRefusedOnceInTheSameWordsWhetherItsFieldWasLeftOrNot)
{
    mesgo::ScriptedDialogs dialogs;
    TEditOsUdaje editor(*main);
    ASSERT_NO_FATAL_FAILURE(showActive(editor));
    editor.SetFrame(TEditOsUdaje::kVykurovane);
    TFrNewNaj3Edit& heated = *editor.page3();
    heated.RoomList->clearSelection();
    fixtures::clickEmptyAndType(heated.IDIzba->lineEdit(), QStringLiteral("WC"));
    fixtures::clickEmptyAndType(heated.Korekcia, QStringLiteral("5"));
    fixtures::clickEmptyAndType(heated.VyrobneCislo, QStringLiteral("7"));
    fixtures::clickEmptyAndType(heated.Plocha, QStringLiteral("12,5x"));
    fixtures::clickCommand(heated.BtPridaj);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "refused once";
    const QString words = dialogs.shown()[0].text;
    EXPECT_TRUE(words.contains(QStringLiteral("„Plocha“"))) << words.toStdString();
    EXPECT_EQ(heated.Plocha->text(), QStringLiteral("12,5x")) << "kept as typed";
    EXPECT_TRUE(heated.Plocha->hasFocus());
    EXPECT_EQ(editor.editMiestnosti().vykur.size(), 1u) << "no room added";

    fixtures::clickEmptyAndType(heated.Korekcia, QStringLiteral("6"));
    fixtures::clickCommand(heated.BtPridaj);
    ASSERT_EQ(dialogs.shown().size(), 2u) << "refused once";
    EXPECT_EQ(dialogs.shown()[1].text, words);
    EXPECT_EQ(heated.Plocha->text(), QStringLiteral("12,5x")) << "kept as typed";
    EXPECT_TRUE(heated.Plocha->hasFocus()) << "shown to be corrected";
    EXPECT_EQ(editor.editMiestnosti().vykur.size(), 1u) << "no room added";
}

YPX_IN_BOTH_LOCALES(OwnerFieldsTyped);

} // namespace
