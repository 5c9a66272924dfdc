#pragma once
// Shared by the owner windows' tests: finding a control by its name, a
// person who answers every question as Enter does, and texts printed
// readably when a comparison fails.
#include "mesgo/scripteddialogs.h"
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

// Every question from now on answered as Enter answers it.
inline void answerAsEnter(mesgo::ScriptedDialogs& dialogs)
{
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
}
