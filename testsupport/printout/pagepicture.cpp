/*
 * Writes pages as image files at 100 dpi by two routes: a recorded page is replayed through a
 * painter onto a white image, and a PDF page is rendered by Poppler. Both return false when the
 * image cannot be saved.
 */
#include "testsupport/printout/pagepicture.h"

#include "printout/paintercanvas.h"
#include "printout/printframe.h"
#include "printout/showform.h"

#include <QImage>
#include <QPainter>
#include <poppler-qt6.h>

namespace pagepicture {

bool save(const TRecordedPage& page, const TPreviewPaper& paper, const QString& file)
{
    // Printer dots to picture pixels: at 600 dpi the factor is 1/6, so a sheet 4960 dots wide
    // becomes 826 pixels, the fraction cut off.
    const double scale = 100.0 / paper.dpiX;
    QImage image(int(paper.sheet.width() * scale), int(paper.sheet.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // Comes after the scaling, so the origin is given in printer dots and shrinks with everything
    // else.
    painter.translate(paper.printableOrigin);
    TPainterCanvas canvas(painter, paper.dpiX, paper.dpiY);
    replayPage(page, canvas);
    painter.end();
    return image.save(file);
}

bool savePdfPage(const QString& pdfFile, int page, const QString& file)
{
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdfFile);
    if (!doc || doc->isLocked() || page < 0 || page >= doc->numPages())
        return false;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    doc->setPaperColor(Qt::white);
    const std::unique_ptr<Poppler::Page> sheet = doc->page(page);
    if (!sheet)
        return false;
    const QImage image = sheet->renderToImage(100.0, 100.0);
    return !image.isNull() && image.save(file);
}

} // namespace pagepicture
