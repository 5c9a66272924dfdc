# The check that windows settle through their one settling step, itself
# checked: on a small tree of its own it must pass while a window wires its
# leave signals and commands through the mechanism (and says why a timer or
# a button reads nothing typed), and fail on each connection planted around
# it (run as a test: cmake -DCHECK=<CheckSettling.cmake> -DWORK_DIR=<dir> -P ...).
if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# A window that settles as the program's do; "@" stands for ";".
set(clean_lines
  "#include \"mesgo/settling.h\""
  "TSample::TSample(QWidget* parent) : QDialog(parent)"
  "{"
  "    mesgo::whenLeft(this, grid, &QTableWidget::itemChanged, [this] { sum()@ })@"
  "    mesgo::whenLeft(this, lookup, &QTimer::timeout, [this] { find()@ })@"
  "    mesgo::whenLeft(this, date, &mesgo::TDateField::valueChanged, [this] { propose()@ })@"
  "    mesgo::command(this, ok, [this] { apply()@ })@"
  "    connect(cancel, &QPushButton::clicked, this, &QDialog::reject)@ // reads nothing typed: cancels"
  "    // not a derived figure: a busy sign"
  "    connect(busy, &QTimer::timeout, this, [this] { tick()@ })@"
  "}"
  ""
  "void TSample::apply()"
  "{"
  "    if (!mesgo::settle(this, [this] { return date->confirm()@ }))"
  "        return@"
  "}")

function(check_tree name file planted result)
  check_planted_tree(${name} ${file} "${planted}" build/moc/moc_x.cpp
                     "connect(flat, &QLineEdit::editingFinished, this, f)@" passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

set(failures "")

check_tree(clean ypx/owners/sample.cpp "" passed)
if(NOT passed)
  string(APPEND failures "  a window that settles through the mechanism was refused\n")
endif()

append_uncaught(failures
    "ypx/owners/sample.cpp|    connect(flat, &QLineEdit::editingFinished, this, [this] { lookUp()@ })@"
    "ypx/owners/sample.cpp|    connect(date, &mesgo::TDateField::valueChanged, this, [this] { propose()@ })@"
    "ypx/owners/sample.cpp|    connect(area, &mesgo::TNumberField::valueChanged, this, [this] { share()@ })@"
    "ypx/billing/sample.cpp|    connect(grid, &QTableWidget::itemChanged, this, [this] { sum()@ })@"
    "ypx/billing/sample.cpp|    connect(grid, &QTableWidget::cellChanged, this, [this] { sum()@ })@"
    "ypx/billing/sample.cpp|    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { sum()@ })@"
    "ypx/billing/sample.cpp|    connect(model, &QAbstractItemModel::dataChanged, this, [this] { sum()@ })@"
    "ypx/billing/sample.cpp|    connect(qApp, &QApplication::focusChanged, this, [this] { sum()@ })@"
    "kasor/ui/sample.cpp|    connect(lookup, &QTimer::timeout, this, &TSample::find)@"
    "kasor/ui/sample.cpp|        else if (event->type() == QEvent::FocusOut) sum()@"
    "kasor/ui/sample.cpp|    void focusOutEvent(QFocusEvent* event) override@"
    "penvo/ui/sample.cpp|    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override@"
    "ypx/print/sample.cpp|    if (!mesgo::settled([this] { return date->confirm()@ })) return@"
    "ypx/print/sample.cpp|    mesgo::runPending(lookup, [this] { find()@ })@"
    "ypx/print/sample.cpp|    connect(ok, &QPushButton::clicked, this, [this] { apply()@ })@"
    "ypx/print/sample.cpp|    connect(print, &QToolButton::clicked, this, &TSample::print)@"
    "ypx/print/sample.cpp|    connect(grid, &QTableWidget::itemChanged, this, f)@ // a derived figure, said wrongly")

# Another file of a window that settles is held to it too, and a window
# that settles nothing may wire its buttons as it likes.
function(check_two_files name second_file second_text result)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  set(text "")
  foreach(line ${clean_lines})
    string(REPLACE "@" ";" line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${tree}/ypx/owners/sample.cpp "${text}")
  string(REPLACE "@" ";" second_text "${second_text}")
  file(WRITE ${tree}/${second_file} "${second_text}\n")
  run_check_on_tree(${tree} passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

check_two_files(other_window ypx/setup/other.cpp
    "void TOther::build()\n{\n    connect(ok, &QPushButton::clicked, this, &TOther::apply)@\n}" passed)
if(NOT passed)
  string(APPEND failures "  a window that settles nothing was refused its buttons\n")
endif()
check_two_files(same_window ypx/owners/samplecommands.cpp
    "void TSample::buttons()\n{\n    connect(next, &QPushButton::clicked, this, &TSample::apply)@\n}" passed)
if(passed)
  string(APPEND failures "  not caught in another file of a window that settles: a button around the settling\n")
endif()

if(failures)
  message(FATAL_ERROR "The check that windows settle through their one settling step is wrong:\n${failures}")
endif()
message(STATUS "The check refuses every connection planted around the settling step.")
