/*
 * Checks how the program's settings travel between a TProgSetup record, the settings dialog and
 * the settings file. The dialog works on the caller's record: showing it fills the fields,
 * applying writes them back, saves the file and signals what the main window has to redo, and
 * closing leaves the record alone. Changing the protected login has rules of its own, tried first
 * as a plain function and later through the dialog. Tests that save or load first point the dialog
 * at a path in a temporary directory. Message boxes are caught by a scripted object that must
 * exist before the step that raises them.
 */
#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/shell/prgsetupapply.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/prgsetupfile.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include "mesgo/numberfield.h"
#include "mesgo/typedfield.h"
#include "common/text/cp1250.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Comes before kOldWrong when a new login is typed with a wrong old password; both the table and
// the dialog test rely on that order.
const QString kLoginMessage =
    QStringLiteral("Na zmenu prihlasovacieho mena musíte zadať správne heslo do políčka staré heslo.");
const QString kNewWrong = QStringLiteral("Chybne zadané nové heslo.");
const QString kOldWrong = QStringLiteral("Chybne zadané staré heslo.");

// A missing name is reported by the expectation, which does not stop the test. Callers use the
// pointer at once, so the name and the type T must both fit a widget of the dialog.
template <class T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace

TEST(ProtectedLogin, ChangesOnlyWithTheRightOldPassword)
{
    // Each case holds the stored login and password, what was typed (login, old password, new
    // password twice), then the login and password expected afterwards and the messages in order.
    struct Case {
        const char* what;
        const char* storedName; const char* storedPassword;
        TLoginChange typed;
        const char* name; const char* password;
        QStringList messages;
    };
    // With no password stored, an empty old one is accepted. Otherwise any change needs the exact
    // old password, and a refusal leaves both login and password as they were. A new login with a
    // wrong old password gives two messages, with an empty old one just the login message; the
    // same login with a wrong old password gives only kOldWrong.
    const Case cases[] = {
        {"first login and password without an old one", "", "",
         {"admin", "", "abc", "abc"}, "admin", "abc", {}},
        {"new login, wrong old, equal new", "admin", "abc",
         {"boss", "zle", "x", "x"}, "admin", "abc", {kLoginMessage, kOldWrong}},
        {"new passwords differ", "admin", "abc",
         {"admin", "abc", "x", "y"}, "admin", "abc", {kNewWrong}},
        {"one new password empty", "admin", "abc",
         {"admin", "abc", "x", ""}, "admin", "abc", {kNewWrong}},
        {"case matters", "admin", "abc",
         {"admin", "ABC", "x", "x"}, "admin", "abc", {kOldWrong}},
        {"right old, new login only", "admin", "abc",
         {"správca", "abc", "", ""}, "správca", "abc", {}},
        {"right old, both changed", "admin", "abc",
         {"správca", "abc", "nové", "nové"}, "správca", "nové", {}},
        {"nothing typed", "admin", "abc",
         {"admin", "", "", ""}, "admin", "abc", {}},
        {"new login while a password is set, old empty", "admin", "abc",
         {"iný", "", "", ""}, "admin", "abc", {kLoginMessage}},
        // The file could not give it back: "?" would be read in its place.
        {"new password the settings file cannot hold", "admin", "abc",
         {"admin", "abc", "heslo\u03A9", "heslo\u03A9"}, "admin", "abc", {kNewWrong}},
    };
    for (const auto& c : cases) {
        TProgSetup s;
        s.chranMeno = QString::fromUtf8(c.storedName);
        s.chranHeslo = QString::fromUtf8(c.storedPassword);
        // The stored password is still clear text here, so the cases also show that the old
        // password is accepted against a value that has not been hashed yet.
        const QStringList messages = changeProtectedLogin(s, c.typed);
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_EQ(s.chranMeno, QString::fromUtf8(c.name)) << c.what;
        // A password set anew is kept only as its hash.
        if (QByteArray(c.password) == QByteArray(c.storedPassword))
            EXPECT_EQ(s.chranHeslo, QString::fromUtf8(c.password)) << c.what;
        else
            EXPECT_TRUE(secrethash::matches(QString::fromUtf8(c.password), s.chranHeslo)) << c.what;
    }
}

