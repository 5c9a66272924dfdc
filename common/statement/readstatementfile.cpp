/*
 * Carries a statement import from the file choice to the filled turnover list, and separately
 * fills the list of online accounts. The import runs through the dialog, the record reader and
 * then the window's controls, with the optional ones tested for null before use. Its flags are
 * written in step with these stages, because kRead alone does not tell a cancelled dialog from a
 * statement without records.
 */
#include "common/statement/readstatementfile.h"

#include "common/model/timpplatba.h"
#include "common/settings/progsetup.h"
#include "common/time/tdatetime.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace statement {

namespace {

// Both dates are checked before either is passed on, so one unusable date holds back the pair.
void setPeriod(const ReadingControls& controls, double first, double second)
{
    // A header without its dates leaves the window's period as it is.
    if (tdate::wholeDay(first) <= 0 || tdate::wholeDay(second) <= 0 || !tdate::toQDate(first).isValid()
        || !tdate::toQDate(second).isValid())
        return;
    if (controls.period)
        controls.period(first, second);
}

} // namespace

int ReadStatementFile(TurnoverList& list, int bankType, int kindFilter, filedialogs::Request dialog,
                      const TProgSetup& setup, const ReadingControls& controls)
{
    // Emptied ahead of the exits below, so that none of them leaves the turnovers of an earlier
    // reading behind.
    list.clear();
    if (!recordTails(bankType))
        return kRead;
    dialog.title = QStringLiteral("Vyberte súbor výpisu z banky");
    dialog.dir = setup.openDir;
    if (controls.chosen)
        *controls.chosen = false;
    const QString fileName = filedialogs::openFileName(controls.dialogParent, dialog);
    if (fileName.isEmpty())
        return kRead;
    // Set before the file is opened: a file that then cannot be opened still counts as chosen.
    if (controls.chosen)
        *controls.chosen = true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return kCannotOpen;
    if (controls.status)
        controls.status->setText(QStringLiteral("Prehľadáva sa súbor ..."));
    if (controls.reading)
        *controls.reading = true;
    // Lets the label repaint before the blocking read. User input is held back so that a click
    // cannot start another import inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    StatementContents contents = readStatement(file, bankType, kindFilter);
    file.close();
    if (contents.period)
        setPeriod(controls, contents.period->first, contents.period->second);
    // The move takes the turnovers out of contents, so the count below comes from the list.
    list = std::move(contents.turnovers);
    if (controls.progress) {
        controls.progress->setRange(0, int(list.size()));
        controls.progress->setValue(0);
    }
    if (controls.reading)
        *controls.reading = false;
    if (controls.damage)
        *controls.damage = contents.damage;
    return contents.result;
}

QStringList splitAccountList(const QString& text)
{
    constexpr int kMaxAccounts = 10000;
    QStringList accounts;
    QString rest = text;
    // The body runs once even for an empty text, which gives one empty entry. "A&" leaves nothing
    // after its separator and stops at one entry, while "A&&B" gives "A", an empty entry and "B".
    do {
        const qsizetype split = rest.indexOf(QLatin1Char('&'));
        if (split < 0) {
            accounts << rest;
            break;
        }
        accounts << rest.left(split);
        rest = rest.mid(split + 1);
    } while (!rest.isEmpty() && accounts.size() < kMaxAccounts);
    return accounts;
}

int ReadOnlineAccounts(int bankType, TProgSetup& setup, QLabel* status, QProgressBar* progress,
                       QListWidget* accounts, AccountTextFn accountText)
{
    if (bankType != kSlspOnline || !accountText)
        return kNotSupported;
    if (accounts)
        accounts->clear();
    if (progress) {
        progress->setMaximum(100);
        progress->setValue(5);
    }
    if (status)
        status->setText(QStringLiteral("Čakajte ..."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The call is synchronous and gets no cancel flag, so the waiting text has to be painted
    // before it starts.
    const QString text = accountText(&setup, nullptr);
    if (accounts)
        accounts->clear();
    if (progress)
        progress->setValue(25);
    if (accounts)
        for (const QString& account : splitAccountList(text))
            accounts->addItem(account);
    return kRead;
}

filedialogs::Request statementFileDialog()
{
    filedialogs::Request dialog;
    dialog.filter = QStringLiteral("Všetky súbory (*.*)|*.*|Výpis účtu z banky (*.gpc)|*.gpc");
    // The index counts from one: 2 selects the *.gpc entry.
    dialog.filterIndex = 2;
    dialog.defaultSuffix = QStringLiteral("gpc");
    return dialog;
}

} // namespace statement
