/*
 * Drives the prescription editor's commands by calling its handlers directly and checks the model,
 * the grid and the messages they leave. Questions are answered from a queue filled beforehand, and
 * execDialog stands in for running a dialog: the lambda gets the dialog, works its controls and
 * returns the result code. The fixture starts with three prescriptions: index 0 is Novák's and
 * index 1 Malá's, both of 1.1.2016, and index 2 is Novák's of 1.5.2016. The editor opens on that
 * latest one, so cases about January choose tab 0 first. Later steps of a case build on what the
 * earlier ones stored, so their order matters.
 */
#include "common/time/tdatetime.h"
#include "ypx/app/logform.h"
#include "common/ui/popupmenustyle.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/windows/tests/editorfixture.h"
#include "ypx/prescriptions/windows/zalohapr.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace predpisgrid {
using fixtures::day;

// The two deletions cut differently: the first goes by day across all owners, the second by owner
// across all days.
TEST_F(Editor, DeletingTheDayForEveryOwnerAndAllOfOneOwner)
{
    tabs()->setCurrentIndex(0);
    // The captions name the shown day and owner, so the popup handler has to run before they are
    // read.
    editor->DeletePrPopup();
    EXPECT_EQ(child<QAction>("Vymazakadem1")->text(),
              QStringLiteral("Vymazať predpis ku 1.1.2016 každému vlastníkovi"));
    EXPECT_EQ(child<QAction>("Vymazavetkypredpisylenpre1")->text(),
              QStringLiteral("Vymazať všetky predpisy pre meno: Novák"));
    // Refusing the question must leave all three prescriptions in place.
    dialogs.answer(mesgo::kNo);
    editor->Vymazakadem1Click();
    EXPECT_EQ(model->PredpisyList.Count(), 3);
    // A prescription of that day at noon goes too: whole days.
    fixtures::addStandardPredpis(*model, 2, day(2016, 1, 1) + 0.5);
    dialogs.answer(mesgo::kYes);
    editor->Vymazakadem1Click();
    EXPECT_EQ(dialogs.shown().back().text,
              QStringLiteral("Želáte si naozaj vymazať VŠETKY predpisy záloh s platnosťou ku: \r\n- 1.1.2016. "
                             "\r\n\r\n(Každému vlastníkovi sa zmaže predpis s uvedenou platnosťou!)"));
    // Four prescriptions were stored by now; the two January ones and the one at noon go, and
    // Novák's of 1.5.2016 stays, now at index 0.
    ASSERT_EQ(model->PredpisyList.Count(), 1);
    EXPECT_EQ(tabTexts(), QStringList{QStringLiteral("1.5.2016")});
    EXPECT_EQ(editor->predpisIndexes(), (std::vector<int>{1, 0}));

    dialogs.answer(mesgo::kYes);
    editor->Vymazavetkypredpisylenpre1Click();
    EXPECT_EQ(model->PredpisyList.Count(), 0);
    EXPECT_EQ(tabs()->count(), 0);
    // Once the shown owner has no prescription left, there is none to start a new one from and
    // adding is off.
    EXPECT_FALSE(child<QWidget>("predpisAdd")->isEnabled());
}

