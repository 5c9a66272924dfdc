# Fails when two files compiled together in one compiler run (the optimised
# build's batches, cmake/FastBuild.cmake) define a name of their own at the
# top of the file (a helper, a constant, a type, a macro), a file names a
# macro an earlier file of its batch defines, a file that is not the last of
# its batch says "using namespace" at its top, or the last one that does
# names a name an earlier file defines. Two such helpers of one signature
# stop the build, but of two signatures one silently overloads the other,
# and a call in the later file may then run the earlier file's helper. The
# build puts files together by these same rules; a file that clashes all
# the same goes into cmake/compiled-alone.txt (or gets a name of its own).
# Run as a test:
# cmake -DBUILD_DIR=<the build folder> -P CheckCompiledTogether.cmake
cmake_policy(VERSION 3.16)
if(NOT BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR is not set")
endif()

# The batches the build compiles (a batch left by an earlier configuration
# stays on disk but is not compiled).
file(STRINGS ${BUILD_DIR}/build.ninja ninja_lines REGEX "Unity/unity_[0-9]+_cxx\\.cxx")
set(batches "")
foreach(line IN LISTS ninja_lines)
  string(REGEX MATCHALL "[^ :$]*Unity/unity_[0-9]+_cxx\\.cxx" found "${line}")
  foreach(batch IN LISTS found)
    if(NOT IS_ABSOLUTE ${batch})
      set(batch ${BUILD_DIR}/${batch})
    endif()
    list(APPEND batches ${batch})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES batches)

include(${CMAKE_CURRENT_LIST_DIR}/DefinedNames.cmake)

set(clashes "")
foreach(batch IN LISTS batches)
  if(NOT EXISTS ${batch})
    continue()
  endif()
  file(STRINGS ${batch} includes REGEX "^#include \"")
  list(LENGTH includes count)
  math(EXPR last "${count} - 1")
  set(seen "")
  set(seen_usings "")
  set(seen_macros "")
  set(index 0)
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" file "${include}")
    # A using-directive at the top of a file holds for the files after it
    # too, and with it every name of its namespace.
    if(index LESS last)
      file(STRINGS ${file} directives REGEX "^using namespace ")
      if(directives)
        string(APPEND clashes "  ${file}: \"using namespace\" holds for the files compiled after it (${batch})\n")
      endif()
    endif()
    math(EXPR index "${index} + 1")
    ypx_defined_names(${file} names macros)
    file(READ ${file} text)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
    list(REMOVE_DUPLICATES words)
    # A macro holds for the text of the files after it.
    foreach(macro IN LISTS seen_macros)
      if(macro IN_LIST words)
        string(APPEND clashes "  ${file}: \"${macro}\", a macro of a file compiled before it (${batch})\n")
      endif()
    endforeach()
    # A name of the namespace the last file uses may be one an earlier file
    # defined, and the file's call may then run the earlier file's.
    file(STRINGS ${file} directives REGEX "^using namespace ")
    if(directives)
      foreach(defined IN LISTS seen)
        if(defined IN_LIST words)
          string(APPEND clashes "  ${file}: \"${defined}\", defined by a file compiled before its \"using namespace\" (${batch})\n")
        endif()
      endforeach()
    endif()
    list(APPEND seen_macros ${macros})
    foreach(entry IN LISTS names)
      string(REGEX REPLACE "=.*" "" defined "${entry}")
      if(defined IN_LIST seen AND NOT (entry MATCHES "=" AND entry IN_LIST seen_usings))
        string(APPEND clashes "  ${file}: \"${defined}\", also defined by a file compiled with it (${batch})\n")
      endif()
      list(APPEND seen ${defined})
      if(entry MATCHES "=")
        list(APPEND seen_usings ${entry})
      endif()
    endforeach()
  endforeach()
endforeach()

if(clashes)
  message(FATAL_ERROR "Files compiled together define the same name; list the file in "
                      "cmake/compiled-alone.txt or give the name its own spelling:\n${clashes}")
endif()
list(LENGTH batches count)
message(STATUS "No two files of the ${count} batches compiled together define one name.")
