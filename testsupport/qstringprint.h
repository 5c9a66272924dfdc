#pragma once
// Failed comparisons of texts show the texts, not the bytes of each
// character (lists of texts too: each element is printed so). GoogleTest
// finds PrintTo by the argument's namespace; the declaration must be seen
// by the test before the comparison is made.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
