#include "testsupport/printout/pdftext.h"

#include <poppler-qt6.h>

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

} // namespace pdftext