TEST(SettingsDialog, PagesAndApplyEnabling)
{
    TProgSetup setup;
    TFPrgSetup dialog(setup);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie programu"));
    // Laid out by its controls: never below its design size, and no text
    // of any page cut off, also with a font half as large again.
    dialog.show();
    EXPECT_GE(dialog.width(), 631);
    EXPECT_GE(dialog.height(), 358);
    // The application font is shared by the whole process, so it is kept here and put back after
    // the loop.
    const QFont normal = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont larger = normal;
        larger.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(larger);
        for (int page = 1; page <= 4; ++page) {
            // The page is chosen before the size is adjusted, so the dialog is measured with that
            // page's controls; the events processed next let the layout settle before texts are
            // checked.
            dialog.SetFrame(page);
            dialog.adjustSize();
            QApplication::processEvents();
            // Compared with an empty list rather than tested for emptiness, so a failure prints
            // the texts that were cut off.
            EXPECT_EQ(fixtures::clippedTexts(&dialog), QStringList()) << "page " << page << " scale " << scale;
        }
    }
    QApplication::setFont(normal);
    dialog.SetFrame(1);
    dialog.hide();
    // Gives one digit per page, so page 3 alone reads 0010. isVisibleTo asks whether a page would
    // show if the dialog did, which is why this also works while the dialog is hidden.
    auto visiblePages = [&] {
        QString out;
        for (const char* name : {"FrPrgSetup1", "FrPrgSetup2", "FrPrgSetup3", "FrPrgSetup4"})
            out += dialog.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&dialog) ? u'1' : u'0';
        return out;
    };
    EXPECT_EQ(visiblePages(), QStringLiteral("1000"));
    dialog.SetFrame(3);
    EXPECT_EQ(visiblePages(), QStringLiteral("0010"));
    // 0 matches no page and hides all four.
    dialog.SetFrame(0);
    EXPECT_EQ(visiblePages(), QStringLiteral("0000"));

    dialog.show();
    auto* group = child<TButtonGroup>(dialog, "ButtonGroup1");
    // The item index counts from 0, so item 3 is the fourth button and brings up page 4.
    QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(3).center());
    EXPECT_EQ(visiblePages(), QStringLiteral("0001"));

    auto* apply = child<QPushButton>(dialog, "BtPouzit");
    // Moving between pages is no change of settings; the first switched check box is what enables
    // the button.
    EXPECT_FALSE(apply->isEnabled());
    child<QCheckBox>(dialog, "cbSaveAsk")->click();
    EXPECT_TRUE(apply->isEnabled());

    // The proxy switch enables its edits.
    auto* proxy = child<QCheckBox>(dialog, "CBProxy");
    // A fresh record has the proxy off, so its address starts disabled.
    EXPECT_FALSE(child<QLineEdit>(dialog, "EAdresa")->isEnabled());
    proxy->click();
    EXPECT_TRUE(child<QLineEdit>(dialog, "EAdresa")->isEnabled());
    for (const char* secret : {"EAHeslo", "OldPaswd", "NewPaswd1", "NewPaswd2"}) {
        auto* edit = child<QLineEdit>(dialog, secret);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << secret;
        edit->setText(QStringLiteral("tajné"));
        // displayText is what the edit paints: five letters typed, five asterisks shown.
        EXPECT_EQ(edit->displayText(), QStringLiteral("*****")) << secret;
        EXPECT_EQ(edit->maxLength(), 255) << secret;
    }
    dialog.hide();
}

