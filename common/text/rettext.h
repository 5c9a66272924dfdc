#pragma once
// A text split in two: the two lines of a wrapped caption, or the two parts
// of a text cut at a separator.
#include <QString>

struct TRetText {
    QString text1;
    QString text2;
};
