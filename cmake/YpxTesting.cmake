# A test's time limit. Under the sanitizers a test runs several times
# slower, the kill tests, which start a child process for every write they
# cut, the most; scripts/sanitize.sh's own limit would not count, as a
# test's limit wins over it.
if(YPX_SANITIZE OR YPX_FUZZ)
  set(YPX_TEST_TIMEOUT 1500)
else()
  set(YPX_TEST_TIMEOUT ${YPX_TEST_TIMEOUT})
endif()

# ypx_add_test(<name> SOURCES <files...> LIBS <targets...> [COST <seconds>])
# One GoogleTest executable, run headless in the Slovak locale through CTest.
# COST, for a program whose tests are long, is what CTest takes for each of
# them until it has timed them: the first run (a fresh build folder) starts
# them first instead of last, where they would run on alone.
function(ypx_add_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
  set(cost "")
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ypx_test_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${YPX_TEST_OPTIMISATION})
  set_target_properties(${name} PROPERTIES YPX_TEST_PROGRAM ON)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT ${YPX_TEST_TIMEOUT}
               ${cost})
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
