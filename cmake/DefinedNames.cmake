# The names a C++ file defines for the rest of a compiler run it shares with
# other files: read by the optimised build to put together only files that
# define no name twice (cmake/FastBuild.cmake), and by the check of what it
# put together (cmake/CheckCompiledTogether.cmake), so that both read a file
# alike.
include_guard(GLOBAL)

set(ypx_name_pattern "[A-Za-z_][A-Za-z0-9_]*")
# What a line at the very start of a file's line defines for the rest of the
# compiler run: a function (not a member's definition, which names its
# class), a constant, a type, an alias, a name taken from a namespace, a
# macro.
set(ypx_definitions
  "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&](${ypx_name_pattern})\\("
  "^(static |inline )*(constexpr|const) [A-Za-z0-9_:<>, ]+[ *&](${ypx_name_pattern}) ?[^A-Za-z0-9_ :<>,*&]"
  "^(struct|class|enum class|enum|union) (${ypx_name_pattern})"
  "^using (${ypx_name_pattern}) ="
  "^using ([A-Za-z0-9_]+::)+(${ypx_name_pattern})"
  "^#define (${ypx_name_pattern})")
set(ypx_not_names "if|for|while|switch|return|namespace|TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P|main|else|case|default|operator|Q_[A-Z_]+|QT_[A-Z_]+")

# The names FILE defines at the start of its lines, into OUT; with MACROS,
# those of them that name a macro into that too.
function(ypx_defined_names file out)
  file(STRINGS ${file} lines REGEX "^[A-Za-z_#]")
  list(GET ypx_definitions 5 macro_pattern)
  set(names "")
  set(macros "")
  foreach(line IN LISTS lines)
    # A function's or a type's declaration ends in ";" and defines nothing
    # here (the line's ";" comes escaped).
    set(patterns ${ypx_definitions})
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
        if(NOT found MATCHES "^(${ypx_not_names})$")
          # A name taken from a namespace is noted with where it comes
          # from: files that take the same name from the same place name
          # one thing, which C++ lets them declare again.
          if(line MATCHES "^using ([A-Za-z0-9_:]+::${found})[ ]*\;")
            list(APPEND names "${found}=${CMAKE_MATCH_1}")
          else()
            list(APPEND names ${found})
          endif()
          if(pattern STREQUAL macro_pattern)
            list(APPEND macros ${found})
          endif()
        endif()
        break()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
  if(ARGC GREATER 2)
    list(REMOVE_DUPLICATES macros)
    set(${ARGV2} ${macros} PARENT_SCOPE)
  endif()
endfunction()

