# What keeps a cold build short: a fast linker, headers precompiled once
# for the program's libraries, a target's files compiled a few to one
# compiler run, and Qt's meta-object compiler run only for the targets that
# declare a class for it. All of it only in the optimised GCC build: the
# clang builds compile every file on its own, with what it includes.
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
# The test programs reuse a precompiled header of their own that adds
# GoogleTest and QtTest to the widgets' headers (their fixtures, the
# screenshot programs and the end-to-end road reuse the libraries' ones): those were more than half
# of what a test file took to compile, and the test files are half of the
# files. A file that forgets an include it uses is therefore told by the
# clang builds (scripts/sanitize.sh, scripts/fuzz.sh), which precompile
# nothing and refuse to configure when a target is given a precompiled
# header all the same; the GCC build no longer tells it.

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" YPX_HAVE_LLD)
if(YPX_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# YPX_PCH (the top CMakeLists) is on in the optimised GCC build; the
# sanitizer and fuzzing builds are where a forgotten include is told, so
# they precompile nothing whatever the compiler.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR YPX_SANITIZE OR YPX_FUZZ)
  set(YPX_PCH OFF)
endif()

# Test sources compile unoptimised in the build without debug information:
# the code under test is in the libraries, optimised as the program is, and
# a test file's own code (its checks, its fixtures' calls) runs for little
# of a test's time. Optimising it at -O1 took a third of a test file's
# compile time.
set(YPX_TEST_OPTIMISATION $<$<CONFIG:Release>:-O0>)

# QtTest's usage requirements name each test target's own source and build
# folders (for QFINDTESTDATA, which no test uses: they find their files
# through their fixtures). A folder in a macro every test file sees would
# make each test program's files differ from the precompiled header, which
# the compiler would then turn down, and from the same file in another
# clone, which ccache would then miss.
get_target_property(ypx_qttest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER ypx_qttest_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${ypx_qttest_definitions}")

# The targets below DIR that compile C++ (but the precompiled headers' owners).
function(_ypx_compiled_targets dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       AND NOT target MATCHES "^ypx_pch_")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _ypx_compiled_targets(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether TARGET is given a precompiled header, its own or reused.
function(_ypx_has_precompiled_header target out)
  get_target_property(own ${target} PRECOMPILE_HEADERS)
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(own OR reused)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(NOT YPX_PCH)
  # Without precompiled headers every file compiles with what it includes:
  # the configuration stops on a target that is given one all the same,
  # which would hide a forgotten include here too.
  function(ypx_reuse_precompiled_headers dir)
    _ypx_compiled_targets(${dir} targets)
    foreach(target ${targets})
      _ypx_has_precompiled_header(${target} given)
      if(given)
        message(FATAL_ERROR "${target} is given a precompiled header; this build is where a file "
                            "that forgets an include is told (cmake/FastBuild.cmake).")
      endif()
    endforeach()
  endfunction()
  return()
endif()

# A header the compiler turns down shows as a warning instead of silently
# costing the time it should save.
add_compile_options(-Winvalid-pch)
# GCC collects its garbage from a heap of a few megabytes on: with a gigabyte
# before the first collection, a file compiles a good part faster.
add_compile_options(--param=ggc-min-heapsize=1048576)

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
# What the test files include most besides.
set(ypx_pch_tests ${ypx_pch_widgets}
  <gtest/gtest.h> <QtTest/QTest> <QtTest/QSignalSpy>
  <QtCore/QTemporaryDir> <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
  <QtCore/QTimer> <QtCore/QLocale> <QtCore/QBuffer> <QtCore/QRegularExpression>
  <QtGui/QAction> <QtGui/QImage> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QToolButton> <QtWidgets/QMenu>
  <QtWidgets/QTextEdit> <QtWidgets/QMessageBox> <QtWidgets/QRadioButton>)

set(ypx_pch_dir ${CMAKE_CURRENT_LIST_DIR}/pch)
# A target NAME that owns the precompiled header of HEADERS..., built with
# the usage requirements of LIBS... (their macros must be those of the
# targets that reuse it, or the compiler turns it down).
function(_ypx_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
  add_library(${name} STATIC ${ypx_pch_dir}/pch.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

_ypx_precompiled_header(ypx_pch_core HEADERS ${ypx_pch_core} LIBS Qt6::Core)
_ypx_precompiled_header(ypx_pch_widgets HEADERS ${ypx_pch_widgets} LIBS Qt6::Widgets)
# QtTest's headers include its network part where QT_NETWORK_LIB is defined:
# one header for the test code that reaches Qt's network library, one for
# the rest. Built at the test programs' optimisation, as most of its users.
_ypx_precompiled_header(ypx_pch_tests HEADERS ${ypx_pch_tests}
  LIBS Qt6::Widgets Qt6::Test GTest::gtest OPTIONS ${YPX_TEST_OPTIMISATION})
_ypx_precompiled_header(ypx_pch_tests_network HEADERS ${ypx_pch_tests}
  LIBS Qt6::Widgets Qt6::Test Qt6::Network GTest::gtest OPTIONS ${YPX_TEST_OPTIMISATION})

# Files of one target compiled together, a few to one compiler run: each
# run then parses the project's own headers, loads the precompiled header
# and instantiates the templates they share once for the few files, which
# took the better part of a cold build's time. A name a file defines for
# itself (a helper, a constant) is seen by the files after it in its run:
# two files that define one name would clash or, worse, one would silently
# overload the other, and a macro would change a later file's text. Each
# file therefore goes into the first batch of its target where no file
# defines a name it defines (cmake/DefinedNames.cmake), names a macro it
# defines or defines a macro it names. A file's "using namespace" at its
# top holds for the files after it: such a file goes last in its batch, one
# to a batch, and only into a batch that defines no name it names (its
# namespace's function of that name would be overloaded silently). A file
# that must compile alone for a reason the names do not show goes into
# cmake/compiled-alone.txt. The check of the batches
# (cmake/CheckCompiledTogether.cmake) reads the batches the build made.
# Settable when configuring (-DYPX_UNITY_BATCH=8), to time another size.
set(YPX_UNITY_BATCH 16 CACHE STRING "At most this many files of a target to one compiler run")
include(${CMAKE_CURRENT_LIST_DIR}/DefinedNames.cmake)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compiled-alone.txt ypx_compiled_alone REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compiled-alone.txt)
list(TRANSFORM ypx_compiled_alone PREPEND ${PROJECT_SOURCE_DIR}/)

# Whether one of NAMES is one of WORDS ("|word|word|…|"), into OUT.
function(_ypx_names_used names words out)
  foreach(entry ${names})
    string(REGEX REPLACE "=.*" "" defined "${entry}")
    string(FIND "${words}" "|${defined}|" at)
    if(NOT at EQUAL -1)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(_ypx_compile_together target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  # A file two targets share (one property for both) and a generated file
  # keep a run of their own, as do the listed ones.
  get_property(shared GLOBAL PROPERTY YPX_GROUPED_SOURCES)
  set(plain "")
  set(last "")
  set(kept "")
  foreach(file ${sources})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.(cpp|cc|cxx)$" OR NOT EXISTS ${path}
       OR path IN_LIST ypx_compiled_alone OR path IN_LIST shared)
      list(APPEND kept ${file})
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY YPX_GROUPED_SOURCES ${path})
    file(STRINGS ${path} directives REGEX "^using namespace " LIMIT_COUNT 1)
    if(directives)
      list(APPEND last ${path})
    else()
      list(APPEND plain ${path})
    endif()
  endforeach()
  # The files with a "using namespace" go after the others: a batch keeps
  # the order of the target's files.
  set_target_properties(${target} PROPERTIES SOURCES "${kept};${plain};${last}"
                        UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(batches 0)
  foreach(path ${plain} ${last})
    ypx_defined_names(${path} names macros)
    file(READ ${path} text)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
    list(REMOVE_DUPLICATES words)
    string(JOIN "|" words ${words})
    set(words "|${words}|")
    set(chosen "")
    set(batch 0)
    while(batch LESS batches)
      list(LENGTH batch_${batch}_files count)
      if(count LESS YPX_UNITY_BATCH AND NOT batch_${batch}_closed)
        set(used FALSE)
        foreach(entry ${names})
          string(REGEX REPLACE "=.*" "" defined "${entry}")
          # The same name taken from the same namespace names one thing.
          if(defined IN_LIST batch_${batch}_bare
             AND NOT (entry MATCHES "=" AND entry IN_LIST batch_${batch}_names))
            set(used TRUE)
            break()
          endif()
        endforeach()
        set(checks "macros|batch_words" "batch_macros|words")
        if(path IN_LIST last)
          list(APPEND checks "batch_bare|words")
        endif()
        foreach(check ${checks})
          if(used)
            break()
          endif()
          string(REPLACE "batch_" "batch_${batch}_" check "${check}")
          string(REPLACE "|" ";" check "${check}")
          list(GET check 0 defined)
          list(GET check 1 named)
          _ypx_names_used("${${defined}}" "${${named}}" used)
        endforeach()
        if(NOT used)
          set(chosen ${batch})
          break()
        endif()
      endif()
      math(EXPR batch "${batch} + 1")
    endwhile()
    if(chosen STREQUAL "")
      set(chosen ${batches})
      math(EXPR batches "${batches} + 1")
      set(batch_${chosen}_files "")
      set(batch_${chosen}_names "")
      set(batch_${chosen}_bare "")
      set(batch_${chosen}_macros "")
      set(batch_${chosen}_words "|")
      set(batch_${chosen}_closed FALSE)
    endif()
    list(APPEND batch_${chosen}_files ${path})
    list(APPEND batch_${chosen}_names ${names})
    foreach(entry ${names})
      string(REGEX REPLACE "=.*" "" defined "${entry}")
      list(APPEND batch_${chosen}_bare ${defined})
    endforeach()
    list(APPEND batch_${chosen}_macros ${macros})
    string(APPEND batch_${chosen}_words "${words}")
    if(path IN_LIST last)
      set(batch_${chosen}_closed TRUE)
    endif()
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${chosen})
  endforeach()
  # A file compiled inside another is not the compiler's main file: GCC then
  # warns of every test fixture in an anonymous namespace.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# A target none of whose files declares a class for Qt's meta-object
# compiler gets no run of it: the empty file of its output would otherwise
# still be compiled, with the precompiled header loaded for nothing, once
# for every test program. The compiler looks at a file's own header beside
# it too, so that is read here as well; a class missed here fails to link.
function(_ypx_moc_only_where_needed target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  foreach(file ${sources})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
    foreach(candidate ${path} ${header})
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} declared REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        if(declared)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# Qt's meta-object compiler, as the targets run it: it reads the project's
# headers only. Given the target's include folders it parsed every Qt and
# system header a class's header includes, which took a second or more a
# header, a good part of a cold build; what it writes for the project's
# classes is the same without them (it reads the class's own declaration),
# but for the includes Qt's headers ask of it for their own classes'
# signals (<QtGui/qtextcursor.h> for the text edits), which the code of a
# class of ours that used those types would name itself.
get_target_property(ypx_real_moc Qt6::moc IMPORTED_LOCATION)
set(ypx_project_moc ${CMAKE_BINARY_DIR}/ypx_project_moc)
file(CONFIGURE OUTPUT ${ypx_project_moc} @ONLY CONTENT [=[#!/bin/sh
# Runs moc with the include folders below the source and build folders only
# (cmake/FastBuild.cmake).
src='@PROJECT_SOURCE_DIR@'
bin='@PROJECT_BINARY_DIR@'
next=""
for arg do
  shift
  if [ -n "$next" ]; then
    next=""
    case "$arg" in "$src"|"$src"/*|"$bin"|"$bin"/*) set -- "$@" -I "$arg" ;; esac
    continue
  fi
  case "$arg" in
    -I) next=1 ;;
    -I"$src"|-I"$src"/*|-I"$bin"|-I"$bin"/*) set -- "$@" "$arg" ;;
    -I*) ;;
    *) set -- "$@" "$arg" ;;
  esac
done
exec '@ypx_real_moc@' "$@"
]=])
file(CHMOD ${ypx_project_moc} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(_ypx_moc_project_headers_only target)
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${ypx_project_moc})
  endif()
endfunction()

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

# Gives every target below DIR that compiles C++ the precompiled header that
# fits it: the tests' one to the test programs (which reach GoogleTest,
# QtTest and Qt's widgets), the widgets' one to whatever else reaches Qt's
# widgets, the core one to whatever reaches Qt at all.
function(ypx_reuse_precompiled_headers dir)
  _ypx_compiled_targets(${dir} targets)
  foreach(target ${targets})
    _ypx_compile_together(${target})
    _ypx_moc_only_where_needed(${target})
    _ypx_moc_project_headers_only(${target})
    # A header forced ahead of the reused one would make the compiler turn
    # the precompiled one down and read its whole text in every file.
    _ypx_has_precompiled_header(${target} given)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(given OR "${options}" MATCHES "(^|;)(SHELL:)?-include")
      continue()
    endif()
    _ypx_reached_libraries(${target} reached)
    # Only the test programs compile at the tests' optimisation: GCC crashes
    # on a file optimised otherwise than the header it reuses.
    get_target_property(is_test ${target} YPX_TEST_PROGRAM)
    if(is_test AND "GTest::gtest" IN_LIST reached AND "Qt6::Test" IN_LIST reached
       AND "Qt6::Widgets" IN_LIST reached)
      if("Qt6::Network" IN_LIST reached)
        set(donor ypx_pch_tests_network)
      else()
        set(donor ypx_pch_tests)
      endif()
    elseif("Qt6::Widgets" IN_LIST reached)
      set(donor ypx_pch_widgets)
    elseif("Qt6::Core" IN_LIST reached)
      set(donor ypx_pch_core)
    else()
      continue()
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${donor})
  endforeach()
endfunction()
