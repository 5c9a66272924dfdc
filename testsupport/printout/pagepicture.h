#pragma once
// A laid-out page drawn as the docs' pictures show it: on white paper of
// the preview's sheet, at 100 dpi.
#include <QString>

struct TPreviewPaper;
struct TRecordedPage;

namespace pagepicture {

bool save(const TRecordedPage& page, const TPreviewPaper& paper, const QString& file);

} // namespace pagepicture