// Each carrying command is limited to the day of the shown tab, so Novák's May prescription at
// index 2 serves as the control that must stay untouched.
TEST_F(Editor, CarryingAnItemANameANoteAndABillingGroupIntoTheDay)
{
    tabs()->setCurrentIndex(0);
    // The water row: its name and unit go into every January prescription.
    grid()->setCurrentCell(1, kColNazov);
    // Typing changes only the editor's working copy; the command below takes the row from there
    // into the stored prescriptions.
    type(1, kColNazov, QStringLiteral("Vodné"));
    type(1, kColMJ, QStringLiteral("5"));
    dialogs.answer(mesgo::kYes);
    editor->Upravipoloku1Click();
    for (int p : {0, 1}) {
        EXPECT_EQ(model->PredpisyList.Items(p)->skupiny[0].polozky[1].nazov, QStringLiteral("Vodné")) << p;
        EXPECT_EQ(model->PredpisyList.Items(p)->skupiny[0].polozky[1].mj, 5) << p;
    }
    // The May prescription keeps the old name because its day differs, although the owner is the
    // same.
    EXPECT_EQ(model->PredpisyList.Items(2)->skupiny[0].polozky[1].nazov, QStringLiteral("Studená voda"));
    // The typed row is already stored by the command, so nothing is left to apply.
    EXPECT_FALSE(child<QPushButton>("ButtonOK")->isEnabled());

    // The group's name, in every prescription of the day; the editor shows it.
    showGroup(QStringLiteral("Služby"));
    // Two replies are queued: the new name for the text prompt, then the consent to change every
    // prescription of the day.
    dialogs.text(QStringLiteral("Správa domu")).answer(mesgo::kYes);
    editor->BtEditClick();
    EXPECT_EQ(model->PredpisyList.Items(1)->skupiny[1].nazov, QStringLiteral("Správa domu"));
    EXPECT_EQ(model->PredpisyList.Items(2)->skupiny[1].nazov, QStringLiteral("Služby"));
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Správa domu"));
    EXPECT_EQ(grid()->cellText(0, kColNazov), QStringLiteral("Správa"));
    // No yes or no is queued here, as a name already used by another group must end the command
    // before any question.
    dialogs.text(QStringLiteral("Zálohy"));
    editor->BtEditClick();  // another group's name: nothing, silently
    EXPECT_EQ(groups()->currentText(), QStringLiteral("Správa domu"));

    // The note.
    child<QTextEdit>("Poznamka")->setPlainText(QStringLiteral("Platí od januára."));
    editor->PataPopupPopup();
    EXPECT_EQ(child<QAction>("Nastavitdovsetkchpredpisovku1")->text(),
              QStringLiteral("Nastavit do všetkých predpisov ku:  1.1.2016"));
    dialogs.answer(mesgo::kYes);
    editor->Nastavitdovsetkchpredpisovku1Click();
    EXPECT_EQ(model->PredpisyList.Items(1)->poznamky, QStringList{QStringLiteral("Platí od januára.")});
    EXPECT_TRUE(model->PredpisyList.Items(2)->poznamky.isEmpty());

    // The billing group for entrance 1; Veľký (entrance 2) keeps his, Malá's
    // prescription without the item is listed.
    fixtures::addStandardPredpis(*model, 2, day(2016, 1, 1));
    // Malá's first item now reads "Fond" and no longer equals "Fond opráv", so the command finds
    // no item to set in her prescription.
    model->PredpisyList.Items(1)->skupiny[0].polozky[0].nazov = QStringLiteral("Fond");
    showGroup(QStringLiteral("Zálohy"));
    grid()->setCurrentCell(0, kColNazov);
    QStringList shownLog;
    // The handler may be given any dialog the command runs, so only the log's lines are picked
    // out.
    editor->execDialog = [&shownLog](QDialog& dialog) {
        if (auto* log = qobject_cast<TLogForm*>(&dialog))
            shownLog = log->lines();
        return 0;
    };
    dialogs.answer(mesgo::kYes);
    editor->NastavFSVchoduClick(3);
    EXPECT_EQ(dialogs.shown().back().text,
              QStringLiteral("Nastaviť fakturačnú skupinu 3 každému vlastníkovi vo vchode číslo 1?"));
    // Only the prescription of entrance 1 that has the item gets group 3; Veľký's, at index 3, is
    // of the same day but keeps 1.
    EXPECT_EQ(model->PredpisyList.Items(0)->skupiny[0].polozky[0].fs, 3);
    EXPECT_EQ(model->PredpisyList.Items(3)->skupiny[0].polozky[0].fs, 1);
    EXPECT_EQ(shownLog, QStringList{QStringLiteral("Byt 2 Malá Eva - Predpis neobsahuje položku: Fond opráv. "
                                                   "Aktualizácia fakturačnej skupiny neúspešná.")});
}

