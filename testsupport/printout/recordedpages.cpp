/*
 * Searches and compares pages recorded as lists of drawing operations. The lookups walk the pages
 * in order, and the comparison stops at the first mismatch and describes it in words for a test's
 * failure message.
 */
#include "testsupport/printout/recordedpages.h"

#include <algorithm>

namespace recordedpages {

QStringList texts(const TRecordedPage& page)
{
    QStringList out;
    for (const TRecordedOp* op : page.texts())
        out.append(op->text);
    return out;
}

QStringList texts(const std::vector<TRecordedPage>& pages)
{
    QStringList out;
    for (const TRecordedPage& p : pages)
        out.append(texts(p));
    return out;
}

Found find(const std::vector<TRecordedPage>& pages, const QString& text, bool contains)
{
    for (size_t i = 0; i < pages.size(); ++i)
        if (const TRecordedOp* op = pages[i].find(text, contains))
            return Found{int(i), op};
    return Found{};
}

QString difference(const TRecordedPage& a, const TRecordedPage& b)
{
    // Compared exactly, without a tolerance, as are the coordinates below.
    if (a.lastTextBottom != b.lastTextBottom)
        return QStringLiteral("last text bottom %1 against %2").arg(a.lastTextBottom).arg(b.lastTextBottom);
    // The shared part is compared before the counts, so that the message names the place where the
    // pages part. Lists of 5 and 6 operations report their sizes only if the first five are equal.
    const size_t common = std::min(a.ops.size(), b.ops.size());
    for (size_t i = 0; i < common; ++i) {
        const TRecordedOp& x = a.ops[i];
        const TRecordedOp& y = b.ops[i];
        const auto at = [&](const char* what) {
            // The text and the field name are filled in by one arg() call, so a "%3" inside the
            // printed text is not taken for a placeholder.
            return QStringLiteral("operation %1 (\"%2\"): %3").arg(i).arg(x.text, QString::fromLatin1(what));
        };
        if (x.kind != y.kind)
            return at("kind");
        if (x.x != y.x || x.y != y.y || x.x2 != y.x2 || x.y2 != y.y2)
            return at("position");
        if (x.text != y.text)
            return at("text");
        if (!(x.font == y.font))
            return at("font");
        if (!(x.pen == y.pen))
            return at("pen");
        if (!(x.brush == y.brush))
            return at("brush");
    }
    if (a.ops.size() != b.ops.size())
        return QStringLiteral("%1 operations against %2").arg(a.ops.size()).arg(b.ops.size());
    return {};
}

} // namespace recordedpages
