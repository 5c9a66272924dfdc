#pragma once
// The statement reader as the import windows call it: it asks for the file,
// shows that it reads, reads it and hands the window the statement's period and
// progress bar; and the account list of the online bank. The windows own
// the controls; this code only fills them.
#include "common/statement/statementfile.h"

#include "common/ui/filedialogs.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;
struct TProgSetup;

namespace statement {

// The window's controls the reading fills; any may be absent.
struct ReadingControls {
    QWidget* dialogParent = nullptr;
    QLabel* status = nullptr;        // "Prehľadáva sa súbor ..." while reading
    bool* reading = nullptr;         // set while the file is read
    QProgressBar* progress = nullptr;  // reset to 0 .. the number of turnovers
    // The header's period (first, second), for the window's typed date
    // fields; called when the header holds both dates.
    std::function<void(double first, double second)> period;
    QString* damage = nullptr;       // why a bad format was refused
    bool* chosen = nullptr;          // a file was chosen (kRead also when none was)
};

// Empties the list, asks for the file (the window's filter and default
// extension in `dialog`; title and folder set here), reads it and fills the
// list. kRead also when nothing was chosen or the file holds no records;
// kBadFormat with an empty list; kCannotOpen when the chosen file cannot be
// opened; a bank type without statement files empties the list and gives
// kRead without asking.
int ReadStatementFile(TurnoverList& list, int bankType, int kindFilter, filedialogs::Request dialog,
                      const TProgSetup& setup, const ReadingControls& controls);

// The import windows' filter and default extension: any file, or the bank's
// statement files (*.gpc), which are offered first.
filedialogs::Request statementFileDialog();

// The accounts of an account-list text: entries joined by "&"; at most
// 10000; an entry after the last "&" only when it is not empty, and a text
// without "&" (an empty one too) one entry.
QStringList splitAccountList(const QString& text);

// The account list of the online bank: only that bank type is served
// (kNotSupported at once for any other). `accountText` asks the banking
// library for the list; absent when that library is missing, which gives
// kNotSupported as well.
using AccountTextFn = QString (*)(TProgSetup* setup, const std::atomic<bool>* cancel);
int ReadOnlineAccounts(int bankType, TProgSetup& setup, QLabel* status, QProgressBar* progress,
                       QListWidget* accounts, AccountTextFn accountText);

} // namespace statement
