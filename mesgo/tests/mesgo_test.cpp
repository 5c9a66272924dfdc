#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Mesgo, ScriptedAnswersAreTakenInOrderWithoutAWindow)
{
    mesgo::ScriptedDialogs script;
    script.answer(mesgo::kYes).text(QStringLiteral("Nový názov")).dateMemo(tdate::encode(2026, 4, 1),
                                                                            QStringLiteral("Odpis vody"));
    EXPECT_EQ(MyMessage(QStringLiteral("Ypx Menvor"), QStringLiteral("Uložiť údaje pred ukončením programu?"), 3),
              mesgo::kYes);
    EXPECT_EQ(TextInDialog(QStringLiteral("Zmena názvu spoločenstva"), QStringLiteral("Názov spoločenstva"),
                           QStringLiteral("Starý")),
              QStringLiteral("Nový názov"));
    const TDateMemo dm = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                     QStringLiteral("Odpis vody"), false, tdate::encode(2026, 3, 1));
    EXPECT_EQ(dm.datum, tdate::encode(2026, 4, 1));
    EXPECT_EQ(dm.memo, QStringLiteral("Odpis vody"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);

    // Nothing left: a question is "no", a notice OK, the inputs cancelled.
    EXPECT_EQ(MyMessage(QStringLiteral("Výstraha !"), QStringLiteral("?"), 2), mesgo::kNo);
    EXPECT_EQ(MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Chybne zadané nové heslo."), 5), mesgo::kOk);
    EXPECT_TRUE(TextInDialog(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).isEmpty());
    EXPECT_EQ(DateMemoDlg(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), false, 100.0).memo,
              mesgo::kStorno);

    ASSERT_EQ(script.shown().size(), 7u);
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("Ypx Menvor"));
    EXPECT_EQ(script.shown()[0].kind, 3);
    EXPECT_EQ(script.shown()[4].text, QStringLiteral("Chybne zadané nové heslo."));
    EXPECT_EQ(script.shown()[1].function, QStringLiteral("TextInDialog"));
}

TEST(Mesgo, RealWindowsAnswerAsTheirButtons)
{
    // Without a script the real windows appear; answer them as a user would.
    auto pressLater = [](auto press) {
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
    EXPECT_EQ(MyMessage(QStringLiteral("Aktualizácia"), QStringLiteral("<b>nie markup</b>"), 2), mesgo::kYes);

    pressLater([](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->buttons().first()->click();
        }
    });
    EXPECT_EQ(MyMessage(QStringLiteral("Informácia"), QStringLiteral("Hotovo"), 5), mesgo::kOk);

    pressLater([](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("EText"))->setText(QStringLiteral("Dom 7"));
        static_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"), QString()),
              QStringLiteral("Dom 7"));

    pressLater([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_TRUE(TextInDialog(QStringLiteral("Pridanie skupiny"), QStringLiteral("Názov skupiny"),
                             QStringLiteral("x")).isEmpty());

    pressLater([](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("EDatum"))->setDate(QDate(2026, 5, 2));
        static_cast<QDialog*>(w)->accept();
    });
    const TDateMemo dm = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                     QStringLiteral("Odpis vody"), false, tdate::encode(2026, 1, 1));
    EXPECT_EQ(dm.datum, tdate::encode(2026, 5, 2));
    EXPECT_EQ(dm.memo, QStringLiteral("Odpis vody"));

    pressLater([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(DateMemoDlg(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), false, 1.0).memo,
              mesgo::kStorno);
}
