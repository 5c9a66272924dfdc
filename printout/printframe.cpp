#include "printout/printframe.h"

#include "common/io/recordedwrites.h"
#include "common/io/safesave.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "printout/pagesondemand.h"
#include "printout/paintercanvas.h"
#include "printout/showform.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace printframe {

namespace {

const QString kCaption = QStringLiteral("Chyba!");
// The margin a printer cannot reach, kept on the PDF output too: 1/6 inch.
constexpr double kMarginMm = 25.4 / 6.0;

QString className(const std::exception& e)
{
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

void reportDrawingFailure(const std::exception& e)
{
    MyMessage(kCaption, drawingFailureText(className(e), QString::fromUtf8(e.what())), mesgo::kNotice);
}

// The printer the user chose stays chosen for the later print-outs.
QPrinter& sharedPrinter()
{
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool havePrinters() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// Replays the pages on a paged device as they come: the painter begins
// with the first page, every further page starts with newPage().
class TDeviceSink : public TPageSink {
public:
    TDeviceSink(QPagedPaintDevice& device, int dpiX, int dpiY) : device_(device), dpiX_(dpiX), dpiY_(dpiY) {}

    void deliver(TRecordedPage&& page) override
    {
        if (!painter_.isActive()) {
            if (!painter_.begin(&device_))
                throw TPrintError("Tlačiareň neprijala dokument.");
        } else if (!device_.newPage()) {
            throw TPrintError("Tlačiareň neprijala ďalšiu stranu.");
        }
        TPainterCanvas canvas(painter_, dpiX_, dpiY_);
        replayPage(page, canvas);
    }
    void finish() override
    {
        if (painter_.isActive() && !painter_.end())
            throw TPrintError("Dokument sa nepodarilo dokončiť.");
    }
    void abandon()
    {
        if (painter_.isActive())
            painter_.end();
    }

private:
    QPagedPaintDevice& device_;
    int dpiX_;
    int dpiY_;
    QPainter painter_;
};

bool printOnPrinter(QPrinter& printer, const TDocument& document)
{
    const int dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    const QSize size(printer.width(), printer.height());
    TDeviceSink sink(printer, dpiX, dpiY);
    try {
        TPrintJob job(sink, dpiX, dpiY, size);
        document(job);
        job.finish();
        return true;
    } catch (const std::exception& e) {
        printer.abort();
        sink.abandon();
        reportDrawingFailure(e);
        return false;
    } catch (...) {
        printer.abort();
        sink.abandon();
        throw;
    }
}

// A failure of the document in the preview as the frame reports it: no
// printer took part, so the printer's message would send the user to check
// a printer; an error that is no std::exception goes on to the caller.
void reportPreviewFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TPreviewLayoutError& e) {
        MyMessage(kCaption, previewLayoutFailureText(QString::fromUtf8(e.what())), mesgo::kNotice);
    } catch (const std::exception& e) {
        MyMessage(kCaption, previewFailureText(className(e), QString::fromUtf8(e.what())), mesgo::kNotice);
    }
}

bool preview(QWidget* owner, const TDocument& document)
{
    std::unique_ptr<TShowForm> form;
    TPreviewPaper paper;
    QSize pageSize;
    try {
        paper = previewPaper();
        pageSize = previewPageSize(paper);
        form = std::make_unique<TShowForm>(owner);
        if (owner) {
            const QRect o = owner->frameGeometry();
            form->move(o.left() + o.width() / 2 - form->sizeHint().width() / 2, o.top());
        }
    } catch (const std::exception&) {
        MyMessage(kCaption, printerFailureText(), mesgo::kNotice);
        return false;
    }

    // Only the first page is laid out before the window opens; the rest
    // while the window waits, a short step at a time, or sooner when asked
    // for.
    TPagesOnDemand pages(document, paper.dpiX, paper.dpiY, pageSize);
    pages.page(0);
    if (pages.failed()) {
        reportPreviewFailure(pages.failure());
        return false;
    }
    form->setPages(&pages, paper);
    form->exec();
    form.reset();
    // A document that failed after its first pages were shown.
    if (pages.failed()) {
        reportPreviewFailure(pages.failure());
        return false;
    }
    return true;
}

} // namespace