TEST_F(Editor, ANewPrescriptionFromTheShownOne)
{
    // Novák's latest is 1.5.2016: the choice proposes 1.6.2016.
    QDate proposed;
    // The proposed date is read before the click on "BtUse", while the choice still holds the
    // editor's proposal.
    editor->execDialog = [&proposed](QDialog& dialog) {
        auto* menu = qobject_cast<TnewPredpisMenu*>(&dialog);
        proposed = tdate::toQDate(menu->platiOd());
        menu->findChild<QPushButton*>(QStringLiteral("BtUse"))->click();
        return 1;
    };
    editor->predpisAddClick();
    EXPECT_EQ(proposed, QDate(2016, 6, 1));
    ASSERT_EQ(predpisyOf(0).size(), 3u);
    const Predpis& june = *predpisyOf(0).back();
    EXPECT_DOUBLE_EQ(june.datum, day(2016, 6, 1));
    // The link to constant 7 is carried over, unlike the amounts of unlinked items checked below.
    EXPECT_EQ(june.skupiny[0].polozky[0].idKonst, 7);
    EXPECT_DOUBLE_EQ(june.skupiny[0].polozky[1].suma, 0.0) << "own amounts start at 0";
    EXPECT_DOUBLE_EQ(june.skupiny[1].polozky[0].suma, 0.0);
    // The chosen mode lasts for one addition only; -1 means that none is pending.
    EXPECT_EQ(editor->newPredpisMode(), -1);

    // Only the groups.
    editor->execDialog = [](QDialog& dialog) {
        // Choosing groups only must switch off the choice of copying items together with its
        // dependent option.
        dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->click();
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("cb21"))->isEnabled());
        dialog.findChild<QPushButton*>(QStringLiteral("BtUse"))->click();
        return 1;
    };
    editor->predpisAddClick();
    ASSERT_EQ(predpisyOf(0).size(), 4u);
    // The June prescription just stored is now the latest, so the next proposal moves on to
    // 1.7.2016.
    EXPECT_DOUBLE_EQ(predpisyOf(0).back()->datum, day(2016, 7, 1));
    EXPECT_TRUE(predpisyOf(0).back()->skupiny[0].polozky.empty());

    // "Zatvoriť" stores nothing and keeps the editor's date.
    const QDate shown = shownPlatiOd();
    // The date is compared as well as the count, because the proposal for the new prescription
    // must not leak into the editor's own field.
    editor->execDialog = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("BtClose"))->click();
        return 0;
    };
    editor->predpisAddClick();
    EXPECT_EQ(predpisyOf(0).size(), 4u);
    EXPECT_EQ(shownPlatiOd(), shown);
}

// Compared by month number alone, December 2015 (12) would beat March 2016 (3); by full date March
// is the latest and the proposal is 1.4.2016.
TEST_F(Editor, TheProposalAcrossAYearEndTakesTheLatestDate)
{
    fixtures::addStandardPredpis(*model, 2, day(2015, 12, 1));
    fixtures::addStandardPredpis(*model, 2, day(2016, 3, 1));
    main.selectOwner(2);
    // The fixture showed the editor for Novák, so it must be shown again to load the owner
    // selected here.
    editor->FormShow();
    QDate proposed;
    editor->execDialog = [&proposed](QDialog& dialog) {
        proposed = tdate::toQDate(static_cast<TnewPredpisMenu&>(dialog).platiOd());
        dialog.reject();
        return 0;
    };
    editor->predpisAddClick();
    EXPECT_EQ(proposed, QDate(2016, 4, 1));
}

TEST_F(Editor, ClosingChecksTheMonthsAndWarnsOnceAboutAMadeBilling)
{
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    // A billing dated within the data year stands for one already made, which prescriptions stored
    // later would no longer match.
    auto done = std::make_unique<Predpis>();
    done->datum = day(2016, 3, 15);
    model->VyuctovaniaList.Add(std::move(done));
    EXPECT_TRUE(editor->FormCloseQuery()) << "nothing stored yet";
    EXPECT_TRUE(messages().isEmpty());

    // Applying a new date stores a third prescription for Novák, and only this makes the next
    // close query warn.
    typePlatiOd(QStringLiteral("1.9.2016"));
    editor->ButtonOKClick();
    EXPECT_TRUE(editor->FormCloseQuery());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Upozornenie!"));
    // The warning does not block closing, and asking again stays silent.
    EXPECT_TRUE(editor->FormCloseQuery());
    EXPECT_EQ(messages().size(), 1) << "once";

    // Two prescriptions in May keep the window open.
    fixtures::addStandardPredpis(*model, 0, day(2016, 5, 20));
    // Novák already has one of 1.5.2016, so this is his second in the same month; unlike the
    // warning, this check refuses to close.
    EXPECT_FALSE(editor->FormCloseQuery());
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("Niektorý z mesiacov obsahuje viac ako jeden predpis.")));
}

