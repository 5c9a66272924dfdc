# Run by CTest before the tests (see ypx_add_test): lists the cases of a
# test program and writes one CTest entry per suite of it, each running the
# suite's cases in one process, and one entry per case for the suites named
# alone (long cases, which CTest should start first and side by side).
#
# A process per case started Qt, the locale and the test folder again for
# each of two and a half thousand cases; the cases of a suite share one
# process, each still starting from a clean state (testsupport/test_main.cpp
# cleans up after every case). A failing case is named in the entry's output
# by GoogleTest's own summary.
#
# Variables (set by the include file ypx_add_test writes):
#   YPX_EXECUTABLE  the test program
#   YPX_TESTS_FILE  the CTest file to write
#   YPX_ALONE       suites whose cases are entries of their own
#   YPX_ALONE_COST  what CTest takes for each of those until it has timed them
#   YPX_CASE_MILLISECONDS  what it takes for each case of another suite
#   YPX_ENVIRONMENT, YPX_TIMEOUT  the properties of every entry
#   YPX_DISCOVERY_TIMEOUT  the limit of the listing

execute_process(COMMAND "${YPX_EXECUTABLE}" --gtest_list_tests
                TIMEOUT ${YPX_DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the cases of ${YPX_EXECUTABLE} failed (${result}):\n${listing}")
endif()

# Only names are read: a parameter's value (after '#') may hold anything, a
# list separator or a bracket included.
string(REPLACE ";" "<semicolon>" listing "${listing}")
string(REPLACE "[" "<open>" listing "${listing}")
string(REPLACE "]" "<close>" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(script "")
set(suite "")
set(alone FALSE)
set(cases 0)

function(ypx_quoted out value)
  set(${out} "[==[${value}]==]" PARENT_SCOPE)
endfunction()

macro(ypx_entry name filter cost skip)
  ypx_quoted(quoted_name "${name}")
  ypx_quoted(quoted_filter "--gtest_filter=${filter}")
  ypx_quoted(quoted_exe "${YPX_EXECUTABLE}")
  ypx_quoted(quoted_env "${YPX_ENVIRONMENT}")
  string(APPEND script "add_test(${quoted_name} ${quoted_exe} ${quoted_filter})\n")
  string(APPEND script "set_tests_properties(${quoted_name} PROPERTIES ENVIRONMENT ${quoted_env} COST ${cost}")
  if(NOT "${YPX_TIMEOUT}" STREQUAL "")
    string(APPEND script " TIMEOUT ${YPX_TIMEOUT}")
  endif()
  # A case of its own that skips is told as skipped; in a suite's entry a
  # skipped case must not hide another case's failure, so there the
  # summary tells it.
  # (Compared as a text: a CTest script runs without the policies that
  # let if() read TRUE as true.)
  if("${skip}" STREQUAL "TRUE")
    string(APPEND script " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script ")\n")
endmacro()

# A suite's entry is taken to last its program's usual time of a case for
# each of its cases until CTest has timed it: longer suites start first.
macro(ypx_close_suite)
  if(NOT suite STREQUAL "" AND NOT alone)
    math(EXPR suite_cost "${cases} * ${YPX_CASE_MILLISECONDS}")
    ypx_entry("${suite}" "${suite}.*" "${suite_cost}e-3" FALSE)
  endif()
  set(cases 0)
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    set(case "${CMAKE_MATCH_1}")
    math(EXPR cases "${cases} + 1")
    if(alone)
      ypx_entry("${suite}.${case}" "${suite}.${case}" ${YPX_ALONE_COST} TRUE)
    endif()
  elseif(line MATCHES "^([^ ]+)\\.")
    ypx_close_suite()
    set(suite "${CMAKE_MATCH_1}")
    list(FIND YPX_ALONE "${suite}" alone_at)
    if(alone_at EQUAL -1)
      set(alone FALSE)
    else()
      set(alone TRUE)
    endif()
  endif()
endforeach()
ypx_close_suite()

file(WRITE "${YPX_TESTS_FILE}" "${script}")