TEST(SettingsDialog, ShowingTakesEveryFieldAndClosingStoresNothing)
{
    TProgSetup setup;
    setup.autoCloseSave = false;
    setup.progEnd = false;
    setup.textZoznamu = 4;
    setup.prechody.dialogPruh = false;
    setup.prechody.prechodMenu = false;
    setup.useProxy = true;
    setup.proxyAdresa = QStringLiteral("proxy.dom.sk");
    setup.proxyPort = 3128;
    setup.proxyMeno = QStringLiteral("jožo");
    setup.chranMeno = QStringLiteral("správca");
    TFPrgSetup dialog(setup);
    dialog.show();

    struct Check { const char* name; bool checked; };
    // Mixes fields set above with ones left at their defaults, such as cbSaveAsk. A box tied to
    // the wrong field shows up wherever the two values differ.
    const Check checks[] = {
        {"cbAutoCloseSave", false}, {"cbSaveAsk", true}, {"cbProgEnd", false},
        {"DialogNadpis", true}, {"DialogPruh", false}, {"MainFormNadpis", true},
        {"MainFormPruh", true}, {"PrechodMenu", false}, {"CBProxy", true},
    };
    for (const auto& c : checks)
        EXPECT_EQ(child<QCheckBox>(dialog, c.name)->isChecked(), c.checked) << c.name;
    // The record keeps the row of the list itself; with six entries the valid values are 0 to 5.
    EXPECT_EQ(child<QComboBox>(dialog, "CBSetup1")->currentIndex(), 4);
    EXPECT_EQ(child<QComboBox>(dialog, "CBSetup1")->count(), 6);
    EXPECT_EQ(child<QLineEdit>(dialog, "EAdresa")->text(), QStringLiteral("proxy.dom.sk"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EPort")->text(), QStringLiteral("3128"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EAMeno")->text(), QStringLiteral("jožo"));
    EXPECT_EQ(child<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("správca"));
    EXPECT_TRUE(child<QLineEdit>(dialog, "EAdresa")->isEnabled()); // the proxy rule ran
    // Filling the fields while showing must not count as a change made by the user.
    EXPECT_FALSE(child<QPushButton>(dialog, "BtPouzit")->isEnabled());

    // "Zatvoriť" stores nothing; the next showing takes the fields again.
    child<QCheckBox>(dialog, "cbProgEnd")->setChecked(true);
    child<QLineEdit>(dialog, "EPort")->setText(QStringLiteral("80"));
    child<QPushButton>(dialog, "BtZatvorit")->click();
    EXPECT_FALSE(setup.progEnd);
    EXPECT_EQ(setup.proxyPort, 3128);
    // The same dialog object is shown again, so without a fresh fill the port would still read 80.
    dialog.show();
    EXPECT_FALSE(child<QCheckBox>(dialog, "cbProgEnd")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "EPort")->text(), QStringLiteral("3128"));
    dialog.hide();
}