TEST_F(Editor, TheCalculatorForTheShownOwner)
{
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    grid()->setCurrentCell(1, kColNazov);  // the water, 2 × 10.0 a month
    QStringList proposal;
    editor->execDialog = [&proposal](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.FormShow();
        for (const char* name : {"EMesiace", "EZaplatene", "EVyuct", "EKoef", "EMJ"})
            proposal << calc.edit(name)->text();
        proposal << calc.findChild<QLabel*>(QStringLiteral("Platnost"))->text()
                 << calc.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        calc.edit("EKoef")->setText(QStringLiteral("1,1"));
        proposal << calc.findChild<QLabel*>(QStringLiteral("LZalohaPrew"))->text()
                 << calc.findChild<QLabel*>(QStringLiteral("LZalohaPr"))->text()
                 << calc.findChild<QLabel*>(QStringLiteral("LZalohaMJ"))->text();
        calc.BtOkClick();
        return 1;
    };
    // With coefficient 1,1 the basis is 300 × 1.1 = 330. Spread over the whole year it gives 330 /
    // 12 = 27,50; for the rest of this year (330 - 80) / 8 = 31,25; per unit 31.25 / 2 = 15.625,
    // shown as 15,63.
    editor->Aktulnypredpis1Click();
    // May to December; paid January to April 4 × 20; billed 300.
    EXPECT_EQ(proposal, (QStringList{"8", "80,00", "300,00", "1,00", "2", "01.05.2016", "Studená voda", "27,50 €",
                                     "31,25 €", "15,63 €"}));
    EXPECT_EQ(grid()->cellText(1, kColCena), QStringLiteral("15,63"));
    // The total stays 31,25 and not 31,26, which twice the rounded unit price would give.
    EXPECT_EQ(grid()->cellText(1, kColSpolu), QStringLiteral("31,25"));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());
    // The coefficient outlives the dialog as a static of the editor, which is why the fixture
    // resets it before each case.
    EXPECT_DOUBLE_EQ(TPredpisCreate::rememberedKoeficient, 1.1);

    // A linked row is refused; a coefficient that is no number is forgotten.
    grid()->setCurrentCell(0, kColNazov);
    editor->execDialog = [](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.FormShow();
        // The value remembered from the first run comes back, written with two decimals.
        EXPECT_EQ(calc.edit("EKoef")->text(), QStringLiteral("1,10"));
        calc.edit("EKoef")->setText(QStringLiteral("x"));
        calc.BtOkClick();
        return 0;
    };
    editor->Aktulnypredpis1Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Položka je prepojená s tabuľkou konštánt")));
    // The fall from 1.1 back to 1.0 shows that unreadable text resets the coefficient rather than
    // keeping the last good one.
    EXPECT_DOUBLE_EQ(TPredpisCreate::rememberedKoeficient, 1.0);
}

TEST_F(Editor, TheCalculatorNeverTakesAThousandForOne)
{
    // "1.000" paid is a thousand to a Slovak reader: the advance is not
    // written from 1,00 €, the person is told how to write the sum, on a
    // desktop with a decimal comma and with a point.
    fixtures::addLastYearsBilling(*model, 0, 300.0);
    grid()->setCurrentCell(1, kColNazov);
    const QString price = grid()->cellText(1, kColCena);
    // Keeps the default locale of the moment, to be put back after the loop.
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        // Messages pile up over both passes, so each pass counts from where it began.
        const qsizetype told = messages().size();
        editor->execDialog = [](QDialog& dialog) {
            auto& calc = static_cast<TZalohaPr&>(dialog);
            calc.FormShow();
            fixtures::typeOver(calc.edit("EZaplatene"), QStringLiteral("1.000"), Qt::Key_Tab);
            calc.BtOkClick();
            // The paid sum is made readable first, so that the second refusal can come only from
            // the basis field.
            fixtures::typeOver(calc.edit("EZaplatene"), QStringLiteral("80"), Qt::Key_Tab);
            fixtures::typeOver(calc.edit("EVyuct"), QStringLiteral("2.500"), Qt::Key_Tab);
            calc.BtOkClick();
            return 0;
        };
        editor->Aktulnypredpis1Click();
        ASSERT_EQ(messages().size(), told + 2) << desktop.name().toStdString();
        EXPECT_TRUE(messages()[told].startsWith(QStringLiteral("„1.000“ v poli „Zaplatená suma“ nie je jednoznačné")))
            << messages()[told].toStdString();
        EXPECT_TRUE(messages()[told + 1].startsWith(QStringLiteral("„2.500“ v poli „Základ pre výpočet“ nie je jednoznačné")));
        EXPECT_EQ(grid()->cellText(1, kColCena), price) << "no advance written";
    }
    QLocale::setDefault(before);
}

