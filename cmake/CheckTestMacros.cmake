# Fails when a source of the tree uses one of QtTest's check macros (run as a
# test: cmake -DSOURCE_DIR=<top> -P CheckTestMacros.cmake).
#
# The tests are GoogleTest tests. Outside QTest::qExec a failed QCOMPARE,
# QVERIFY or QTRY_... only writes a line and returns from the function it is
# in: GoogleTest sees no failure and skips every check after it, so such a
# check can never fail. A test waits on a condition with
# ASSERT_TRUE(QTest::qWaitFor(...)) and checks with EXPECT_/ASSERT_. The
# names are refused anywhere in a C++ file, comments included: a mention is
# one edit away from a use.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# QtTest's checks, the data-driven ones and the benchmark loop, and the
# functions behind them. Digits belong to the names as letters do
# (QVERIFY2, QTRY_VERIFY2_WITH_TIMEOUT): a name's tail after the stem is any
# run of capitals, digits and underscores, so a variant Qt adds later is
# refused too.
set(tail "[0-9_][A-Z0-9_]*")
set(macros "QCOMPARE(${tail})?|QVERIFY(${tail})?|QTRY_[A-Z0-9_]+|QFAIL|QSKIP(${tail})?|QEXPECT_FAIL|QFETCH(_GLOBAL)?|QTEST|QBENCHMARK(_ONCE)?|QTest::q(Compare|Verify|Fail|Skip|ExpectFail|Fetch)")
set(word_edge "(^|[^A-Za-z0-9_])")
set(word_end "([^A-Za-z0-9_]|$)")

include(${CMAKE_CURRENT_LIST_DIR}/TreeSources.cmake)
ypx_tree_sources(${SOURCE_DIR} sources)

set(found_uses "")
list(LENGTH sources checked)
foreach(source ${sources})
  file(STRINGS ${SOURCE_DIR}/${source} lines ENCODING UTF-8 REGEX "${word_edge}(${macros})${word_end}")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND found_uses "  ${source}: ${line}\n")
  endforeach()
endforeach()

if(found_uses)
  message(FATAL_ERROR "QtTest checks in GoogleTest tests never fail them; use ASSERT_TRUE(QTest::qWaitFor(...)) "
                      "and EXPECT_/ASSERT_ instead:\n${found_uses}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "No source file was checked under ${SOURCE_DIR}")
endif()
message(STATUS "No QtTest check in ${checked} files.")
