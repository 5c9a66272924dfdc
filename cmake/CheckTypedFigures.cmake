# Fails when a source of the tree reads a number from a text other than
# through the one reader of typed figures (common/text/numberinput: a
# figure read against the kind of its field, refused with a message naming
# the field) or the fields and cells built on it (mesgo's TNumberField,
# readNumber, TNumberCellDelegate). Run as a test:
# cmake -DSOURCE_DIR=<top> -P CheckTypedFigures.cmake
#
# A text read with QString::toInt/toDouble, numfmt::toDouble or
# numfmt::parse, the C library or a QLocale takes no kind: "2,5" becomes 0
# persons, "dva" 1, "-5" a negative consumption, "1.250" one and a quarter,
# and nobody is told. A line that reads a text nobody typed (a file's field,
# a server's reply, the program's own text of a value) or only draws a cell
# that storing reads through the reader says so with the comment
# "// outside the reader: <why>" at its end or on the line just above it, and
# the check lets that line pass; the reader's own folder and the tests are
# not looked at.
#
# A spin box (QSpinBox, QDoubleSpinBox) reads what is typed into it by
# itself and puts its last value back over a text it cannot read, without a
# word: a window names none, so that no typed figure is read through one or
# taken from its value().
cmake_policy(VERSION 3.16)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The reader itself, the date reader (the digits of a date typed into the
# date field), and what only tests and measurements build.
set(exempt_prefixes "common/text/" "common/time/" "tests/" "testsupport/" "fuzz/" "bench/")
set(exempt_parts "/tests/")

# Readings of a text into a number that take no field's kind.
set(readers
  # QString's and QByteArray's readers with their "ok" flag
  "\\.to(Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort|Double|Float)\\(&"
  # any float reading of a text
  "\\.toFloat\\("
  # a text's reader without the flag: a widget's text, a part of a text
  "(text|trimmed|simplified|captured|mid|left|right)\\([^()]*\\)\\.to(Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort|Double|Float)\\("
  # the number formats' plain readers, below the kind of a field
  "numfmt::(toDouble|parse)\\("
  # the C and C++ libraries' readers
  "std::sto(d|f|ld|i|l|ll|ul|ull)\\("
  "(^|[^A-Za-z0-9_])strto(d|f|ld|l|ll|ul|ull)\\("
  "(^|[^A-Za-z0-9_])ato(f|i|l|ll)\\("
  "(^|[^A-Za-z0-9_])s?scanf\\("
  # a locale's readers
  "QLocale[^@\n]*\\.to(Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\\("
  # a spin box, which reads its typed text itself
  "Q(Double)?SpinBox[^A-Za-z0-9_]")
set(allowance "// outside the reader: [^ ]")

include(${CMAKE_CURRENT_LIST_DIR}/TreeSources.cmake)
ypx_tree_sources(${SOURCE_DIR} all_sources)
ypx_leave_out_sources("${all_sources}" "${exempt_prefixes}" "${exempt_parts}" sources)

set(found "")
set(allowed 0)
set(checked 0)
foreach(source ${sources})
  math(EXPR checked "${checked} + 1")
  file(READ ${SOURCE_DIR}/${source} text)
  # A list of lines must not be cut at the code's own semicolons.
  string(REPLACE ";" "@" text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  # Each reading with the line before it, where its reason may stand. One
  # expression at a time: CMake's take few groups.
  set(text "\n${text}")
  set(lines "")
  foreach(reader IN LISTS readers)
    # A reader found nowhere in the file is no line of it: asked first, as
    # the search with the line before it is slow to fail on a long file.
    if(NOT text MATCHES "${reader}")
      continue()
    endif()
    string(REGEX MATCHALL "[^\n]*\n[^\n]*${reader}[^\n]*" matched "${text}")
    list(APPEND lines ${matched})
  endforeach()
  list(REMOVE_DUPLICATES lines)
  foreach(line ${lines})
    if(line MATCHES "${allowance}")
      math(EXPR allowed "${allowed} + 1")
      continue()
    endif()
    string(REGEX REPLACE "^[^\n]*\n" "" line "${line}")
    string(STRIP "${line}" line)
    string(REPLACE "@" ";" line "${line}")
    string(APPEND found "  ${source}: ${line}\n")
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "A typed figure is read through the one reader, against its field's kind "
                      "(numinput::read, mesgo::TNumberField, mesgo::readNumber, TNumberCellDelegate), never by "
                      "a spin box (QSpinBox, QDoubleSpinBox); a text nobody typed says so with \"// outside the reader: <why>\" at the end of its line or on the line above:\n${found}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "No source file was checked under ${SOURCE_DIR}")
endif()
message(STATUS "${checked} files read typed figures through the one reader (${allowed} lines read texts nobody typed).")
