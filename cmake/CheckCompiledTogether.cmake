# Fails when two files compiled together in one compiler run (the optimised
# build's batches, cmake/FastBuild.cmake) define a name of their own at the
# top of the file (a helper, a constant, a type, a macro), or a file that is
# not the last of its batch says "using namespace" at its top. Two such helpers
# of one signature stop the build, but of two signatures one silently
# overloads the other, and a call in the later file may then run the
# earlier file's helper. The file that clashes goes into
# cmake/compiled-alone.txt (or gets a name of its own). Run as a test:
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

set(name "[A-Za-z_][A-Za-z0-9_]*")
# What a line at the very start of a file's line defines for the rest of the
# compiler run: a function (not a member's definition, which names its
# class), a constant, a type, an alias, a name taken from a namespace, a
# macro.
set(definitions
  "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&](${name})\\("
  "^(static |inline )*(constexpr|const) [A-Za-z0-9_:<>, ]+[ *&](${name}) ?[^A-Za-z0-9_ :<>,*&]"
  "^(struct|class|enum class|enum|union) (${name})"
  "^using (${name}) ="
  "^using ([A-Za-z0-9_]+::)+(${name})"
  "^#define (${name})")
set(not_names "if|for|while|switch|return|namespace|TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P|main|else|case|default|operator|Q_[A-Z_]+|QT_[A-Z_]+")

# The names FILE defines at the start of its lines, into OUT.
function(_defined_names file out)
  file(STRINGS ${file} lines REGEX "^[A-Za-z_#]")
  set(names "")
  foreach(line IN LISTS lines)
    # A function's or a type's declaration ends in ";" and defines nothing
    # here (the line's ";" comes escaped).
    set(patterns ${definitions})
    if(line MATCHES "\\;[ ]*$")
      if(line MATCHES "{")
        list(REMOVE_AT patterns 0)
      else()
        list(REMOVE_AT patterns 0 2)
      endif()
    endif()
    foreach(pattern IN LISTS patterns)
      if(line MATCHES "${pattern}")
        # The name is the last group the pattern took.
        if(CMAKE_MATCH_3)
          set(found ${CMAKE_MATCH_3})
        elseif(CMAKE_MATCH_2)
          set(found ${CMAKE_MATCH_2})
        else()
          set(found ${CMAKE_MATCH_1})
        endif()
        if(NOT found MATCHES "^(${not_names})$")
          # A name taken from a namespace is noted with where it comes
          # from: files that take the same name from the same place name
          # one thing, which C++ lets them declare again.
          if(line MATCHES "^using ([A-Za-z0-9_:]+::${found})[ ]*\;")
            list(APPEND names "${found}=${CMAKE_MATCH_1}")
          else()
            list(APPEND names ${found})
          endif()
        endif()
        break()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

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
    _defined_names(${file} names)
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
