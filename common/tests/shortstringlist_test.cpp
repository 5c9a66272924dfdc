/*
 * Checks that a short string list keeps its order through adding and deleting, ignores an index
 * outside it, cuts a text that is too long and can be filled again after clearing.
 */
#include "common/text/shortstringlist.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList listedTexts(const TShortStringList& list)
{
    QStringList out;
    for (int i = 0; i < list.pocet(); ++i)
        out << list[i];
    return out;
}

TShortStringList abc()
{
    TShortStringList list;
    for (const char* s : {"A", "B", "C"})
        list.Add(QString::fromLatin1(s));
    return list;
}

} // namespace

TEST(ShortStringList, AddAndDeleteKeepOrder)
{
    TShortStringList one;
    one.Add(QStringLiteral("x"));
    EXPECT_EQ(one.pocet(), 1);
    one.Delete(0);
    EXPECT_EQ(one.pocet(), 0);
    EXPECT_TRUE(one.polozky().empty());

    struct Case { int index; QStringList left; };
    const Case cases[] = {
        {0, {"B", "C"}},
        {1, {"A", "C"}},
        {2, {"A", "B"}},
        {3, {"A", "B", "C"}},  // a wrong index changes nothing
        {-1, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        TShortStringList list = abc();
        // The entries behind the deleted one move down: without index 0, B is at 0 and C at 1.
        list.Delete(c.index);
        EXPECT_EQ(listedTexts(list), c.left) << c.index;
    }
}

TEST(ShortStringList, KeepsAtMost255CharactersAndClearsForReuse)
{
    TShortStringList list;
    // The limit counts QChars: ž takes two bytes in UTF-8, so a limit of 255 bytes would keep only
    // 127 of them.
    const QString full(255, QChar(u'ž'));
    list.Add(full);
    list.Add(full + QStringLiteral("overflow"));
    EXPECT_EQ(list[0], full);
    EXPECT_EQ(list[1], full);
    list.Clear();
    EXPECT_EQ(list.pocet(), 0);
    list.Add(QStringLiteral("nový"));
    EXPECT_EQ(listedTexts(list), QStringList{QStringLiteral("nový")});
}
