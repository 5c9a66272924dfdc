/*
 * Checks the program's message and input dialogs: what they return for each way of answering, what
 * Enter means, where they open and how they treat a date that does not exist. A dialog call blocks
 * until it is answered, so a test with a real window first queues a zero-delay timer, which fires
 * inside the dialog's own event loop and presses the keys or buttons. While a script object lives,
 * the same calls open no window, take their answers from it and are recorded. Static assertions
 * cover the calls that must not compile.
 */
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include "mesgo/datefield.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The script answers three calls and is then empty, so the same test shows both the queued answers
// and the fallback ones.
TEST(Mesgo, ScriptedAnswersAreTakenInOrderWithoutAWindow)
{
    mesgo::ScriptedDialogs script;
    // Each call takes the next answer. The date differs from the one proposed to the dialog below
    // (April instead of March), so the result can only come from the script.
    script.answer(mesgo::kYes).text(QStringLiteral("Nový názov")).dateMemo(tdate::encode(2026, 4, 1),
                                                                            QStringLiteral("Odpis vody"));
    EXPECT_EQ(MyMessage(QStringLiteral("Ypx Menvor"), QStringLiteral("Uložiť údaje pred ukončením programu?"),
                        mesgo::kQuestion, mesgo::DefaultAnswer::Yes),
              mesgo::kYes);
    EXPECT_EQ(TextInDialog(QStringLiteral("Zmena názvu spoločenstva"), QStringLiteral("Názov spoločenstva"),
                           QStringLiteral("Starý")),
              QStringLiteral("Nový názov"));
    const TDateMemo dm = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                     QStringLiteral("Odpis vody"), false, tdate::encode(2026, 3, 1));
    EXPECT_EQ(dm.datum, tdate::encode(2026, 4, 1));
    EXPECT_EQ(dm.memo, QStringLiteral("Odpis vody"));
    // Counts hidden windows as well: the calls did not even create one.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);

    // Nothing left: a question is "no", a notice OK, the inputs cancelled.
    EXPECT_EQ(MyMessage(QStringLiteral("Výstraha !"), QStringLiteral("?"), mesgo::kWarningQuestion,
                        mesgo::DefaultAnswer::Yes),
              mesgo::kNo);
    // With the script used up, the fallback depends on the kind of message: the question before
    // this got "no" although its Enter answer was Yes, while a notice gets OK.
    EXPECT_EQ(MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Chybne zadané nové heslo."), mesgo::kNotice),
              mesgo::kOk);
    EXPECT_TRUE(TextInDialog(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).isEmpty());
    // A cancelled date and note is told by its memo, which holds the storno value; a cancelled
    // text input returns an empty string.
    EXPECT_EQ(DateMemoDlg(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), false, 100.0).memo,
              mesgo::kStorno);

    // Three answered calls and four unanswered ones. Calls made after the answers ran out are
    // recorded too, so index 4 is the notice.
    ASSERT_EQ(script.shown().size(), 7u);
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("Ypx Menvor"));
    // Written as a number on purpose of the check: the recorded kind of a question is 3.
    EXPECT_EQ(script.shown()[0].kind, 3);
    EXPECT_EQ(script.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_FALSE(script.shown()[4].enter.has_value()) << "a notice has no answer to Enter";
    EXPECT_EQ(script.shown()[4].text, QStringLiteral("Chybne zadané nové heslo."));
    EXPECT_EQ(script.shown()[1].function, QStringLiteral("TextInDialog"));
}

