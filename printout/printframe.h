#pragma once
// The frame around every print-out: it chooses the output (the printer
// through the print dialog, a PDF file where no printer is installed, or the
// preview), lays the document out once on the job, hands the pages to the
// output and reports a failure with one of its messages. A failed
// drawing drops the whole job: nothing half-printed stays open and no
// half-written file is left. The preview lays the pages out while it is
// open (pagesondemand.h), so it opens at once whatever the document's
// length.
#include "printout/printjob.h"
#include "printout/showform.h"

#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace printframe {

// The modes of the exported print-outs.
constexpr int kPrint = 1;
constexpr int kPreview = 2;

// Draws the whole document on the job.
using TDocument = std::function<void(TPrintJob& job)>;

// The messages (caption "Chyba!").
QString printerFailureText();
// The drawing failure with the error's class and message, cut to 255
// characters as every message of the family.
QString drawingFailureText(const QString& errorClass, const QString& errorMessage);
// The preview's own failures, where no printer takes part: a document that
// failed while the preview laid it out (the error's class and message), and
// a document that did not lay out to the same pages again
// (TPreviewLayoutError, its message). Both cut to 255 characters.
QString previewFailureText(const QString& errorClass, const QString& errorMessage);
QString previewLayoutFailureText(const QString& detail);
// The PDF file could not be written (a full disk, a file that may not be
// replaced), and why (common/io/fileerror's words); the old file, when
// there was one, stays.
QString pdfNotSavedText(const QString& fileName, const QString& reason, bool oldFileKept);

// Mode 1 prints: through the print dialog (nothing happens when it is
// cancelled), or, where no printer is installed, into a PDF file the user
// chooses. Mode 2 shows the preview modally, laid out at the printer's
// resolution, or at 600 dpi on A4 where there is no printer. Any other mode
// does nothing. `title` names the print job. Returns true when the document
// was printed or shown.
bool run(QWidget* owner, int mode, const TDocument& document, const QString& title = QString());

// The choice of the output alone, as mode 1 asks for it (the print dialog,
// or the PDF file where no printer is installed), for a print-out that
// finds out only after it that it has nothing to print: nothing is printed
// and no file written, whatever was chosen.
void askForOutputOnly(QWidget* owner);

// Prints the document into a PDF file (A4, 600 dpi, the 1/6-inch margin a
// printer keeps), through the program's safe save: the file is written whole
// or not at all, a file already there staying as it was. A failed drawing
// shows the frame's message, a file that could not be written its own;
// either returns false.
bool printToPdf(const QString& fileName, const TDocument& document, const QString& title = QString());

// Lays the document out and draws its pages on the device (the painter
// begins with the first page). Returns the page count; a failure throws
// and leaves the device's painter ended, the caller drops the output.
int drawOn(QPagedPaintDevice& device, const TDocument& document);

// The printable area of an A4 sheet at that resolution, less the 1/6-inch
// margin: the page size of the PDF output and of a preview without printer.
QSize a4PrintableSize(int dpiX, int dpiY);

// The sheet the preview lays its pages out on: the printer's, or A4 at
// 600 dpi with the 1/6-inch margin where there is no printer.
TPreviewPaper previewPaper();
// The printable area of that paper in device pixels.
QSize previewPageSize(const TPreviewPaper& paper);

// Lays the document out without any device: its pages as the output would
// get them (page furniture included). For page counts and tests.
std::vector<TRecordedPage> layOut(const TDocument& document, int dpiX = 600, int dpiY = 600,
                                  QSize pageSize = QSize());

} // namespace printframe
