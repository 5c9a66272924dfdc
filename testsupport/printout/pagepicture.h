#pragma once
// A laid-out page drawn as the docs' pictures show it: on white paper of
// the preview's sheet, at 100 dpi.
#include <QString>

struct TPreviewPaper;
struct TRecordedPage;

namespace pagepicture {

bool save(const TRecordedPage& page, const TPreviewPaper& paper, const QString& file);

// A page of a printed PDF file (0 the first) the same way, at 100 dpi on
// white: the picture of what a window's print command wrote.
bool savePdfPage(const QString& pdfFile, int page, const QString& file);

} // namespace pagepicture
