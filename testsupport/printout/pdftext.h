#pragma once
// Reads a printed PDF file back for the print-out tests (Poppler): the text
// of each page and each word with where it stands.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace pdftext {

struct Word {
    QString text;
    QRectF box; // in points (1/72 inch) from the sheet's top-left corner
};

struct Document {
    bool loaded = false;
    QStringList pages;                    // the text of each page, in reading order
    std::vector<std::vector<Word>> words; // the words of each page
    QString title;                        // the document's title entry
};

Document read(const QString& fileName);

// One printed line: its words left to right, joined by blanks.
struct Line {
    int page = 0;
    double y = 0.0; // the middle of its first word
    QString text;
};
// The lines of every page, top to bottom; words whose middles lie within
// two points of each other share a line.
std::vector<Line> lines(const Document& document);

// Every line of the pages' text in reading order, its blanks made single.
QStringList textLines(const Document& document);

} // namespace pdftext
