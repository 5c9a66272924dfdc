#include "testsupport/printout/recordedpages.h"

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

} // namespace recordedpages