QString printerFailureText()
{
    return QStringLiteral("Chyba pri pokuse o použitie vybratej tlačiarne. Tlačiareň sa nepodarilo inicializovať.");
}

QString drawingFailureText(const QString& errorClass, const QString& errorMessage)
{
    const QString text = QStringLiteral("Počas pokusu o tlač vznikla chyba, tlač bola neočakávane ukončená. "
                                        "Skontrolujte či je tlačiareň zapnutá a pripojená k počítaču.")
                         + QStringLiteral("\n\nChyba: ") + errorClass + QStringLiteral(" (") + errorMessage
                         + QStringLiteral(")");
    return text.left(255);
}

QString previewFailureText(const QString& errorClass, const QString& errorMessage)
{
    const QString text = QStringLiteral("Počas prípravy pohľadu pred tlačou vznikla chyba, pohľad bol neočakávane ukončený.")
                         + QStringLiteral("\n\nChyba: ") + errorClass + QStringLiteral(" (") + errorMessage
                         + QStringLiteral(")");
    return text.left(255);
}

QString previewLayoutFailureText(const QString& detail)
{
    // Short enough that the detail, which names the pages, stays whole
    // within the 255 characters for any page numbers; a longer detail is
    // cut at a blank, so that no page number ends cut short.
    const QString text = QStringLiteral("Pohľad pred tlačou bol ukončený: dokument sa pri opakovanom zostavení "
                                        "rozložil na iné strany. Je to chyba programu, nie tlačiarne.")
                         + QStringLiteral("\n\nChyba: ") + detail;
    if (text.size() <= 255)
        return text;
    const qsizetype detailStart = text.size() - detail.size();
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), 255);
    return blank > detailStart ? text.left(blank) : text.left(255);
}

TPreviewPaper previewPaper()
{
    TPreviewPaper paper;
    if (havePrinters()) {
        QPrinter& printer = sharedPrinter();
        const QPageLayout layout = printer.pageLayout();
        paper.dpiX = printer.logicalDpiX();
        paper.dpiY = printer.logicalDpiY();
        paper.sheet = layout.fullRectPixels(printer.resolution()).size();
        paper.printableOrigin = layout.paintRectPixels(printer.resolution()).topLeft();
        paper.printable = layout.paintRectPixels(printer.resolution()).size();
        if (paper.dpiX > 0 && paper.dpiY > 0 && !paper.sheet.isEmpty())
            return paper;
    }
    paper = TPreviewPaper{};
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    paper.sheet = layout.fullRectPixels(600).size();
    paper.printableOrigin = layout.paintRectPixels(600).topLeft();
    paper.printable = a4PrintableSize(600, 600);
    return paper;
}

QSize previewPageSize(const TPreviewPaper& paper)
{
    return paper.printable.isEmpty() ? a4PrintableSize(paper.dpiX, paper.dpiY) : paper.printable;
}

QSize a4PrintableSize(int dpiX, int dpiY)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return QSize(int(mm.width() / 25.4 * dpiX), int(mm.height() / 25.4 * dpiY));
}

int drawOn(QPagedPaintDevice& device, const TDocument& document)
{
    const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    TDeviceSink sink(device, dpiX, dpiY);
    try {
        TPrintJob job(sink, dpiX, dpiY, QSize(device.width(), device.height()));
        document(job);
        job.finish();
        return job.deliveredPages();
    } catch (...) {
        sink.abandon();
        throw;
    }
}