// Goes through the same functions without a script, with one queued press before each call.
TEST(Mesgo, RealWindowsAnswerAsTheirButtons)
{
    // Without a script the real windows appear; answer them as a user would.
    auto pressLater = [](auto press) {
        // Must be queued before the dialog is called, since that call does not return until the
        // press has happened. The function is copied into the timer, so it outlives this helper's
        // argument.
        QTimer::singleShot(0, [press] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    press(w);
        });
    };
    pressLater([](QWidget* w) {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Áno"))
                b->click();
    });
    EXPECT_EQ(MyMessage(QStringLiteral("Aktualizácia"), QStringLiteral("<b>nie markup</b>"), mesgo::kWarningQuestion,
                        mesgo::DefaultAnswer::Yes),
              mesgo::kYes);

    pressLater([](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // The notice shows its text as plain text, so tags in a message would be seen as typed
            // and not interpreted.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->buttons().first()->click();
        }
    });
    EXPECT_EQ(MyMessage(QStringLiteral("Informácia"), QStringLiteral("Hotovo"), mesgo::kNotice), mesgo::kOk);

    pressLater([](QWidget* w) {
        // The input is found by its object name, so renaming it in the dialog breaks this lookup.
        w->findChild<QLineEdit*>(QStringLiteral("EText"))->setText(QStringLiteral("Dom 7"));
        static_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"), QString()),
              QStringLiteral("Dom 7"));

    // Cancelling gives an empty string, not the initial "x".
    pressLater([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_TRUE(TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"),
                             QStringLiteral("x")).isEmpty());

    pressLater([](QWidget* w) {
        auto* date = w->findChild<mesgo::TDateField*>(QStringLiteral("EDatum"));
        ASSERT_TRUE(date);
        // Selects the proposed date, so that the typing replaces it instead of being added to it.
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(date, QStringLiteral("2.5.2026"));
        QTest::keyClick(date, Qt::Key_Return);
    });
    const TDateMemo dm = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                     QStringLiteral("Odpis vody"), false, tdate::encode(2026, 1, 1));
    // The day comes first: "2.5.2026" is 2 May, not 5 February.
    EXPECT_EQ(dm.datum, tdate::encode(2026, 5, 2));
    EXPECT_EQ(dm.memo, QStringLiteral("Odpis vody"));

    pressLater([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(DateMemoDlg(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), false, 1.0).memo,
              mesgo::kStorno);
}

// Runs one real message box for each way of answering and compares the result with the table.
TEST(Mesgo, AQuestionGuardingDataHasAWayBack)
{
    // Answered key by key and with the mouse as a user would: Esc and the
    // close box take the way back, only "Nie" drops.
    struct Case {
        // Only names the case in a failure message.
        const char* how;
        std::function<void(QMessageBox*)> answer;
        int expected;
    };
    // Makes an answer that clicks the button with this label. It keeps only the pointer, which is
    // enough because the labels are string literals.
    auto click = [](const char* text) {
        return [text](QMessageBox* box) {
            for (auto* b : box->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(text))
                    QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    // Three ways lead to cancel, and "no" is reached by its button alone. Enter gives "yes" here
    // only because the call below states Yes as its default.
    const Case cases[] = {
        {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, mesgo::kCancel},
        {"close box", [](QMessageBox* box) { box->close(); }, mesgo::kCancel},
        {"Zrušiť", click("Zrušiť"), mesgo::kCancel},
        {"Nie", click("Nie"), mesgo::kNo},
        {"Áno", click("Áno"), mesgo::kYes},
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, mesgo::kYes},
    };
    for (const Case& c : cases) {
        QMessageBox* seen = nullptr;
        // Ends with each round and takes a timer that has not fired with it, so the lambda cannot
        // run later on variables that are gone.
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (seen)
                c.answer(seen);
        });
        EXPECT_EQ(MyMessageCancel(QStringLiteral("Ypx Menvor"), QStringLiteral("Uložiť údaje pred zatvorením súboru?"),
                                  mesgo::kQuestion, mesgo::DefaultAnswer::Yes),
                  c.expected)
            << c.how;
        // The box no longer exists here; the pointer serves only as proof that one opened. Without
        // the check, a result returned without a window could pass.
        ASSERT_TRUE(seen) << c.how;
    }
    // The plain question keeps its two answers; Esc there is "no".
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    // Esc is "no" although Enter is stated as Yes: the default answer belongs to Enter alone.
    EXPECT_EQ(MyMessage(QStringLiteral("Pozor"), QStringLiteral("Naozaj vymazať označený riadok?"), mesgo::kQuestion,
                        mesgo::DefaultAnswer::Yes),
              mesgo::kNo);

    // Created only after the real boxes, because from here on the calls are answered by the
    // script.
    mesgo::ScriptedDialogs script;
    script.answer(mesgo::kCancel);
    EXPECT_EQ(MyMessageCancel(QStringLiteral("Ypx Menvor"), QStringLiteral("?"), mesgo::kQuestion,
                              mesgo::DefaultAnswer::Yes),
              mesgo::kCancel);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(script.shown()[0].kind, mesgo::kQuestion);
}

