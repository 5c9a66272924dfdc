# Fails when a window goes around its one settling step (mesgo/settling.h).
# Run as a test: cmake -DSOURCE_DIR=<top> -P CheckSettling.cmake
#
# The application object itself settles every command a person gives
# before it runs (mesgo/commandgate.h): a press on any button, whatever
# signal it is wired by (clicked, pressed, released, toggled, a button
# group's), a menu's item, a shortcut, Enter, a double-click on a row, in a
# window that calls nothing of mesgo too; mesgo/tests/commandgate_test.cpp
# plants commands wired around it and fails when one runs on a refused
# text. This check reads lines, so it cannot see those roads; it keeps what
# the gate cannot: a leave signal's work registered as a settling step (1.,
# 4.), so that the gate's settling runs it; the mechanism's own steps left
# to it (2.); and each command of a window that settles said to be one
# (3., 5.), so that a command the program gives itself (a click() in code)
# settles too and a command that reads nothing typed says so where it is
# wired.
#
# 1. What a window does when a field is left (editingFinished, a cell's
#    itemChanged or commit, a timer that runs a lookup after typing, a
#    focus-out, and every signal of the program's own fields and grids, 4.)
#    is wired by mesgo::whenLeft, which also tells the window's settling to
#    take it before any command. A leave signal connected by hand, or a
#    focus-out handled by hand, is refused unless its line, or the line just
#    above it, says "// not a derived figure: <why>" (a busy tick, a
#    placeholder text, a mark cleared: nothing a command reads). A
#    connection by SIGNAL() text, which names no class, is refused the same.
# 2. mesgo::settled and mesgo::runPending are the mechanism's own steps:
#    a window calls mesgo::settle(window, …), which runs every registered
#    step, never these around it.
# 3. In a window that settles (every file defining members of a class one
#    of whose files calls mesgo::whenLeft, settle or command, and of every
#    part such a window makes of its own with `new TPart(`), each command
#    is wired by mesgo::command, which settles first, however it is given:
#    a button's click, a menu's, tool bar's or shortcut's action
#    (triggered, addAction with a slot), Enter in a field (returnPressed, a
#    key handler's Qt::Key_Return), a QShortcut, a button box's accepted or
#    clicked, a list's or grid's row activated or double-clicked. A key
#    handler gives its Enter by mesgo::commandOnEnter. A command that
#    reads nothing typed (a cancel, a help, a move whose own question guards
#    it) says "// reads nothing typed: <why>" on its line or the line just
#    above; an Enter that is no command (it takes the cell, as leaving it
#    does) says "// not a command: <why>".
# 4. The program's own leave signals: every signal declared by a class of
#    the program that is a field or a grid (derived, at any depth, from
#    QLineEdit, an item view, a spin box or a combo box), in any folder,
#    mesgo/ and common/ included, and Qt's leave signals named through such
#    a class (&TNumberField::editingFinished). A signal that tells no leaving (a
#    key typed, a row entered, a context menu asked for) says
#    "// not a leave signal: <why>" on its declaration's line or the line
#    just above it.
# 5. Enter (Qt::Key_Return, Qt::Key_Enter) is held to 3. wherever it is
#    read, in any file of the program, headers too: a helper of a key
#    handler, a part of a window (a grid, a panel, a label that clicks), a
#    window that settles nothing yet. Which window a helper serves is not
#    seen from its lines, so every Enter is given by mesgo::commandOnEnter
#    or says "// not a command: <why>" (or "// reads nothing typed: <why>").
# mesgo's own folder, the tests and what only tests build are not read for
# 1.-3. and 5.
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
  "[:& ]T[A-Za-z0-9_]*::(editingFinished|itemChanged|cellChanged|closeEditor|commitData)[,)]"
  "&QApplication::focusChanged"
  "&QTimer::timeout"
  "QEvent::FocusOut"
  "void focusOutEvent\\("
  "void setModelData\\("
  "SIGNAL\\(")
set(leave_allowance "(whenLeft\\(|// not a derived figure: [^ ])")
set(mechanism_inside "mesgo::(settled|runPending)\\(")
set(commands
  "&Q(Push|Tool|Abstract)Button::clicked"
  "::triggered[,)]"
  "addAction\\([^\n]*, *(this|\\(|&)"
  "::returnPressed[,)]"
  "&QShortcut::activated"
  "new QShortcut\\("
  "&QDialogButtonBox::(accepted|clicked)"
  "::(itemActivated|itemDoubleClicked|cellActivated|cellDoubleClicked)[,)]"
  "&Q[A-Za-z]*(View|Widget)::(activated|doubleClicked)[,)]")
set(enter_key "Key_(Return|Enter)[^A-Za-z0-9_]")
set(command_allowance "(mesgo::command(OnEnter)?\\(|mesgo::settle\\(|// reads nothing typed: [^ ]|// not a command: [^ ])")
set(settling_calls "mesgo::(whenLeft|settle|command|commandOnEnter)\\(")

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

# Appends to `found` each line of `text` matching `pattern` unless the line
# matches `allowance`, or the line above opens the allowed call this line
# continues, or says why in a comment (a whole wiring on the line above is
# another connection's).
function(refuse_lines source text pattern allowance out_var)
  # A pattern found nowhere in the text is on no line of it: asked first, as
  # the search with the line before it is slow to fail on a long text.
  if(NOT text MATCHES "${pattern}")
    return()
  endif()
  set(result "${${out_var}}")
  string(REGEX MATCHALL "[^\n]*\n[^\n]*${pattern}[^\n]*" matched "${text}")
  foreach(line ${matched})
    string(FIND "${line}" "\n" cut)
    string(SUBSTRING "${line}" 0 ${cut} above)
    math(EXPR cut "${cut} + 1")
    string(SUBSTRING "${line}" ${cut} -1 line)
    if(line MATCHES "${allowance}")
      continue()
    endif()
    # The call the line continues, opened at the end of the line above.
    if(above MATCHES "(${allowance})[ \t]*$")
      continue()
    endif()
    string(REGEX MATCH "//.*" said "${above}")
    if(said AND said MATCHES "${allowance}")
      continue()
    endif()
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

