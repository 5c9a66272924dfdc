#pragma once
// Shared by the owner windows' tests: finding a control by its name, and
// texts printed readably when a comparison fails.
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

template <class T>
T* child(const QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