TEST(SettingsDialog, ApplyStoresSavesAndReports)
{
    QTemporaryDir dir;
    // The trace is shared by the process; it is emptied so that the search at the end sees only
    // this test's lines.
    dbgtrace::clear();
    TProgSetup setup;
    setup.chranMeno = QStringLiteral("admin");
    setup.chranHeslo = QStringLiteral("tajne");
    setup.proxyHeslo = QStringLiteral("proxyTajne");
    TFPrgSetup dialog(setup);
    // Set before anything is applied, because applying writes the file to this path.
    dialog.setFilePath(dir.filePath(QStringLiteral("setypx.sda")));
    QSignalSpy rebuild(&dialog, &TFPrgSetup::ownerListRebuild);
    QSignalSpy repaint(&dialog, &TFPrgSetup::mainFormRepaint);
    dialog.show();
    // The old password is never filled in from the record, while the proxy's password is, behind
    // the mask.
    EXPECT_TRUE(child<QLineEdit>(dialog, "OldPaswd")->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>(dialog, "EAHeslo")->text(), QStringLiteral("proxyTajne"));

    child<QComboBox>(dialog, "CBSetup1")->setCurrentIndex(5);
    child<QCheckBox>(dialog, "cbProgEnd")->setChecked(false);
    child<QCheckBox>(dialog, "DialogPruh")->setChecked(false);
    child<QLineEdit>(dialog, "EPort")->setText(QStringLiteral("8080"));
    child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("boss"));
    // A wrong old password goes together with valid changes elsewhere, to show what one refusal
    // does to the rest.
    child<QLineEdit>(dialog, "OldPaswd")->setText(QStringLiteral("zle"));
    child<QLineEdit>(dialog, "NewPaswd1")->setText(QStringLiteral("nove"));
    child<QLineEdit>(dialog, "NewPaswd2")->setText(QStringLiteral("nove"));

    mesgo::ScriptedDialogs messages;
    child<QPushButton>(dialog, "BtPouzit")->click();
    // The refused login does not hold back the other fields, which are stored and saved. A refused
    // port, in contrast, stops the whole apply.
    EXPECT_EQ(setup.textZoznamu, 5);
    EXPECT_FALSE(setup.progEnd);
    EXPECT_FALSE(setup.prechody.dialogPruh);
    EXPECT_EQ(setup.proxyPort, 8080);
    EXPECT_EQ(setup.chranMeno, QStringLiteral("admin"));
    // The untouched password stays in the form it had; applying does not hash it.
    EXPECT_EQ(setup.chranHeslo, QStringLiteral("tajne"));
    // The changed list text asks for the owner list to be rebuilt. DialogPruh concerns the dialogs
    // and causes no repaint of the main window; MainFormPruh does so further down.
    EXPECT_EQ(rebuild.count(), 1);
    EXPECT_EQ(repaint.count(), 0);
    EXPECT_FALSE(child<QPushButton>(dialog, "BtPouzit")->isEnabled());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(messages.shown()[0].text, kLoginMessage);
    EXPECT_EQ(messages.shown()[1].text, kOldWrong);

    // The file was written with what was stored.
    TProgSetup back;
    // Loaded into a fresh record, so the values can come only from the file.
    EXPECT_EQ(prgsetupfile::load(dialog.filePath(), back).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(back.textZoznamu, 5);
    EXPECT_EQ(back.chranHeslo, QStringLiteral("tajne"));

    child<QCheckBox>(dialog, "MainFormPruh")->setChecked(false);
    child<QPushButton>(dialog, "BtPouzit")->click();
    EXPECT_EQ(repaint.count(), 1);
    EXPECT_FALSE(setup.prechody.mainFormPruh);

    // No password ever reaches a message or the trace.
    for (const auto& shown : messages.shown())
        for (const char* secret : {"tajne", "nove", "zle", "proxyTajne"})
            EXPECT_FALSE(shown.text.contains(QString::fromLatin1(secret)));
    for (const QString& line : dbgtrace::lines())
        EXPECT_FALSE(line.contains(QStringLiteral("tajne")));
    dialog.hide();
}

