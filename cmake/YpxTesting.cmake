# A test's time limit. Under the sanitizers a test runs several times
# slower, the kill tests, which start a child process for every write they
# cut, the most, and the crawler's typing walks over the bank's pages,
# which took over 25 minutes each on a loaded machine; scripts/sanitize.sh's
# own limit would not count, as a test's limit wins over it.
if(YPX_SANITIZE OR YPX_FUZZ)
  set(YPX_TEST_TIMEOUT 3600)
else()
  set(YPX_TEST_TIMEOUT ${YPX_TEST_TIMEOUT})
endif()

# ypx_add_test(<name> SOURCES <files...> LIBS <targets...>
#              [ALONE <suite...>] [COST <seconds>] [CASE_MS <milliseconds>])
# One GoogleTest executable, run headless in the Slovak locale through CTest,
# one CTest entry per suite (cmake/YpxSuiteTests.cmake). The cases of the
# suites named ALONE are long: each is an entry of its own, and COST is what
# CTest takes for each of them until it has timed them, so that the first
# run (a fresh build folder) starts them first instead of last, where they
# would run on alone. CASE_MS is the program's usual time of a case, for
# the same order among the suites' entries.
function(ypx_add_test name)
  cmake_parse_arguments(ARG "" "COST;CASE_MS" "SOURCES;LIBS;ALONE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ypx_test_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${YPX_TEST_OPTIMISATION})
  set_target_properties(${name} PROPERTIES YPX_TEST_PROGRAM ON)
  ypx_add_suite_tests(${name} ALONE ${ARG_ALONE} COST ${ARG_COST} CASE_MS ${ARG_CASE_MS}
                      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# ypx_add_suite_tests(<target> [ALONE <suite...>] [COST <seconds>]
#                     [CASE_MS <milliseconds>] [ENVIRONMENT <var=value...>]
#                     [TIMEOUT <seconds>])
# The CTest entries of a GoogleTest program, found when CTest starts (after
# each build of the program) by cmake/YpxSuiteTests.cmake.
function(ypx_add_suite_tests target)
  cmake_parse_arguments(ARG "" "COST;CASE_MS;TIMEOUT" "ALONE;ENVIRONMENT" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 30)
  endif()
  if(NOT ARG_CASE_MS)
    set(ARG_CASE_MS 100)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT "${YPX_TEST_TIMEOUT}")
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(tests_file "${base}_suites.cmake")
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${tests_file}\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN [==[${PROJECT_SOURCE_DIR}/cmake/YpxSuiteTests.cmake]==])\n"
    "    set(YPX_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
    "    set(YPX_TESTS_FILE [==[${tests_file}]==])\n"
    "    set(YPX_ALONE [==[${ARG_ALONE}]==])\n"
    "    set(YPX_ALONE_COST ${ARG_COST})\n"
    "    set(YPX_CASE_MILLISECONDS ${ARG_CASE_MS})\n"
    "    set(YPX_ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\n"
    "    set(YPX_TIMEOUT [==[${ARG_TIMEOUT}]==])\n"
    "    set(YPX_DISCOVERY_TIMEOUT 60)\n"
    "    include([==[${PROJECT_SOURCE_DIR}/cmake/YpxSuiteTests.cmake]==])\n"
    "  endif()\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_suites_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_suites_include.cmake")
endfunction()

# ypx_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Built with the project, never run by the tests.
function(ypx_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
