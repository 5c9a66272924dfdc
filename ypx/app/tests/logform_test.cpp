/*
 * Exercises TLogForm through its widgets, found by object name, and through its static file
 * writer. Scripted dialogs answer the questions the form would put to a person, so no test waits
 * for input, and files go to a temporary folder. Where the window itself is shown, a timer queued
 * beforehand measures it from inside showIfAny and then closes it.
 */
#include "common/ui/filedialogs.h"
#include "ypx/app/logform.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/filesizelimit.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray contents(const QString& path)
{
    QFile f(path);
    // The marker text keeps a file that can't be opened apart from an empty one, which a saved
    // empty report legitimately is.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(InformationWindow, SavesItsLinesUnderTheChosenName)
{
    QTemporaryDir dir;
    TLogForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Informácie"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LTextInfo"))->text(),
              QStringLiteral("Súbor je pravdepodobne poškodený"));
    form.setHeading(QStringLiteral("Aktualizácia fakturačnej skupiny"));
    form.setLines({QStringLiteral("CHYBA: Dátum narodenia"), QStringLiteral("INFO: Doplnené <b>ID</b>")});
    EXPECT_EQ(form.lines().size(), 2);

    filedialogs::Scripted names;
    // The name is given without an extension; the file is then expected as vypis.txt.
    names.choose(dir.filePath(QStringLiteral("vypis")));
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("vypis.txt"))),
              QStringLiteral("CHYBA: Dátum narodenia\nINFO: Doplnené <b>ID</b>\n").toUtf8());
    ASSERT_EQ(names.requests().size(), 1u);
    const filedialogs::Request& r = names.requests()[0];
    EXPECT_EQ(r.title, QStringLiteral("Uložiť log súboru ..."));
    EXPECT_EQ(r.filter, QStringLiteral("Všetky súbory|*.*|Textové súbory|*.txt"));
    // Filters count from one here, so 2 is the second pair, *.txt.
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_FALSE(r.confirmOverwrite);
}

TEST(InformationWindow, OpensOnTheBeginningOfItsLines)
{
    // Lines wider than the window: it opens on their first characters (the
    // flat each line names), not scrolled to the end of the last one.
    TLogForm form;
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Byt č. %1 (Nováková): obdobie 01.01.2026 - 30.06.2026 merača SV č. SV-%1 "
                                "nepokrýva žiadna cena vody (FS 1), náklady sú 0.")
                     .arg(100 + i);
    form.setLines(lines);
    // Stays -1 if the timer never runs, so the check for 0 can't pass by accident.
    int horizontal = -1;
    // Must be queued before showIfAny, which returns only after the window closes; the timer fires
    // once its event loop runs, and reject ends it.
    QTimer::singleShot(0, &form, [&form, &horizontal]() {
        horizontal = form.findChild<QPlainTextEdit*>(QStringLiteral("LogList"))->horizontalScrollBar()->value();
        form.reject();
    });
    // True means the window was shown, even though it was closed with reject.
    EXPECT_TRUE(form.showIfAny());
    EXPECT_EQ(horizontal, 0);
}

TEST(InformationWindow, EmptyReportCancelAndFailure)
{
    QTemporaryDir dir;
    TLogForm form;
    form.clearLines();
    EXPECT_FALSE(form.showIfAny()); // nothing to report: not shown

    filedialogs::Scripted names;
    mesgo::ScriptedDialogs messages;
    // The answers are used up in this order, one for each saveReport below: a good name, a cancel,
    // then a path in a folder that doesn't exist.
    names.choose(dir.filePath(QStringLiteral("prazdny.txt")))
        .cancel()
        .choose(dir.filePath(QStringLiteral("chyba/neexistuje.txt")));
    EXPECT_TRUE(form.saveReport());
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("prazdny.txt"))), QByteArray());
    // Cancelling and failing both return false; only the failure shows a message, which is why the
    // message count is checked between the two calls.
    EXPECT_FALSE(form.saveReport());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(form.saveReport());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Chyba!"));
}

TEST(InformationWindow, AReportThatDoesNotFitLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vypis.txt"));
    ASSERT_TRUE(TLogForm::writeLines(path, {QStringLiteral("starý výpis")}));
    QStringList lines;
    // Each line takes over 40 bytes in UTF-8, so 400 of them come to about 17 kB, well past the
    // 10000-byte limit set below, and the write breaks off partway.
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("CHYBA: Vlastník %1 nemá dátum narodenia").arg(i);
    {
        fixtures::FileSizeLimit limit{rlim_t(10000)};
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(TLogForm::writeLines(path, lines));
    }
    EXPECT_EQ(contents(path), QStringLiteral("starý výpis\n").toUtf8());
}

TEST(InformationWindow, LongLinesAreShownWholeWithinTheScreen)
{
    // The water billing's warnings run to 150 characters: the window widens
    // for them as far as the screen allows and wraps what is longer still,
    // so no line ends beyond the right edge.
    TLogForm form;
    QStringList lines;
    for (int i = 0; i < 5; ++i)
        lines << QStringLiteral("Byt č. %1 (Nováková Šťastná-Kováčová): stav merača SV č. SV-%1 zo dňa 31.12.2026 je "
                                "nižší ako predchádzajúci stav, vyúčtovanie vody bytu nebolo vypočítané.")
                     .arg(100 + i);
    lines << QStringLiteral("Krátky riadok");
    form.setLines(lines);
    int hiddenRight = -1;
    QRect placed;
    QTimer::singleShot(0, &form, [&]() {
        auto* list = form.findChild<QPlainTextEdit*>(QStringLiteral("LogList"));
        // A scroll bar maximum of 0 means there is nothing to scroll to, so no text is hidden on
        // the right. It has to be read while the window is still laid out on screen.
        hiddenRight = list->horizontalScrollBar()->maximum();
        // The frame geometry includes the title bar and borders, so the whole window is compared
        // with the screen's usable area.
        placed = form.frameGeometry();
        form.reject();
    });
    EXPECT_TRUE(form.showIfAny());
    EXPECT_EQ(hiddenRight, 0);
    EXPECT_GT(placed.width(), 560);
    EXPECT_TRUE(form.screen()->availableGeometry().contains(placed));
    // Wrapping is for display only: the lines come back without added breaks.
    EXPECT_EQ(form.lines(), lines);
}
