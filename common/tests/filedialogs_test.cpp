#include "common/ui/filedialogs.h"

#include <gtest/gtest.h>

TEST(FileDialogs, WindowsFiltersAndDefaultSuffix)
{
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Všetky súbory|*.*|Textové súbory|*.txt")),
              (QStringList{QStringLiteral("Všetky súbory (*.*)"), QStringLiteral("Textové súbory (*.txt)")}));
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Ypx|*.ypx;*.acc")),
              QStringList{QStringLiteral("Ypx (*.ypx *.acc)")});
    EXPECT_TRUE(filedialogs::nameFilters(QString()).isEmpty());
    // The statement files' filter names its patterns in its descriptions:
    // they are shown once.
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Všetky súbory (*.*)|*.*|Výpis účtu z banky (*.gpc)|*.gpc")),
              (QStringList{QStringLiteral("Všetky súbory (*.*)"), QStringLiteral("Výpis účtu z banky (*.gpc)")}));
    EXPECT_EQ(filedialogs::nameFilters(QStringLiteral("Výpisy (*.gpc)|*.gpc;*.txt")),
              QStringList{QStringLiteral("Výpisy (*.gpc) (*.gpc *.txt)")});

    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"/tmp/log", "/tmp/log.txt"},
        {"/tmp/log.txt", "/tmp/log.txt"},
        {"/tmp/log.csv", "/tmp/log.csv"},
        {"/tmp/v.1/log", "/tmp/v.1/log.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filedialogs::withDefaultSuffix(QString::fromUtf8(c.name), QStringLiteral("txt")),
                  QString::fromUtf8(c.expected));
}

TEST(FileDialogs, ScriptedNamesAreTakenInOrder)
{
    filedialogs::Scripted script;
    script.choose(QStringLiteral("/data/dom.ypx")).choose(QStringLiteral("/data/vypis")).cancel();
    filedialogs::Request open;
    open.title = QStringLiteral("Otvoriť");
    EXPECT_EQ(filedialogs::openFileName(nullptr, open), QStringLiteral("/data/dom.ypx"));
    filedialogs::Request save;
    save.defaultSuffix = QStringLiteral("txt");
    EXPECT_EQ(filedialogs::saveFileName(nullptr, save), QStringLiteral("/data/vypis.txt"));
    EXPECT_TRUE(filedialogs::saveFileName(nullptr, save).isEmpty());
    EXPECT_TRUE(filedialogs::openFileName(nullptr, open).isEmpty()); // nothing left: cancelled
    ASSERT_EQ(script.requests().size(), 4u);
    EXPECT_EQ(script.requests()[0].title, QStringLiteral("Otvoriť"));
    EXPECT_FALSE(script.requests()[0].save);
    EXPECT_TRUE(script.requests()[1].save);
}