// The proxy port typed key by key and "Použiť" clicked with the mouse: a
// text that is no port is refused, naming the field, and nothing is stored
// or saved; never 0 in its place.
TEST(SettingsDialog, APortThatIsNoPortIsRefusedAndNothingStored)
{
    QTemporaryDir dir;
    TProgSetup setup;
    setup.useProxy = true;
    setup.proxyPort = 3128;
    TFPrgSetup dialog(setup);
    dialog.setFilePath(dir.filePath(QStringLiteral("setypx.sda")));
    dialog.show();
    // Typing key by key needs the keyboard focus, so the test goes no further until the window is
    // active.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The proxy fields are on page 4, which has to be in front before they can be clicked.
    dialog.SetFrame(4);
    auto* port = child<mesgo::TNumberField>(dialog, "EPort");
    auto* apply = child<QPushButton>(dialog, "BtPouzit");
    ASSERT_TRUE(port->isEnabled());
    // Each text fails as a whole: 80a is not cut to 80, 65536 is one above the highest port 65535,
    // and neither a sign, a decimal comma nor a grouping dot is accepted.
    for (const char* typed : {"80a", "65536", "-80", "80,5", "8.080", "port"}) {
        // A new recorder for each text, so the first message seen belongs to that text and not to
        // the one before.
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(port, QString::fromUtf8(typed));
        fixtures::clickCommand(apply);
        ASSERT_FALSE(refusals.shown().empty()) << typed;
        EXPECT_TRUE(refusals.shown()[0].text.contains(QStringLiteral("„Port“"))) << typed;
        EXPECT_TRUE(port->refused()) << typed;
        EXPECT_EQ(setup.proxyPort, 3128) << typed;
        // The file has not existed so far, so its absence proves that no apply in the loop got as
        // far as saving.
        EXPECT_FALSE(QFile::exists(dialog.filePath())) << typed;
        EXPECT_TRUE(dialog.isVisible()) << typed;
    }
    mesgo::ScriptedDialogs none;
    fixtures::clickAndTypeOver(port, QStringLiteral("8080"));
    fixtures::clickCommand(apply);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(setup.proxyPort, 8080);
    TProgSetup back;
    EXPECT_EQ(prgsetupfile::load(dialog.filePath(), back).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(back.proxyPort, 8080);
    // An emptied edit is no port.
    fixtures::clickEmptyAndType(port, QString());
    fixtures::clickCommand(apply);
    // Empty is the one text without a number that is accepted; it is stored as 0.
    EXPECT_EQ(setup.proxyPort, 0);
    dialog.hide();
}

TEST(SettingsDialog, OpeningADamagedFileKeepsWhatWasReadAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setypx.sda"));
    TProgSetup setup;
    setup.textZoznamu = 3;
    setup.recentFiles = {QStringLiteral("/x/stary.ypx")};
    TFPrgSetup dialog(setup);
    dialog.setFilePath(path);
    QSignalSpy recent(&dialog, &TFPrgSetup::recentFilesChanged);

    mesgo::ScriptedDialogs messages;
    dialog.OpenPrgSetup(); // missing: no message
    EXPECT_TRUE(messages.shown().empty());
    // A missing file empties the list of recent files but leaves the other setting alone, and the
    // change of the list is still signalled.
    EXPECT_TRUE(setup.recentFiles.isEmpty());
    EXPECT_EQ(setup.textZoznamu, 3);
    EXPECT_EQ(recent.count(), 1);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Keeps just the first 30 bytes of a valid file. textZoznamu is 3 when they are written and is
    // set to 1 afterwards, so finding 3 again shows that it was read from the damaged file.
    f.write(prgsetupfile::write(setup).left(30));
    f.close();
    setup.textZoznamu = 1;
    dialog.OpenPrgSetup();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(path));
    // Read before the damage, so kept.
    EXPECT_EQ(setup.textZoznamu, 3);
    // The recent files are signalled after a damaged read as well.
    EXPECT_EQ(recent.count(), 2);

    // The directory chyba was never created, so the file cannot be opened for writing. Saving
    // returns false and adds a second message to the one above.
    dialog.setFilePath(dir.filePath(QStringLiteral("chyba/setypx.sda")));
    EXPECT_FALSE(dialog.SavePrgSetup());
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST(SettingsDialog, AProtectedPasswordAnOlderFileHeldInTheClearIsKeptAsItsHash)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setypx.sda"));
    TProgSetup old;
    old.chranMeno = QStringLiteral("admin");
    old.chranHeslo = QStringLiteral("ťažké heslo");
    // Saving writes the password as the record holds it, which makes a file with clear text in it.
    ASSERT_TRUE(prgsetupfile::save(path, old));

    TProgSetup setup;
    TFPrgSetup dialog(setup);
    dialog.setFilePath(path);
    dialog.OpenPrgSetup();
    // The hashing belongs to OpenPrgSetup: prgsetupfile::load alone returns the password just as
    // it was saved.
    EXPECT_TRUE(secrethash::isHash(setup.chranHeslo));
    EXPECT_TRUE(secrethash::matches(QStringLiteral("ťažké heslo"), setup.chranHeslo));
    // The old password still changes the login, and the file gets the hash.
    EXPECT_TRUE(changeProtectedLogin(setup, {QStringLiteral("správca"), QStringLiteral("ťažké heslo"), {}, {}}).isEmpty());
    EXPECT_EQ(setup.chranMeno, QStringLiteral("správca"));
    ASSERT_TRUE(prgsetupfile::save(path, setup));
    TProgSetup back;
    ASSERT_EQ(prgsetupfile::load(path, back).status, prgsetupfile::ReadStatus::Ok);
    // The hash comes back letter for letter, so saving and loading do not hash it a second time.
    EXPECT_EQ(back.chranHeslo, setup.chranHeslo);
}

// The proxy's and the protected functions' texts typed key by key, on a
// Slovak desktop and on one in the C locale. The settings file holds what
// the data file's texts hold: a name or an address with a character it
// lacks is refused as it is typed, naming what was refused; the proxy's
// password is refused at "Použiť", naming the field and never what was
// typed, and nothing is stored or saved. No "?" ever stands in the file
// for what was typed.
class SettingsTexts : public fixtures::DesktopLocaleTest {};

