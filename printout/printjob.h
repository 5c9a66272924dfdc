#pragma once
// The job a document is written on. See printout.h for how a document uses
// it; the frame (printframe.h) makes the job for the chosen output.
#include "printout/recordingcanvas.h"
#include "printout/units.h"

#include <QSize>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// What the page end of a page is told once its document is laid out.
struct TPageEnd {
    int page = 1;            // from 1, within its section
    int pageCount = 1;       // pages of the section: "##CPG"
    int lastTextBottom = -1; // bottom of the page's last text, -1 when none
};
// Draws the furniture of one page (footer, stamp, page number).
using TPageFurniture = std::function<void(TCanvas& canvas, const TPageEnd& end)>;

// Where finished pages go: a printer or PDF file, the preview, a list.
class TPageSink {
public:
    virtual ~TPageSink();
    // The pages of section `section` follow (laid out already), `pages` of
    // them. Sections are counted from 0 in the order the document starts
    // them; what it draws before its first section is section 0.
    virtual void sectionFollows(int section, int pages)
    {
        (void)section;
        (void)pages;
    }
    // The document begins page `index` (from 0, counted over the whole
    // document). Whether its drawings are wanted: a page not wanted is laid
    // out for its place only, gets no furniture, and is handed on by
    // passOver() instead of deliver(). `skippable`: its section was begun
    // with startSkippableSection().
    virtual bool pageBegins(int index, bool skippable)
    {
        (void)index;
        (void)skippable;
        return true;
    }
    virtual void deliver(TRecordedPage&& page) = 0;
    // A page laid out for its place only (pageBegins() said so).
    virtual void passOver() {}
    // Asked as a skippable section begins: the number of its pages when
    // the sink does not need them drawn (it knows them from an earlier run
    // of the document); -1 to have them drawn.
    virtual int skipsSection(int section)
    {
        (void)section;
        return -1;
    }
    // After the last page: the document is complete.
    virtual void finish() {}
};

// A drawing that could not be done (the printer refused a page, a file
// could not be written); the frame reports it and drops the job.
class TPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document that does not lay out as the preview relies on when it skips
// sections (a section drawn that the job skipped, a skippable section laid
// out to other pages than in an earlier run): a fault of the program's
// layout, not of any printer. Its message is Slovak: the frame shows it.
class TPreviewLayoutError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TPrintJob {
public:
    // The page is `pageSize` device pixels (the printable area) at the
    // resolution given for each axis.
    TPrintJob(TPageSink& sink, int dpiX, int dpiY, QSize pageSize);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    TCanvas& canvas() { return canvas_; }
    TScale scale() const { return TScale::of(canvas_); }
    // The printable area in device pixels.
    QSize pageSize() const { return pageSize_; }

    // The page is full: what is drawn next goes to a new page. Nothing is
    // started until something is drawn.
    void endPage() { canvas_.breakPage(); }
    // Runs when a page gets its first drawing, before it (a repeated header).
    void setPageStart(std::function<void()> start) { canvas_.setPageStart(std::move(start)); }
    // Content follows: starts the page now if none is open, so that a header
    // drawn by the page-start hook has moved the position before the
    // document reads it.
    void ensurePage() { canvas_.ensurePage(); }

    // Begins a new section (one owner's document in a print-out of several
    // owners) on a new page. Its pages are numbered from 1, and each of them
    // gets `furniture` drawn once the section's page count is known.
    void startSection(TPageFurniture furniture = {});
    // The same, for a section that depends on nothing drawn before it (it
    // sets its own font, pen and brush, and its position from its own
    // header): false when the job does not need it drawn (the preview has
    // its pages from before, or waits for a page far past it); the document
    // then draws nothing of it and goes on to its next section.
    [[nodiscard]] bool startSkippableSection(TPageFurniture furniture = {});
    // The same furniture for the pages of the current section.
    void setFurniture(TPageFurniture furniture) { furniture_ = std::move(furniture); }

    // Pages of the current section so far.
    int sectionPages() const { return int(canvas_.pages().size()); }
    // Pages handed on by finished sections.
    int deliveredPages() const { return delivered_; }

    // Ends the last section and the document (the frame calls it). A
    // document that drew nothing still gives one blank page.
    void finish();

private:
    void closeSection();

    TPageSink& sink_;
    QSize pageSize_;
    TRecordingCanvas canvas_;
    TPageFurniture furniture_;
    int delivered_ = 0;
    int section_ = 0;
    bool skippable_ = false;
    // The document was told not to draw the current section.
    bool skipping_ = false;
    bool finished_ = false;
};

// Keeps the pages (the preview, the tests, the page counts).
class TCollectingSink : public TPageSink {
public:
    void deliver(TRecordedPage&& page) override { pages.push_back(std::move(page)); }
    std::vector<TRecordedPage> pages;
};