# 4. The leave signals of the program's own fields and grids, read from the
# headers of every folder but the tests'.
set(field_bases QLineEdit QAbstractItemView QTableWidget QTableView QListWidget QListView QTreeWidget
                QTreeView QAbstractSpinBox QSpinBox QDoubleSpinBox QComboBox QTextEdit QPlainTextEdit)
ypx_leave_out_sources("${all_sources}" "tests/;testsupport/;fuzz/;bench/" "/tests/" headers_and_sources)
set(class_names "")
foreach(source ${headers_and_sources})
  if(NOT source MATCHES "\\.(h|hpp)$")
    continue()
  endif()
  read_source(${source} text)
  string(REPLACE "\n" ";" lines "${text}")
  set(class "")
  set(in_signals FALSE)
  set(previous "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(class|struct) +([A-Za-z_][A-Za-z0-9_]*)( +final)?( *: *(public|protected|private)? *([A-Za-z_:]+))?[^@]*$")
      set(class "${CMAKE_MATCH_2}")
      string(REGEX REPLACE ".*::" "" base "${CMAKE_MATCH_6}")
      list(APPEND class_names ${class})
      set(base_of_${class} "${base}")
      set(signals_of_${class} "")
      set(in_signals FALSE)
    elseif(line MATCHES "^ *(Q_SIGNALS|signals) *:")
      set(in_signals TRUE)
    elseif(line MATCHES "^ *(public|protected|private)[A-Za-z_ ]*:" OR line MATCHES "^}")
      set(in_signals FALSE)
    elseif(in_signals AND class AND line MATCHES "void ([A-Za-z_][A-Za-z0-9_]*)\\(")
      set(signal "${CMAKE_MATCH_1}")
      if(NOT "${previous}\n${line}" MATCHES "// not a leave signal: [^ ]")
        list(APPEND signals_of_${class} ${signal})
      endif()
    endif()
    set(previous "${line}")
  endforeach()
endforeach()
# A class is a field when its base is one, at any depth; it gives its own
# leave signals and those of the program's classes it derives from.
set(field_classes "")
foreach(class ${class_names})
  set(signals "")
  set(is_field FALSE)
  set(walk ${class})
  foreach(depth RANGE 8)
    if(walk STREQUAL "")
      break()
    endif()
    list(APPEND signals ${signals_of_${walk}})
    set(walk "${base_of_${walk}}")
    if(walk IN_LIST field_bases)
      set(is_field TRUE)
      break()
    endif()
  endforeach()
  if(is_field AND signals)
    list(REMOVE_DUPLICATES signals)
    list(JOIN signals "|" alternatives)
    list(APPEND leaving "[:& ]${class}::(${alternatives})[,)]")
  endif()
endforeach()

set(found "")
set(settling_classes "")
foreach(source ${sources})
  read_source(${source} text)
  foreach(pattern ${leaving})
    refuse_lines(${source} "${text}" "${pattern}" "${leave_allowance}" found)
  endforeach()
  refuse_lines(${source} "${text}" "${mechanism_inside}" "$^" found)
  refuse_lines(${source} "${text}" "${enter_key}" "${command_allowance}" found)
  if(text MATCHES "${settling_calls}")
    defined_classes("${text}" classes)
    list(APPEND settling_classes ${classes})
  endif()
endforeach()
list(REMOVE_DUPLICATES settling_classes)

# The parts a window that settles makes of its own (its pages, frames,
# panels, grids: `new TPart(`) are that window: a command they wire is one
# of its commands. Followed to the parts' own parts.
foreach(source ${sources})
  read_source(${source} text)
  defined_classes("${text}" classes)
  foreach(class ${classes})
    list(APPEND files_of_${class} ${source})
  endforeach()
endforeach()
set(walked "")
set(to_walk ${settling_classes})
while(to_walk)
  list(POP_FRONT to_walk class)
  if(class IN_LIST walked)
    continue()
  endif()
  list(APPEND walked ${class})
  foreach(source ${files_of_${class}})
    read_source(${source} text)
    string(REGEX MATCHALL "new +T[A-Za-z0-9_]*[(]" made "${text}")
    foreach(part ${made})
      string(REGEX REPLACE "^new +|[(]$" "" part "${part}")
      if(DEFINED files_of_${part} AND NOT part IN_LIST settling_classes)
        list(APPEND settling_classes ${part})
        list(APPEND to_walk ${part})
      endif()
    endforeach()
  endforeach()
endwhile()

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
    foreach(pattern ${commands})
      refuse_lines(${source} "${text}" "${pattern}" "${command_allowance}" found)
    endforeach()
  endif()
endforeach()

if(found)
  message(FATAL_ERROR "A window settles through mesgo/settling.h: a field's leave signal is wired by "
                      "mesgo::whenLeft (or says \"// not a derived figure: <why>\"), a command runs "
                      "mesgo::settle, and a command button of a window that settles is wired by mesgo::command "
                      "(or says \"// reads nothing typed: <why>\"), however it is given (a menu's action, a shortcut, Enter):\n${found}")
endif()
if(windows EQUAL 0)
  message(FATAL_ERROR "No window that settles was found under ${SOURCE_DIR}")
endif()
message(STATUS "${windows} files of windows that settle wire their commands through the settling step.")