std::vector<TRecordedPage> layOut(const TDocument& document, int dpiX, int dpiY, QSize pageSize)
{
    TCollectingSink sink;
    TPrintJob job(sink, dpiX, dpiY, pageSize.isValid() ? pageSize : a4PrintableSize(dpiX, dpiY));
    document(job);
    job.finish();
    return std::move(sink.pages);
}

QString pdfNotSavedText(const QString& fileName, const QString& reason, bool oldFileKept)
{
    QString text = QStringLiteral("Dokument sa nepodarilo uložiť do súboru „%1“ (%2).")
                       .arg(QDir::toNativeSeparators(fileName), reason);
    if (oldFileKept)
        text += QStringLiteral(" Pôvodný súbor zostal bez zmeny.");
    return text;
}

bool printToPdf(const QString& fileName, const TDocument& document, const QString& title)
{
    const bool existed = QFileInfo::exists(fileName);
    bool drawingFailed = false;
    QString errorClass;
    QString errorMessage;
    // The document is written as every file of the program is: beside the
    // old one, checked to its last byte, then put in its place. A print-out
    // holds the association's data: a new file is its owner's only.
    const safesave::Result saved = safesave::save(
        fileName,
        [&](QIODevice& file) {
            // The PDF writer does not look whether its writes were taken;
            // this device remembers one that was not.
            RecordedWrites out(file);
            QPdfWriter writer(&out);
            writer.setResolution(600);
            writer.setCreator(QStringLiteral("Ypx Menvor"));
            writer.setTitle(title);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                             QPageLayout::Millimeter));
            try {
                drawOn(writer, document);
            } catch (const std::exception& e) {
                // A write the file refused can end the document with an
                // error of its own: it is the file that failed, not the drawing.
                if (!out.failed()) {
                    drawingFailed = true;
                    errorClass = className(e);
                    errorMessage = QString::fromUtf8(e.what());
                }
                return false;
            }
            return !out.failed();
        },
        safesave::Access::OwnerOnlyWhenNew);
    if (saved)
        return true;
    if (drawingFailed)
        MyMessage(kCaption, drawingFailureText(errorClass, errorMessage), mesgo::kNotice);
    else
        MyMessage(kCaption, pdfNotSavedText(fileName, saved.error, existed), mesgo::kNotice);
    return false;
}

namespace {

// Where no printer is installed: the PDF file the person chooses; empty when
// the choice was cancelled.
QString choosePdfFile(QWidget* owner)
{
    filedialogs::Request request;
    request.title = QStringLiteral("Tlač do súboru PDF");
    request.filter = QStringLiteral("Dokument PDF|*.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    return filedialogs::saveFileName(owner, request);
}

// The shared printer set up through the print dialog; null when the dialog
// was cancelled or the printer failed (told with the frame's message).
QPrinter* choosePrinter(QWidget* owner)
{
    try {
        QPrinter* printer = &sharedPrinter();
        if (printer->printerState() == QPrinter::Active)
            printer->abort();
        if (!printer->isValid())
            throw TPrintError("printer");
        QPrintDialog dialog(printer, owner);
        // No page range and no selection: the whole document is printed.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    } catch (const std::exception&) {
        MyMessage(kCaption, printerFailureText(), mesgo::kNotice);
        return nullptr;
    }
}

} // namespace

bool run(QWidget* owner, int mode, const TDocument& document, const QString& title)
{
    if (mode == kPreview)
        return preview(owner, document);
    if (mode != kPrint)
        return false;

    if (!havePrinters()) {
        const QString fileName = choosePdfFile(owner);
        if (fileName.isEmpty())
            return false;
        return printToPdf(fileName, document, title);
    }

    QPrinter* printer = choosePrinter(owner);
    if (!printer)
        return false;
    if (!title.isEmpty())
        printer->setDocName(title);
    return printOnPrinter(*printer, document);
}

void askForOutputOnly(QWidget* owner)
{
    if (!havePrinters())
        choosePdfFile(owner);
    else
        choosePrinter(owner);
}

} // namespace printframe
