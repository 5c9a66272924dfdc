# The check for QtTest's check macros itself checked: on a small tree of its
# own it must pass while the tests use GoogleTest's checks and QTest's
# waits and events, and fail on each QtTest check planted in a test file or
# a helper header (run as a test:
# cmake -DCHECK=<CheckTestMacros.cmake> -DWORK_DIR=<dir> -P ...).
if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# The lines of a GoogleTest test that waits, types and checks as the tests do.
set(clean_lines
  "#include <QTest>"
  "#include <gtest/gtest.h>"
  "TEST(Sample, WaitsAndChecks)"
  "{"
  "    bool ready = false@"
  "    ASSERT_TRUE(QTest::qWaitFor([&] { return ready@ }, 1000))@"
  "    QTest::keyClick(nullptr, Qt::Key_Tab)@"
  "    QTest::qWaitForWindowExposed(nullptr)@"
  "    const int MYQVERIFY = 1, QCOMPAREX = 2, QTESTS = 3@"
  "    EXPECT_EQ(MYQVERIFY + QCOMPAREX + QTESTS, 6)@"
  "}")

# Writes the clean test to `file` below a fresh tree, with `planted` as one
# more line when it is not empty, and runs the check on the tree; `result`
# is true when the check passed.
function(check_tree name file planted result)
  check_planted_tree(${name} ${file} "${planted}" build-sanitize/moc/moc_x.cpp "QVERIFY(true)" passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

set(failures "")

check_tree(clean ypx/tests/sample_test.cpp "" passed)
if(NOT passed)
  string(APPEND failures "  a test with GoogleTest's checks only was refused\n")
endif()

# Each planted line, and the file it is planted in.
append_uncaught(failures
    "ypx/tests/sample_test.cpp|    QCOMPARE(1, 2)@"
    "ypx/tests/sample_test.cpp|    QVERIFY(false)@"
    "ypx/tests/sample_test.cpp|    QVERIFY2(false, \"why\")@"
    "ypx/tests/sample_test.cpp|    QTRY_VERIFY_WITH_TIMEOUT(false, 100)@"
    "ypx/tests/sample_test.cpp|    QTRY_VERIFY2(false, \"x\")@"
    "ypx/tests/sample_test.cpp|    QTRY_VERIFY2_WITH_TIMEOUT(false, \"x\", 100)@"
    "ypx/tests/sample_test.cpp|    QTRY_COMPARE_EQ_WITH_TIMEOUT(1, 2, 100)@"
    "ypx/tests/sample_test.cpp|    QVERIFY_THROWS_EXCEPTION(std::exception, f())@"
    "ypx/tests/sample_test.cpp|    QTRY_COMPARE(1, 2)@"
    "ypx/tests/sample_test.cpp|    QFAIL(\"no\")@"
    "ypx/tests/sample_test.cpp|    QSKIP(\"later\")@"
    "ypx/tests/sample_test.cpp|    QEXPECT_FAIL(\"\", \"known\", Continue)@"
    "ypx/tests/sample_test.cpp|    QCOMPARE_EQ(1, 2)@"
    "ypx/tests/sample_test.cpp|if (!QTest::qVerify(false, \"x\", \"\", __FILE__, __LINE__)) return@"
    "kasor/ui/tests/screen/entryscreen_test.cpp|{QTRY_VERIFY(true)@}"
    "testsupport/widgets/waits.h|#define WAIT_UNTIL(c) QTRY_VERIFY(c)"
    "tests/e2e/roaddriver.cpp|        QVERIFY(ready)@")

if(failures)
  message(FATAL_ERROR "The check for QtTest's checks is wrong:\n${failures}")
endif()
message(STATUS "The check refuses every planted QtTest check.")
