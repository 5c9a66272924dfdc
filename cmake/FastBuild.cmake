# What keeps a cold build short: a fast linker and headers precompiled once
# for the program's libraries.
#
# The headers every file of a kind includes (the standard library, Qt's
# strings and containers, the common widgets) are parsed once per kind into
# a precompiled header that a small target of its own owns; every library
# and program target reuses the one that fits it. Parsing them again in
# each file was about half the time such a file took to compile. The
# headers listed here are system headers only: the precompiled header's
# text is then the same in every clone, so ccache shares it and the files
# that use it.
#
# Test code (the test programs, their fixtures, the screenshot programs and
# the end-to-end road: whatever reaches GoogleTest or QtTest) is compiled
# with what it includes and nothing more, so the ordinary build stops on a
# test file that uses GoogleTest, QtTest or a widget it does not include;
# a precompiled header brought them into every such file and hid one until
# the sanitizer build met it. This costs about a third more time on those
# files; doing the same for the libraries would double theirs, which the
# cold CI run has no room for, so a library file that forgets a header
# listed below is still told only by the clang builds (scripts/sanitize.sh,
# scripts/fuzz.sh), which precompile nothing.

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" YPX_HAVE_LLD)
if(YPX_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# YPX_PCH (the top CMakeLists) is on in the optimised GCC build.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(YPX_PCH OFF)
endif()

# Test sources compile at -O1 in the build without debug information: the
# code under test is in the libraries, optimised as the program is.
set(YPX_TEST_OPTIMISATION $<$<CONFIG:Release>:-O1>)

if(NOT YPX_PCH)
  function(ypx_reuse_precompiled_headers)
  endfunction()
  return()
endif()

# A header the compiler turns down shows as a warning instead of silently
# costing the time it should save.
add_compile_options(-Winvalid-pch)

set(ypx_pch_core
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <string> <vector>
  <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QHash>
  <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QString>
  <QtCore/QStringList> <QtCore/QVariant>)
set(ypx_pch_widgets ${ypx_pch_core}
  <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <QtWidgets/QLineEdit> <QtWidgets/QComboBox> <QtWidgets/QVBoxLayout>
  <QtWidgets/QHBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QDialog>
  <QtWidgets/QCheckBox> <QtWidgets/QListWidget> <QtWidgets/QTableWidget>)

set(ypx_pch_dir ${CMAKE_CURRENT_LIST_DIR}/pch)
add_library(ypx_pch_core STATIC ${ypx_pch_dir}/pch.cpp)
target_link_libraries(ypx_pch_core PRIVATE Qt6::Core)
target_precompile_headers(ypx_pch_core PRIVATE ${ypx_pch_core})

add_library(ypx_pch_widgets STATIC ${ypx_pch_dir}/pch.cpp)
target_link_libraries(ypx_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(ypx_pch_widgets PRIVATE ${ypx_pch_widgets})

# The libraries a target reaches through its own links and the public links
# of the libraries it links: those give it their include folders.
function(_ypx_reached_libraries target out)
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  while(queue)
    list(POP_FRONT queue item)
    # $<TARGET_NAME_IF_EXISTS:x> and the like name a library; $<LINK_ONLY:x>
    # links without giving its include folders.
    if(item MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    string(REGEX REPLACE "^\\$<[A-Z_]+:([^>]+)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR item MATCHES "[$<>]")
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND queue ${next})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Test code: a test program, a target that reaches GoogleTest or QtTest, or
# one whose sources lie in a folder of tests, fixtures, screenshot programs,
# benchmarks or fuzz harnesses.
function(_ypx_is_test_code target reached out)
  set(${out} TRUE PARENT_SCOPE)
  get_target_property(is_test ${target} YPX_TEST_PROGRAM)
  if(is_test OR "GTest::gtest" IN_LIST reached OR "GTest::gtest_main" IN_LIST reached
     OR "Qt6::Test" IN_LIST reached)
    return()
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative MATCHES "(^|/)(tests|testsupport|bench|fuzz|screenshot)/")
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Gives every library and program target below DIR that compiles C++ the
# precompiled header that fits it: the widgets' one to whatever reaches
# Qt's widgets, the core one to whatever reaches Qt at all. Test code gets
# none, and the configuration stops when it has one or a forced header.
function(ypx_reuse_precompiled_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^ypx_pch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    _ypx_reached_libraries(${target} reached)
    _ypx_is_test_code(${target} "${reached}" is_test)
    if(is_test)
      get_target_property(options ${target} COMPILE_OPTIONS)
      if(own OR reused OR "${options}" MATCHES "(^|;)-include")
        message(FATAL_ERROR "${target} is test code compiled with headers its files do not include "
                            "(a precompiled or forced header); cmake/FastBuild.cmake says why not.")
      endif()
      continue()
    endif()
    if(own OR reused)
      continue()
    endif()
    if("Qt6::Widgets" IN_LIST reached)
      set(donor ypx_pch_widgets)
    elseif("Qt6::Core" IN_LIST reached)
      set(donor ypx_pch_core)
    else()
      continue()
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${donor})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    ypx_reuse_precompiled_headers(${sub})
  endforeach()
endfunction()
