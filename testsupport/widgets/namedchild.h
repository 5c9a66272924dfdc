#pragma once
// A window's control found by its object name, as the tests reach it. A
// missing control fails the test with its name instead of leaving the test
// to crash on a null pointer.
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace fixtures {

template <class W>
W* namedChild(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace fixtures
