#pragma once
// The program's command line: one optional data-file name.
#include <QString>
#include <QStringList>

// The argument text with its double-quote characters removed; a name with
// blanks needs no quotes, so the arguments are joined by one blank.
QString fileNameFromArguments(const QStringList& arguments);
// A journal file ("dom.acc") stands for the data file it belongs to
// ("dom.ypx"); the extension is compared with case.
QString dataFileOfJournal(const QString& fileName);
