#pragma once
// Saving the text a window shows (a log, an error report) into a file the
// user names: the dialog offers text files first and adds ".txt" to a bare
// name; the bytes go through the safe save, so a failed write leaves any
// old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace textfilesave {

enum class Outcome { Cancelled, Saved, Failed };

struct Result {
    Outcome outcome = Outcome::Cancelled;
    QString fileName;  // empty when cancelled
    QString reason;    // why it failed (common/io/fileerror's words)
};

// The text is made only once a name is chosen.
Result saveAs(QWidget* parent, const QString& title, bool confirmOverwrite, const std::function<QByteArray()>& text);

} // namespace textfilesave
