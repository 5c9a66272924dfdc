#pragma once
#include <QString>

// A pair of texts, as a text split in two.
struct TRetText {
    QString first;
    QString second;
};
