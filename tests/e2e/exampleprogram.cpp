/*
 * Puts a fresh copy of the example into a folder and loads it through the program's own open
 * command, in a new or an already running program. Both routes copy first, script the file choice,
 * trigger the command and then compare the model's file name with the expected path. The clock is
 * set separately, so a caller that needs the fixed day sets it before opening.
 */
#include "exampleprogram.h"

#include "roaddriver.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/shell/mainform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace road {

namespace {

const char* const kExampleFiles[] = {"pod-hajom.ypx", "pod-hajom.acc"};

} // namespace

void fixExampleDay()
{
    // Stays in force until ypxclock::reset, which ExampleYear::TearDown calls.
    ypxclock::setFixed(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
}

void copyExample(const QString& folder)
{
    for (const char* name : kExampleFiles) {
        const QString from = QDir(QStringLiteral(YPX_EXAMPLE_DIR)).filePath(QString::fromLatin1(name));
        const QString to = QDir(folder).filePath(QString::fromLatin1(name));
        // QFile::copy refuses to overwrite, so an earlier copy has to go first. The result is
        // ignored because on a first copy there is nothing to remove.
        QFile::remove(to);
        require(QFile::copy(from, to), QStringLiteral("the example's %1 could not be copied").arg(to));
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString exampleFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("pod-hajom.ypx"));
}

std::unique_ptr<Program> openExample(const QString& folder)
{
    copyExample(folder);
    auto program = std::make_unique<Program>(folder);
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(exampleFile(folder));
    command(program->main(), QStringLiteral("Otvori1"));
    requireNoMessages(dialogs, QStringLiteral("opening the example"));
    requireText(program->model().fileName, exampleFile(folder), QStringLiteral("the file opened"));
    return program;
}

void reopenExample(Program& program, const QString& folder)
{
    // The files are replaced while the program still holds its earlier data; the answer no below
    // keeps that data from being saved over them.
    copyExample(folder);
    mesgo::ScriptedDialogs dialogs;
    // Whatever the program asks before it gives up what it holds ("save
    // the changes?") is answered no: the walk goes back to the example.
    dialogs.answerBy([](const mesgo::ShownDialog&) { return mesgo::kNo; });
    filedialogs::Scripted files;
    files.choose(exampleFile(folder));
    command(program.main(), QStringLiteral("Otvori1"));
    requireText(program.model().fileName, exampleFile(folder), QStringLiteral("the file opened again"));
}

} // namespace road
