# Fails when a window goes around its one settling step (mesgo/settling.h).
# Run as a test: cmake -DSOURCE_DIR=<top> -P CheckSettling.cmake
#
# 1. What a window does when a field is left (editingFinished, a typed
#    field's valueChanged, a cell's itemChanged or commit, a timer that
#    runs a lookup after typing, a focus-out) is wired by mesgo::whenLeft,
#    which also tells the window's settling to take it before any command.
#    A leave signal connected by hand, or a focus-out handled by hand, is
#    refused unless its line, or the line just above it, says
#    "// not a derived figure: <why>" (a busy tick, a placeholder text, a
#    mark cleared: nothing a command reads).
# 2. mesgo::settled and mesgo::runPending are the mechanism's own steps:
#    a window calls mesgo::settle(window, …), which runs every registered
#    step, never these around it.
# 3. In a window that settles (every file defining members of a class one
#    of whose files calls mesgo::whenLeft, settle or command), each command
#    button is wired by mesgo::command, which settles first; a button that
#    reads nothing typed (a cancel, a help, a move whose own question
#    guards it) says "// reads nothing typed: <why>" on its line or the
#    line just above.
# mesgo's own folder, the tests and what only tests build are not read.
cmake_policy(VERSION 3.16)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(exempt_prefixes "mesgo/" "tests/" "testsupport/" "fuzz/" "bench/")
set(exempt_parts "/tests/")

set(leaving
  "&QLineEdit::editingFinished"
  "T(Date|Number)Field::valueChanged"
  "&QTableWidget::(itemChanged|cellChanged)"
  "&QAbstractItemDelegate::(closeEditor|commitData)"
  "&QAbstractItemModel::dataChanged"
  "&QApplication::focusChanged"
  "&QTimer::timeout"
  "QEvent::FocusOut"
  "void focusOutEvent\\("
  "void setModelData\\(")
set(leave_allowance "(whenLeft\\(|// not a derived figure: [^ ])")
set(mechanism_inside "mesgo::(settled|runPending)\\(")
set(commands "&Q(Push|Tool|Abstract)Button::clicked")
set(command_allowance "(mesgo::command\\(|// reads nothing typed: [^ ])")
set(settling_calls "mesgo::(whenLeft|settle|command)\\(")

include(${CMAKE_CURRENT_LIST_DIR}/TreeSources.cmake)
ypx_tree_sources(${SOURCE_DIR} all_sources)

ypx_leave_out_sources("${all_sources}" "${exempt_prefixes}" "${exempt_parts}" sources)

# The text of a source as one string whose lines CMake's lists do not cut.
function(read_source source out)
  file(READ ${SOURCE_DIR}/${source} text)
  string(REPLACE ";" "@" text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  set(${out} "\n${text}" PARENT_SCOPE)
endfunction()

# Appends to `found` each line of `text` matching `pattern` whose line or the
# line above does not match `allowance`.
function(refuse_lines source text pattern allowance out_var)
  set(result "${${out_var}}")
  string(REGEX MATCHALL "[^\n]*\n[^\n]*${pattern}[^\n]*" matched "${text}")
  foreach(line ${matched})
    if(line MATCHES "${allowance}")
      continue()
    endif()
    string(REGEX REPLACE "^[^\n]*\n" "" line "${line}")
    string(STRIP "${line}" line)
    string(REPLACE "@" ";" line "${line}")
    string(APPEND result "  ${source}: ${line}\n")
  endforeach()
  set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

# The classes whose members a source defines (a definition starts its line;
# a namespace, lower case, is none).
function(defined_classes text out)
  string(REGEX MATCHALL "\n[A-Za-z_][^\n(@]*[ *&]?([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\\(" heads "${text}")
  set(classes "")
  foreach(head ${heads})
    if(head MATCHES "^\n(#|//|return |using |namespace )")
      continue()
    endif()
    string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\\($" tail "${head}")
    set(class "${CMAKE_MATCH_1}")
    if(class MATCHES "^[A-Z]" AND NOT class MATCHES "^(Q[A-Z]|Qt$)")
      list(APPEND classes ${class})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES classes)
  set(${out} "${classes}" PARENT_SCOPE)
endfunction()

set(found "")
set(settling_classes "")
foreach(source ${sources})
  read_source(${source} text)
  foreach(pattern ${leaving})
    refuse_lines(${source} "${text}" "${pattern}" "${leave_allowance}" found)
  endforeach()
  refuse_lines(${source} "${text}" "${mechanism_inside}" "$^" found)
  if(text MATCHES "${settling_calls}")
    defined_classes("${text}" classes)
    list(APPEND settling_classes ${classes})
  endif()
endforeach()
list(REMOVE_DUPLICATES settling_classes)

set(windows 0)
foreach(source ${sources})
  read_source(${source} text)
  defined_classes("${text}" classes)
  set(settles FALSE)
  foreach(class ${classes})
    if(class IN_LIST settling_classes)
      set(settles TRUE)
    endif()
  endforeach()
  if(settles)
    math(EXPR windows "${windows} + 1")
    refuse_lines(${source} "${text}" "${commands}" "${command_allowance}" found)
  endif()
endforeach()

if(found)
  message(FATAL_ERROR "A window settles through mesgo/settling.h: a field's leave signal is wired by "
                      "mesgo::whenLeft (or says \"// not a derived figure: <why>\"), a command runs "
                      "mesgo::settle, and a command button of a window that settles is wired by mesgo::command "
                      "(or says \"// reads nothing typed: <why>\"):\n${found}")
endif()
if(windows EQUAL 0)
  message(FATAL_ERROR "No window that settles was found under ${SOURCE_DIR}")
endif()
message(STATUS "${windows} files of windows that settle wire their commands through the settling step.")
