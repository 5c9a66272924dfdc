#pragma once
// The print-out library: every document is drawn through one frame, on a
// printer, in the preview or into a PDF file alike.
//
// How a document is written:
//
//   void drawMyList(TPrintJob& job, const Data& data)
//   {
//       TCanvas& c = job.canvas();
//       const TScale s = job.scale();          // 1/600 inch -> device pixels
//       const int x0 = s.x(300), top = s.y(300), bottom = s.y(6400);
//       int y = top;
//       job.setPageStart([&] { /* repeated header; moves y below it */ });
//       job.startSection([&](TCanvas& fc, const TPageEnd& end) {
//           // footer of each page: end.page of end.pageCount ("##CPG"),
//           // e.g. PrintPata / PrintVytlacene at end.lastTextBottom
//       });
//       c.setFont({QStringLiteral("Arial CE"), s.y(80)});
//       for (const Row& row : data.rows) {
//           if (y + s.y(85) > bottom) { job.endPage(); y = top; }
//           job.ensurePage();                  // the header may move y
//           c.textOut(x0, y, row.text);
//           y += s.y(85);
//       }
//   }
//   printframe::run(ownerWindow, mode, [&](TPrintJob& job) { drawMyList(job, data); });
//
// - Positions are device pixels of the printable area; convert every
//   constant with TScale: horizontal with s.x, vertical and font heights
//   with s.y (the cell height of the font, as the Windows print-outs set it).
// - job.endPage() only says the page is full: a page starts when something
//   is drawn on it, so no empty last page and no page with only a header or
//   a footer. The page-start hook runs just before a page's first drawing,
//   or at job.ensurePage(): call that before reading a position the header
//   may have moved.
// - Each owner's document in a print-out of several owners is a section
//   (job.startSection): its pages are numbered from 1, and the furniture
//   runs for each of them once the section is laid out, so "##CPG" is right.
//   The same walk gives the page count: printframe::layOut(...).size().
//   A section that depends on nothing drawn before it (it sets its own
//   font, pen and brush) is begun with job.startSkippableSection() and
//   drawn only when that returns true: the preview then skips the owners
//   whose pages it has, or that lie far before the page it waits for.
// - Font, pen and brush carry over page ends; the furniture does not change
//   them for the body.
// - A document throws (any std::exception) when it cannot go on: the frame
//   drops the job, reports it and leaves no half-printed job or file.
// - In the preview a document is laid out a little at a time: it stops as
//   a page begins, and a preview closed halfway unwinds it from there, as
//   an error would. So a document draws nothing in a destructor (which
//   cannot pass the unwinding on), and swallows no error it does not know.
// - Tests draw on printframe::layOut at 600 or 300 dpi and read the pages'
//   texts and positions (TRecordedPage), or print with
//   printframe::printToPdf and read the text back (testsupport/printout).
#include "printout/canvas.h"
#include "printout/furniture.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/units.h"
