/*
 * Extracts the text of a PDF through Poppler and arranges it for comparison. read() does all the
 * file access; the two line functions work only on its result, one rebuilding lines from word
 * positions and the other splitting the page text.
 */
#include "testsupport/printout/pdftext.h"

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>

namespace pdftext {

Document read(const QString& fileName)
{
    Document out;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
    if (!doc || doc->isLocked())
        return out;
    out.loaded = true;
    out.title = doc->info(QStringLiteral("Title"));
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = doc->page(i);
        if (!page) {
            // An unreadable page still takes an empty entry in both lists, so that an index stays
            // the page number.
            out.pages.append(QString());
            out.words.emplace_back();
            continue;
        }
        out.pages.append(page->text(QRectF()));
        std::vector<Word> words;
        for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
            words.push_back(Word{box->text(), box->boundingBox()});
        out.words.push_back(std::move(words));
    }
    return out;
}

std::vector<Line> lines(const Document& document)
{
    std::vector<Line> out;
    for (size_t p = 0; p < document.words.size(); ++p) {
        std::vector<Word> words = document.words[p];
        // Only the last row is examined below, which works because the words arrive from top to
        // bottom.
        std::sort(words.begin(), words.end(),
                  [](const Word& a, const Word& b) { return a.box.center().y() < b.box.center().y(); });
        std::vector<std::vector<Word>> rows;
        for (const Word& w : words) {
            // Compared with the row's first word, so that small offsets cannot add up: middles at
            // 100, 101.5 and 103 give two rows, as 103 is 3 away from 100.
            if (rows.empty() || std::abs(rows.back().front().box.center().y() - w.box.center().y()) > 2.0)
                rows.emplace_back();
            rows.back().push_back(w);
        }
        for (std::vector<Word>& row : rows) {
            std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
            QStringList texts;
            for (const Word& w : row)
                texts << w.text;
            out.push_back({int(p), row.front().box.center().y(), texts.join(QLatin1Char(' '))});
        }
    }
    return out;
}

QStringList textLines(const Document& document)
{
    QStringList all;
    for (const QString& page : document.pages)
        for (const QString& line : page.split(QLatin1Char('\n')))
            all << line.simplified();
    // Blank lines are kept as empty strings.
    return all;
}

} // namespace pdftext
