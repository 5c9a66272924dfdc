#pragma once
// The calculation functions trace under the unit tag "s.c".
#include "common/trace/dbglog.h"

#define CALC_TRACE(method, ...) dbgLog(QStringLiteral("s.c"), QStringLiteral(method), __VA_ARGS__)
