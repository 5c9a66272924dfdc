/*
 * Holds strings in the order added, each cut to the length limit on entry; clearing also asks to
 * free storage.
 */
#include "common/text/shortstringlist.h"

void TShortStringList::Add(const QString& text)
{
    polozky_.push_back(text.left(kMaxLength));
}

void TShortStringList::Delete(int index)
{
    if (index < 0 || index >= pocet())
        return;
    polozky_.erase(polozky_.begin() + index);
}

void TShortStringList::Clear()
{
    polozky_.clear();
    polozky_.shrink_to_fit();
}