TEST_F(Editor, TheCalculatorForEveryOwner)
{
    grid()->setCurrentCell(1, kColNazov);
    bool refused = false;
    editor->execDialog = [&refused](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.FormShow();
        // The dialog is never shown, so plain visibility would be false for every child;
        // visibility relative to the dialog tells whether the label itself is hidden.
        refused = calc.findChild<QLabel*>(QStringLiteral("Label11"))->isVisibleTo(&calc)
                  && !calc.findChild<QPushButton*>(QStringLiteral("BtOk"))->isEnabled();
        return 0;
    };
    editor->Dopredpisovku1Click();
    EXPECT_TRUE(refused) << "no billing of last year";

    fixtures::addLastYearsBilling(*model, 0, 300.0);
    editor->execDialog = [](QDialog& dialog) {
        auto& calc = static_cast<TZalohaPr&>(dialog);
        calc.FormShow();
        EXPECT_EQ(calc.edit("EMesiace")->text(), QStringLiteral("8"));
        calc.edit("EKoef")->setText(QStringLiteral("1,1"));
        calc.BtOkClick();
        // The amounts are stored although the result code is 0, so the outcome does not hang on
        // it.
        return 0;
    };
    editor->Dopredpisovku1Click();
    // The same sum as for a single owner, (330 - 80) / 8 / 2 = 15.625, is stored rounded to cents.
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(2)->skupiny[0].polozky[1].suma, 15.63);
    EXPECT_DOUBLE_EQ(model->PredpisyList.Items(1)->skupiny[0].polozky[1].suma, 10.0) << "Malá has no billing";
    // The editor shows the stored prescription again.
    EXPECT_DOUBLE_EQ(editor->working().skupiny[0].polozky[1].suma, 15.63);
}

TEST_F(Editor, TheGridMenuAndRowMoves)
{
    model->ypx.AddFS(3);  // besides the main group 1
    grid()->setCurrentCell(1, kColNazov);
    // A point four pixels inside the name cell of row 1, as the popup handler works from a
    // position and not from a row number.
    const QPoint inName(grid()->columnViewportPosition(kColNazov) + 4, grid()->rowViewportPosition(1) + 4);
    ASSERT_TRUE(editor->TabPredpisContextPopup(inName));
    EXPECT_NE(qobject_cast<TPopupMenuStyle*>(child<QMenu>("VyberPopUp")->style()), nullptr) << "the program's look";
    // Cold water is in the prescription: a second one cannot be chosen.
    EXPECT_FALSE(child<QAction>("SVStudenvoda1")->isEnabled());
    EXPECT_TRUE(child<QAction>("UKTeplonakrenie1")->isEnabled());
    EXPECT_EQ(child<QAction>("Upravipoloku1")->text(), QStringLiteral("Aktualizovať riadok v predpisoch ku: 1.5.2016"));
    QMenu* nastav = child<QMenu>("Nastavi1");
    ASSERT_EQ(nastav->actions().size(), 2);
    EXPECT_EQ(nastav->actions()[0]->text(), QStringLiteral("Hlavná (1)"));
    EXPECT_EQ(nastav->actions()[1]->text(), QStringLiteral("3"));
    // The choice acts on the current row's billing group in the working copy, hence the change
    // waiting to be applied.
    nastav->actions()[1]->trigger();
    EXPECT_EQ(grid()->cellText(1, kColFS), QStringLiteral("3"));
    EXPECT_TRUE(child<QPushButton>("ButtonOK")->isEnabled());

    // Moving rows.
    editor->BtUpClick();
    // The whole item moves, with the group 3 set above, and the selection follows it to row 0.
    EXPECT_EQ(editor->working().skupiny[0].polozky[0].nazov, QStringLiteral("Studená voda"));
    EXPECT_EQ(editor->working().skupiny[0].polozky[0].fs, 3);
    EXPECT_EQ(grid()->currentRow(), 0);
    // At the top row another move up must change nothing.
    editor->BtUpClick();
    EXPECT_EQ(editor->working().skupiny[0].polozky[0].nazov, QStringLiteral("Studená voda"));
    // Moving down again also brings the area item back to row 0, where the next step expects it.
    editor->BtDownClick();
    EXPECT_EQ(editor->working().skupiny[0].polozky[1].nazov, QStringLiteral("Studená voda"));

    // Dropping the link of the area item keeps the money.
    grid()->setCurrentCell(0, kColNazov);
    const QString total = child<QLabel>("SumaCelkom")->text();
    // Only the link goes, to -1; the key and the amount of 25.25 last priced from the constant
    // stay as the item's own.
    editor->Zruiprepojenienatabukukontnt1Click();
    const PolozkaPredpisu& fond = editor->working().skupiny[0].polozky[0];
    EXPECT_EQ(fond.idKonst, -1);
    EXPECT_EQ(fond.kluc, 1);
    EXPECT_DOUBLE_EQ(fond.suma, 25.25);
    EXPECT_EQ(grid()->cellText(0, kColCislo), QStringLiteral("1."));
    // The total is computed anew before the comparison, so the label cannot match merely because
    // it was left as it was.
    editor->SumaCelk();
    EXPECT_EQ(child<QLabel>("SumaCelkom")->text(), total);
}

} // namespace predpisgrid