// A question whose "yes" deletes: Enter answers "Nie", on the plain
// question and on the one with a way back; the script records the default.
TEST(Mesgo, EnterDeletesNothingAtADeleteQuestion)
{
    // Sent to whichever modal window is open when the timer fires, so it has to be queued anew
    // before every call.
    const auto enter = [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); };
    QTimer::singleShot(0, enter);
    EXPECT_EQ(MyMessage(QStringLiteral("Pozor"), QStringLiteral("Naozaj vymazať označený riadok?"), mesgo::kQuestion,
                        mesgo::DefaultAnswer::No),
              mesgo::kNo);
    QTimer::singleShot(0, enter);
    EXPECT_EQ(MyMessageCancel(QStringLiteral("Otázka?"), QStringLiteral("Vymazať ho?"), mesgo::kQuestion,
                              mesgo::DefaultAnswer::No),
              mesgo::kNo);
    QTimer::singleShot(0, enter);
    // The counterpart with Yes as the stated answer: it shows that the key reaches the default
    // button and that the "no" results above are not simply what Enter always gives.
    EXPECT_EQ(MyMessage(QStringLiteral("Otázka"), QStringLiteral("Pokračovať?"), mesgo::kQuestion,
                        mesgo::DefaultAnswer::Yes),
              mesgo::kYes);
    // A question kind given as a number (a call the source check refuses)
    // still loses nothing: Enter answers "Nie".
    const int numberedKind = mesgo::kQuestion;
    QTimer::singleShot(0, enter);
    // The int variable selects the short form that takes no stated answer, although its value is
    // that of a question.
    EXPECT_EQ(MyMessage(QStringLiteral("Otázka"), QStringLiteral("Pokračovať?"), numberedKind), mesgo::kNo);

    mesgo::ScriptedDialogs script;
    MyMessage(QStringLiteral("Pozor"), QStringLiteral("Naozaj vymazať?"), mesgo::kQuestion, mesgo::DefaultAnswer::No);
    MyMessage(QStringLiteral("Otázka"), QStringLiteral("Pokračovať?"), mesgo::kQuestion, mesgo::DefaultAnswer::Yes);
    MyMessage(QStringLiteral("Otázka"), QStringLiteral("Pokračovať?"), numberedKind);
    ASSERT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(script.shown()[0].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(script.shown()[1].enter, mesgo::DefaultAnswer::Yes);
    // The record keeps "not stated" apart from No, even though Enter gives "no" in both cases.
    EXPECT_FALSE(script.shown()[2].enter.has_value()) << "the answer to Enter was not stated";
}

// Whether MyMessage / MyMessageCancel can be called with these arguments.
template <class... Args>
concept AskableByMyMessage = requires(Args... args) { MyMessage(args...); };
// True when a matching overload exists for these argument types; nothing is called.
template <class... Args>
concept AskableByMyMessageCancel = requires(Args... args) { MyMessageCancel(args...); };

// A question that does not state its answer to Enter does not build; a
// notice keeps its short form.
static_assert(!AskableByMyMessage<QString, QString, mesgo::QuestionKind>);
// With the answer stated, the same question compiles.
static_assert(AskableByMyMessage<QString, QString, mesgo::QuestionKind, mesgo::DefaultAnswer>);
static_assert(!AskableByMyMessageCancel<QString, QString, mesgo::QuestionKind>);
// The question with a way back has no short form for a number either, unlike the plain message
// below.
static_assert(!AskableByMyMessageCancel<QString, QString, int>);
static_assert(AskableByMyMessageCancel<QString, QString, mesgo::QuestionKind, mesgo::DefaultAnswer>);
// This is the short form notices use: their kind is an int, not a question kind.
static_assert(AskableByMyMessage<QString, QString, int>);
// A stated answer is no number: a question cannot pass 6 or 7 for it.
static_assert(!AskableByMyMessage<QString, QString, mesgo::QuestionKind, int>);
// An int kind cannot be given a stated answer, so code that holds the kind in an int has to branch
// and pass the question constant itself.
static_assert(!AskableByMyMessage<QString, QString, int, mesgo::DefaultAnswer>);

