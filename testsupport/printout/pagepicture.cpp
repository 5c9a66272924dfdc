#include "testsupport/printout/pagepicture.h"

#include "printout/paintercanvas.h"
#include "printout/printframe.h"
#include "printout/showform.h"

#include <QImage>
#include <QPainter>

namespace pagepicture {

bool save(const TRecordedPage& page, const TPreviewPaper& paper, const QString& file)
{
    const double scale = 100.0 / paper.dpiX;
    QImage image(int(paper.sheet.width() * scale), int(paper.sheet.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(paper.printableOrigin);
    TPainterCanvas canvas(painter, paper.dpiX, paper.dpiY);
    replayPage(page, canvas);
    painter.end();
    return image.save(file);
}

} // namespace pagepicture
