#include "printout/printjob.h"

TPageSink::~TPageSink() = default;

TPrintJob::TPrintJob(TPageSink& sink, int dpiX, int dpiY, QSize pageSize)
    : sink_(sink), pageSize_(pageSize), canvas_(dpiX, dpiY)
{
    canvas_.setPageOpening([this] { sink_.pageBegins(); });
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::startSection(TPageFurniture furniture)
{
    closeSection();
    furniture_ = std::move(furniture);
}

void TPrintJob::closeSection()
{
    canvas_.breakPage();
    std::vector<TRecordedPage>& pages = canvas_.pages();
    if (pages.empty())
        return;
    if (furniture_) {
        // The furniture must not change what the document set for its next
        // page: the body's font, pen and brush carry over page ends.
        const TFontSpec font = canvas_.font();
        const TPenSpec pen = canvas_.pen();
        const TBrushSpec brush = canvas_.brush();
        const int count = int(pages.size());
        for (int i = 0; i < count; ++i) {
            canvas_.reopen(i);
            furniture_(canvas_, TPageEnd{i + 1, count, pages[size_t(i)].lastTextBottom});
            canvas_.breakPage();
        }
        canvas_.setFont(font);
        canvas_.setPen(pen);
        canvas_.setBrush(brush);
    }
    std::vector<TRecordedPage> done = canvas_.takePages();
    sink_.sectionFollows();
    for (TRecordedPage& page : done) {
        sink_.deliver(std::move(page));
        ++delivered_;
    }
}

void TPrintJob::finish()
{
    if (finished_)
        return;
    closeSection();
    if (delivered_ == 0) {
        sink_.deliver(TRecordedPage{});
        ++delivered_;
    }
    finished_ = true;
    sink_.finish();
}
