#pragma once
// A plain listing of a text under a bold title with a rule: the lines of a
// log (the billing wizard's error boxes), page after page, unwrapped.
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;
class TPrintJob;

void drawRichEdit(TPrintJob& job, const QStringList& lines, const QString& title);

// Mode 1 prints after the print dialog (a PDF file where no printer
// exists), the title naming the print job; mode 2 previews; any other mode
// does nothing. The document's paragraphs are its lines.
void PrintRichEdit(QWidget* owner, int mode, const QTextDocument& text, const QString& title);
void PrintRichEdit(QWidget* owner, int mode, const QStringList& lines, const QString& title);
