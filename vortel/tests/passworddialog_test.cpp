// The password of the protected functions: typed as a person types it,
// checked against the salted hash of the settings.
#include "vortel/ui/passworddialog.h"

#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/qstringprint.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vortel {

namespace {

// Types a name and a password into the modal password prompt and checks the answer it gives and
// the messages it raises. A timer set before the blocking call reaches the open dialog, fills it
// in and ends it with a button or Enter, and what the call returns is the verdict. A
// ScriptedDialogs object records the messages of one case, so it has to exist before the prompt is
// asked for.
struct Entry {
    const char* name;
    const char* password;
    bool accepted;
};

// Shows the dialog the way a protected action does and types into it.
bool typeInto(const TProgSetup& setup, const QString& name, const QString& password, const char* finish)
{
    // Queued before the call below because that call blocks until the dialog ends; the event loop
    // of the dialog itself then runs this typing.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TFPasswd*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* eName = dialog->findChild<QLineEdit*>(QStringLiteral("EName"));
        auto* ePasswd = dialog->findChild<QLineEdit*>(QStringLiteral("EPasswd"));
        QTest::keyClicks(eName, name);
        QTest::keyClicks(ePasswd, password);
        // "enter-in-name" is a marker of this helper; other values are taken as the object name of
        // the button to click.
        if (QByteArray(finish) == "enter-in-name")
            QTest::keyClick(eName, Qt::Key_Return);
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(finish)), Qt::LeftButton);
    });
    return askProtectedPassword(nullptr, setup);
}

} // namespace

TEST(PasswordDialog, NameAndPasswordMustBothMatchExactly)
{
    TProgSetup setup;
    setup.chranMeno = QStringLiteral("spravca");
    setup.chranHeslo = secrethash::make(QStringLiteral("Tajne 12"));
    // The near misses differ from the good pair by one capital or one trailing space, so trimming
    // or ignoring case would let them in.
    const Entry entries[] = {
        {"spravca", "Tajne 12", true},
        {"Spravca", "Tajne 12", false},
        {"spravca ", "Tajne 12", false},
        {"spravca", "tajne 12", false},
        {"spravca", "", false},
        {"", "", false},
    };
    for (const Entry& e : entries) {
        mesgo::ScriptedDialogs dialogs;
        EXPECT_EQ(typeInto(setup, QString::fromUtf8(e.name), QString::fromUtf8(e.password), "BtOK"), e.accepted)
            << e.name << " / " << e.password;
        if (e.accepted) {
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            // One message with the same words whichever of the two was wrong, so it does not give
            // away which.
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
            EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nesprávne zadané meno alebo heslo."));
        }
    }
}

TEST(PasswordDialog, EnterChecksAtOnceAndZatvoritClosesSilently)
{
    TProgSetup setup;
    setup.chranMeno = QStringLiteral("spravca");
    setup.chranHeslo = secrethash::make(QStringLiteral("heslo"));
    {
        mesgo::ScriptedDialogs dialogs;
        EXPECT_TRUE(typeInto(setup, QStringLiteral("spravca"), QStringLiteral("heslo"), "enter-in-name"));
    }
    mesgo::ScriptedDialogs dialogs;
    // Name and password are right here, so the refusal can only come from the closing button.
    EXPECT_FALSE(typeInto(setup, QStringLiteral("spravca"), QStringLiteral("heslo"), "BtStorno"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(PasswordDialog, WithNoPasswordSetTheActionAsksToSetOneFirst)
{
    // An empty name and password no longer open the protected functions,
    // nor does a password the settings still hold in the clear.
    for (const QString& stored : {QString(), QStringLiteral("heslo")}) {
        TProgSetup setup;
        setup.chranHeslo = stored;
        mesgo::ScriptedDialogs dialogs;
        // Asked without the typing timer: the answer has to come before a password dialog opens,
        // or nobody would be there to end it.
        EXPECT_FALSE(askProtectedPassword(nullptr, setup));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("nie je nastavené")));
    }
}

} // namespace vortel