// Joins a reason and a question so that the reason ends as a sentence, whatever it ended with
// before.
TEST(Mesgo, AReasonAndItsQuestionAreTwoSentences)
{
    // A reason without closing punctuation gets a full stop, also after a bracket or on its second
    // line. An existing "." or "!" is kept and not doubled, a space at the end does not become a
    // second one, and an empty reason leaves the question alone.
    const struct {
        const char* reason;
        const char* expected;
    } cases[] = {
        {"Údaje sa nepodarilo uložiť.\n/d/pod-hajom.ypx: na disku nie je dosť miesta",
         "Údaje sa nepodarilo uložiť.\n/d/pod-hajom.ypx: na disku nie je dosť miesta. Zatvoriť program aj napriek tomu?"},
        {"Údaje sa nepodarilo uložiť.", "Údaje sa nepodarilo uložiť. Zatvoriť program aj napriek tomu?"},
        {"Súbor je len na čítanie! ", "Súbor je len na čítanie! Zatvoriť program aj napriek tomu?"},
        {"(Prístup odmietnutý)", "(Prístup odmietnutý). Zatvoriť program aj napriek tomu?"},
        {"", "Zatvoriť program aj napriek tomu?"},
    };
    const QString question = QStringLiteral("Zatvoriť program aj napriek tomu?");
    for (const auto& c : cases)
        EXPECT_EQ(mesgo::reasonThenQuestion(QString::fromUtf8(c.reason), question), QString::fromUtf8(c.expected))
            << c.reason;
}

// The message call is given no parent, so it has to find the asking window by itself.
TEST(Mesgo, MessagesOpenOverTheWindowThatAsked)
{
    // The dialog that asks lies away from the screen's centre; the message
    // opens centred over it, every time.
    QDialog owner;
    owner.resize(360, 240);
    owner.move(380, 300);
    // Makes the owner the active modal widget, which the assertion below confirms before anything
    // is asked.
    owner.setModal(true);
    owner.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &owner);
    const QPoint ownerCentre = owner.frameGeometry().center();
    // The second round shows that the position does not depend on this being the first message
    // opened.
    for (int time = 0; time < 2; ++time) {
        QPoint centre;
        QWidget* parent = nullptr;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // Position and parent are read while the box is open, since it is closed by the key
            // just after.
            centre = box->frameGeometry().center();
            parent = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
        MyMessage(QStringLiteral("Chyba"), QStringLiteral("Neplatný dátum."), mesgo::kNotice);
        EXPECT_EQ(parent, &owner);
        // The horizontal and vertical offsets are added: 2 and 2 pixels pass, 3 and 2 do not.
        EXPECT_LE((centre - ownerCentre).manhattanLength(), 4) << time;
    }
}

