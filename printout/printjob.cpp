/*
 * Gathers a document's drawings into sections of pages and hands them to the sink in order. Pages
 * wait on the canvas until their section closes, because only then is the page count for the
 * furniture known. Starting a section closes the one before, so finish() has to come last to hand
 * on the final section.
 */
#include "printout/printjob.h"

#include <utility>

TPageSink::~TPageSink() = default;

TPrintJob::TPrintJob(TPageSink& sink, int dpiX, int dpiY, QSize pageSize)
    : sink_(sink), pageSize_(pageSize), canvas_(dpiX, dpiY)
{
    // The canvas calls this before it adds the page, so the sum is the new page's index from 0:
    // with 3 pages delivered and 2 in the section it is 5.
    canvas_.setPageOpening([this] {
        if (skipping_)
            throw TPreviewLayoutError("Dokument kreslí časť, ktorú pohľad pred tlačou vynechal.");
        return sink_.pageBegins(delivered_ + sectionPages(), skippable_);
    });
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::startSection(TPageFurniture furniture)
{
    closeSection();
    ++section_;
    skippable_ = false;
    furniture_ = std::move(furniture);
}

bool TPrintJob::startSkippableSection(TPageFurniture furniture)
{
    closeSection();
    ++section_;
    const int skipped = sink_.skipsSection(section_);
    if (skipped >= 0) {
        // Skipped pages count as delivered, so the pages after them keep their index in the whole
        // document.
        delivered_ += skipped;
        skipping_ = true;
        furniture_ = {};
        return false;
    }
    skippable_ = true;
    furniture_ = std::move(furniture);
    return true;
}

void TPrintJob::closeSection()
{
    canvas_.breakPage();
    if (std::exchange(skipping_, false))
        return;
    std::vector<TRecordedPage>& pages = canvas_.pages();
    if (pages.empty()) {
        sink_.sectionFollows(section_, 0);
        return;
    }
    if (furniture_) {
        // The furniture must not change what the document set for its next
        // page: the body's font, pen and brush carry over page ends.
        const TFontSpec font = canvas_.font();
        const TPenSpec pen = canvas_.pen();
        const TBrushSpec brush = canvas_.brush();
        const int count = int(pages.size());
        for (int i = 0; i < count; ++i) {
            if (!canvas_.kept(i))
                continue;
            // Reopening makes the furniture land on this finished page; otherwise its first
            // drawing would begin a new one.
            canvas_.reopen(i);
            furniture_(canvas_, TPageEnd{i + 1, count, pages[size_t(i)].lastTextBottom});
            canvas_.breakPage();
        }
        canvas_.setFont(font);
        canvas_.setPen(pen);
        canvas_.setBrush(brush);
    }
    // The flags are copied first because takePages() clears them.
    std::vector<bool> kept(pages.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = canvas_.kept(int(i));
    std::vector<TRecordedPage> done = canvas_.takePages();
    sink_.sectionFollows(section_, int(done.size()));
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (kept[i])
            sink_.deliver(std::move(done[i]));
        else
            sink_.passOver();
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