TEST_P(SettingsTexts, TextsTheFileCannotHoldAreRefusedNamingTheField)
{
    QTemporaryDir dir;
    TProgSetup setup;
    // With the proxy off its edits would be disabled and could not be typed into.
    setup.useProxy = true;
    setup.proxyAdresa = QStringLiteral("proxy.sk");
    setup.proxyMeno = QStringLiteral("jano");
    setup.proxyHeslo = QStringLiteral("tajne");
    setup.chranMeno = QStringLiteral("admin");
    TFPrgSetup dialog(setup);
    dialog.setFilePath(dir.filePath(QStringLiteral("setypx.sda")));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.SetFrame(4);
    auto* apply = child<QPushButton>(dialog, "BtPouzit");

    for (const char* name : {"EAdresa", "EAMeno", "Edit1"}) {
        SCOPED_TRACE(name);
        auto* field = child<QLineEdit>(dialog, name);
        mesgo::ScriptedDialogs refusals;
        // Ω and ø have no place in code page 1250, while the letters between them do, so one text
        // holds both refused and accepted characters.
        fixtures::clickEmptyAndType(field, QStringLiteral("Ωmega ø"));
        // The refusal may arrive through the event loop after the typing returns, so it is waited
        // for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !refusals.shown().empty(); }));
        // The character refused is named (the last of those refused).
        const QString told = refusals.shown().back().text;
        EXPECT_TRUE(told.contains(QStringLiteral("„Ω“")) || told.contains(QStringLiteral("„ø“"))) << told.toStdString();
        // Whatever remained in the field must be writable to the file.
        EXPECT_TRUE(cp1250::missing(field->text()).isEmpty()) << field->text().toStdString();
    }
    fixtures::clickCommand(apply);
    for (const QString& stored : {setup.proxyAdresa, setup.proxyMeno, setup.chranMeno})
        EXPECT_TRUE(cp1250::missing(stored).isEmpty()) << stored.toStdString();
    // The apply above was allowed to save. Its file is removed so that the check for a missing
    // file below speaks for the password alone.
    QFile::remove(dialog.filePath());

    auto* password = child<QLineEdit>(dialog, "EAHeslo");
    {
        // A password is not filtered while it is typed, so this refusal comes from the apply, and
        // the recorder covers just that step.
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(password, QStringLiteral("Ωmega ø"));
        fixtures::clickCommand(apply);
        ASSERT_FALSE(refusals.shown().empty());
        const QString told = refusals.shown()[0].text;
        EXPECT_TRUE(told.contains(QStringLiteral("„Heslo“"))) << told.toStdString();
        // Even the acceptable part, mega, must stay out of the message, since it would give away
        // some of the password.
        for (const QString& secret : {QStringLiteral("Ω"), QStringLiteral("ø"), QStringLiteral("mega")})
            EXPECT_FALSE(told.contains(secret)) << told.toStdString();
        // The field was found as a plain QLineEdit, and refused() belongs to TTypedField. A failed
        // cast gives null, which fails the expectation instead of crashing.
        const auto* typed = qobject_cast<const mesgo::TTypedField*>(password);
        EXPECT_TRUE(typed && typed->refused());
        // The refused text stays in the field for correction, while the record keeps the earlier
        // password.
        EXPECT_EQ(password->text(), QStringLiteral("Ωmega ø"));
        EXPECT_EQ(setup.proxyHeslo, QStringLiteral("tajne"));
        EXPECT_FALSE(QFile::exists(dialog.filePath()));
        EXPECT_TRUE(dialog.isVisible());
    }
    mesgo::ScriptedDialogs none;
    // ľ and š are in code page 1250, so accented letters pass and survive the way through the
    // file.
    fixtures::clickAndTypeOver(password, QStringLiteral("Nové heslo ľš"));
    fixtures::clickCommand(apply);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(setup.proxyHeslo, QStringLiteral("Nové heslo ľš"));
    TProgSetup back;
    EXPECT_EQ(prgsetupfile::load(dialog.filePath(), back).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(back.proxyHeslo, QStringLiteral("Nové heslo ľš"));
    dialog.hide();
}

// A TEST_P runs only once it is instantiated; this line supplies the two locales.
YPX_IN_BOTH_LOCALES(SettingsTexts);
