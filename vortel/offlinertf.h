#pragma once
// The offline order list as an RTF document: a landscape A4 overview, eleven
// orders to a page, written into the folder "Rtf" of the per-user data folder
// under a name made of the time of the export, so that no earlier document
// is ever overwritten.
#include "vortel/offlinelist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QLocale;

namespace vortel {

class TOffLineFile;

// A code page 1250 text made safe for an RTF document: "\", "{" and "}" get a
// backslash, and every byte from 0x80 is written as its letter's Unicode
// number with the byte itself as the fallback ("\u352\'8a" for "Š").
QByteArray RtfText(const QByteArray& cp1250);
QByteArray RtfText(const QString& text);

// The whole document of the list, exported at `time`; the amounts use the
// locale's decimal separator.
QByteArray rtfDocument(const TOfflineList& list, const QDateTime& time, const QLocale& locale);
QByteArray rtfDocument(const TOfflineList& list, const QDateTime& time);

// "yymmdd_hhnn.rtf", and "yymmdd_hhnn_NN.rtf" for a counter above 0.
QString rtfFileName(const QDateTime& time, int counter);
// The folder of the documents: "Rtf" in the per-user data folder.
QString rtfFolder();

struct TRtfExport {
    bool ok = false;
    QString filePath;  // the document written (ok)
    // ok: the confirmation for the user ("Platby boli uložené ..."); else why
    // nothing was written.
    QString message;

    explicit operator bool() const { return ok; }
};

// Writes the document of `list` into `folder` (made when missing) under the
// first free name for the clock's present minute; the clock is read afresh
// for every name tried, and the last reading is the time in the document.
TRtfExport exportRtf(const TOfflineList& list, const QString& folder);
TRtfExport exportRtf(const TOfflineList& list);
// The same for the list in its file; a file that cannot be read is reported
// and no document is written.
TRtfExport exportRtf(const TOffLineFile& file);

} // namespace vortel