// Uses a text long enough to make the box grow, and checks both a notice and a question.
TEST(Mesgo, AMessageIsCentredOnceItsSizeIsKnown)
{
    // A message box sizes itself to its text only as it opens; centred
    // before, a long refusal sat off to the side of the dialog that asked.
    // Its geometry is read while it is open, a question's and a notice's.
    QDialog owner;
    const QRect area = owner.screen()->availableGeometry();
    // The move that follows puts the left edge 150 pixels left of the middle and the top edge 120
    // above it. With 420 by 300 pixels, the dialog's centre lies 60 right of the screen's centre
    // and 30 below it, so a box centred on the screen would fail the check.
    owner.resize(420, 300);
    // Right of the screen's centre, and with room round it for the box.
    owner.move(area.left() + area.width() / 2 - 150, area.top() + area.height() / 2 - 120);
    owner.setModal(true);
    owner.show();
    // One sentence on the date and a longer paragraph after a line break, which makes the box much
    // larger than a short message would.
    const QString refusal = tdate::typedDateRefused(QStringLiteral("31.2.2026"))
                            + QStringLiteral("\nDátum zadajte v tvare d.m.rrrr, napríklad 28.2.2026. Platba nebola "
                                             "zapísaná a okno zostáva otvorené, kým dátum neopravíte.");
    for (int kind : {mesgo::kNotice, int(mesgo::kWarningQuestion)}) {
        QRect seen;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            seen = box->frameGeometry();
            // Esc closes the notice and the question alike, so both kinds can share this timer.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The loop variable is an int, and no overload takes an int together with a stated answer,
        // so each kind is passed as its own constant.
        if (kind == mesgo::kNotice)
            MyMessage(QStringLiteral("Chyba"), refusal, mesgo::kNotice);
        else
            MyMessage(QStringLiteral("Chyba"), refusal, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No);
        // A rectangle never assigned is invalid, so this catches a box whose geometry was not
        // read.
        ASSERT_TRUE(seen.isValid()) << kind;
        EXPECT_LE((seen.center() - owner.frameGeometry().center()).manhattanLength(), 4)
            << kind << ": " << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
        // Being centred is not enough: the whole frame must lie within the usable part of the
        // screen.
        EXPECT_TRUE(area.contains(seen)) << kind;
    }
}

// The width is compared while the dialog is open, and the dialog is then cancelled, as its result
// does not matter here.
TEST(Mesgo, ADateAndNoteShowsItsWholeTitle)
{
    QDialog* seen = nullptr;
    int needed = 0;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(seen);
        QFont bold = seen->font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(seen->windowTitle());
        // The title is measured in the dialog's font made bold, and 100 pixels are added: a title
        // 250 pixels wide needs a window of at least 350.
        EXPECT_GE(seen->width(), needed + 100);
        seen->reject();
    });
    DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                QStringLiteral("Odpis vody"), false, tdate::encode(2026, 3, 1));
    ASSERT_TRUE(seen);
    // An empty title would measure 0 and make the width check nearly meaningless.
    EXPECT_GT(needed, 0);
}

// One dialog call per locale: the first date is refused and the dialog stays open, the second is
// accepted and ends it.
TEST(Mesgo, ADateAndNoteRefusesADayThatDoesNotExist)
{
    // Typed key by key over the date the dialog proposes, under the desktop
    // locales the program meets.
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        std::vector<mesgo::ShownDialog> messages;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            auto* date = w->findChild<mesgo::TDateField*>(QStringLiteral("EDatum"));
            // Must be created here, after the dialog has opened. Made earlier, it would answer the
            // dialog call itself and there would be no field to type into.
            mesgo::ScriptedDialogs script;  // the refusal is recorded, not shown
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            // Typed without a year, which is taken from the proposed date, so this means 31
            // February 2026.
            QTest::keyClicks(date, QStringLiteral("31.2"));
            QTest::keyClick(date, Qt::Key_Return);
            EXPECT_TRUE(date->refused());
            EXPECT_TRUE(w->isVisible());
            // Copied out, because the script ends with this lambda and the messages are checked
            // after the dialog has closed.
            messages = script.shown();
            // The whole text is selected again: the next typing replaces it.
            QTest::keyClicks(date, QStringLiteral("28.2"));
            // The refusal is lifted by the new typing itself, before Enter is pressed.
            EXPECT_FALSE(date->refused());
            QTest::keyClick(date, Qt::Key_Return);
        });
        const TDateMemo dm = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                         QStringLiteral("Odpis vody"), false, tdate::encode(2026, 3, 1));
        // Exactly one message: the second Enter was accepted without a word.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, tdate::typedDateRefused(QStringLiteral("31.2")));
        // "28.2" falls in the proposed date's year; nothing rolled over.
        EXPECT_EQ(dm.datum, tdate::encode(2026, 2, 28)) << desktop.name().toStdString();
        EXPECT_EQ(dm.memo, QStringLiteral("Odpis vody"));
    }
    QLocale::setDefault(before);
}
