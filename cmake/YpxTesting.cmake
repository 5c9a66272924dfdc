# ypx_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, run headless in the Slovak locale through CTest.
function(ypx_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ypx_test_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${YPX_TEST_OPTIMISATION})
  set_target_properties(${name} PROPERTIES YPX_TEST_PROGRAM ON)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT 300)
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
