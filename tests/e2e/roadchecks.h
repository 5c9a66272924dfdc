#pragma once
// What the road's tests share: texts shown whole when a comparison fails,
// and a part of the road run so that its failure names the step.
#include "roaddriver.h"

#include "testsupport/qstringprint.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace road {

// Runs part of the road; a failure is reported with the step it names.
inline bool act(const std::function<void()>& part)
{
    try {
        part();
        return true;
    } catch (const StepFailed& failed) {
        ADD_FAILURE() << failed.message().toStdString();
        return false;
    }
}

} // namespace road
