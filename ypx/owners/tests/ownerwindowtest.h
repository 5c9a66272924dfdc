#pragma once
// Shared by the owner windows' tests: finding a control by its name, and
// texts printed readably when a comparison fails.
#include "testsupport/qstringprint.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

template <class T>
T* child(const QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
