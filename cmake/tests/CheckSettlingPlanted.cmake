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
  "    mesgo::command(this, printAction, &QAction::triggered, [this] { print()@ })@"
  "    mesgo::command(this, flat, &QLineEdit::returnPressed, [this] { apply()@ })@"
  "    mesgo::command(this, list, &QListWidget::itemDoubleClicked, [this] { apply()@ })@"
  "    mesgo::whenLeft(this, grid, &TSampleGrid::left, [this] { sum()@ })@"
  "    mesgo::whenLeft("
  "        this, table, &QTableWidget::itemChanged,"
  "        [this](QTableWidgetItem* item) { take(item)@ })@"
  "    mesgo::command("
  "        this, saveAction, &QAction::triggered, [this] { apply()@ })@"
  "    connect(helpAction, &QAction::triggered, this, &TSample::help)@ // reads nothing typed: shows the help"
  "    connect(grid, &TSampleGrid::rowEntered, this, [this] { mark()@ })@"
  "    connect(cancel, &QPushButton::clicked, this, &QDialog::reject)@ // reads nothing typed: cancels"
  "    // not a derived figure: a busy sign"
  "    connect(busy, &QTimer::timeout, this, [this] { tick()@ })@"
  "}"
  ""
  "bool TSample::eventFilter(QObject* watched, QEvent* event)"
  "{"
  "    return event->type() == QEvent::KeyPress"
  "           && mesgo::commandOnEnter(this, *static_cast<QKeyEvent*>(event), [this] { apply()@ })@"
  "}"
  ""
  "void TSample::apply()"
  "{"
  "    if (!mesgo::settle(this, [this] { return date->confirm()@ }))"
  "        return@"
  "}")

# The program's own grid, whose leave signal the check finds in its header
# (in mesgo/, which the check reads for this alone), and a field of a
# header elsewhere.
set(grid_header
  "class TSampleGrid : public mesgo::TSampleTable {"
  "    Q_OBJECT"
  "Q_SIGNALS:"
  "    // The focus went from the grid."
  "    void left()@"
  "    // not a leave signal: a move, before any cell is taken"
  "    void rowEntered(int row)@"
  "}@")
set(table_header
  "namespace mesgo {"
  "class TSampleTable : public QTableWidget {"
  "    Q_OBJECT"
  "public:"
  "    void fill()@"
  "Q_SIGNALS:"
  "    // A cell was committed by Enter."
  "    void cellCommitted(int row)@"
  "}@"
  "class TSampleAmount : public QLineEdit {"
  "    Q_OBJECT"
  "signals:"
  "    void editingDone()@"
  "}@"
  "}")

function(write_lines file)
  set(text "")
  foreach(line ${ARGN})
    string(REPLACE "@" ";" line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

function(check_tree name file planted result)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  write_lines(${tree}/ypx/owners/samplegrid.h ${grid_header})
  write_lines(${tree}/mesgo/sampletable.h ${table_header})
  write_lines(${tree}/${file} ${clean_lines} ${planted})
  write_lines(${tree}/build/moc/moc_x.cpp "connect(flat, &QLineEdit::editingFinished, this, f)@")
  run_check_on_tree(${tree} passed)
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
    "ypx/print/sample.cpp|    connect(grid, &QTableWidget::itemChanged, this, f)@ // a derived figure, said wrongly"
    "ypx/print/sample.cpp|    connect(printAction, &QAction::triggered, this, [this] { print()@ })@"
    "ypx/print/sample.cpp|    menu->addAction(QStringLiteral(\"Tlačiť\"), this, &TSample::print)@"
    "ypx/print/sample.cpp|    menu->addAction(QStringLiteral(\"Tlačiť\"), [this] { print()@ })@"
    "ypx/print/sample.cpp|    connect(flat, &QLineEdit::returnPressed, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(date, &TOptionalDate::returnPressed, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(shortcut, &QShortcut::activated, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { apply()@ })@"
    "ypx/print/sample.cpp|    connect(buttons, &QDialogButtonBox::accepted, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(buttons, &QDialogButtonBox::clicked, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(list, &QListWidget::itemDoubleClicked, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(list, &QListWidget::itemActivated, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(grid, &QTableWidget::cellDoubleClicked, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(view, &QTableView::activated, this, &TSample::apply)@"
    "ypx/print/sample.cpp|    connect(view, &QAbstractItemView::doubleClicked, this, &TSample::apply)@"
    "ypx/print/sample.cpp|        if (key->key() == Qt::Key_Return) apply()@"
    "ypx/print/sample.cpp|    connect(grid, &TSampleGrid::left, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(grid, &TSampleGrid::cellCommitted, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(grid, &mesgo::TSampleTable::cellCommitted, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(amount, &mesgo::TSampleAmount::editingDone, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(amount, &mesgo::TNumberField::editingFinished, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(grid, &TSampleGrid::itemChanged, this, [this] { sum()@ })@"
    "ypx/print/sample.cpp|    connect(amount, SIGNAL(editingFinished()), this, SLOT(sum()))@"
    "ypx/print/sample.cpp|    mesgo::command(this, ok, [this] { apply()@ })@\n    connect(list, &QListWidget::itemDoubleClicked, this, &TSample::apply)@")

# Another file of a window that settles is held to it too, and a window
# that settles nothing may wire its buttons as it likes. The files beside
# the window come as pairs of a path and its text.
function(check_with_files name result)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  set(text "")
  foreach(line ${clean_lines})
    string(REPLACE "@" ";" line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${tree}/ypx/owners/sample.cpp "${text}")
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files path file_text)
    string(REPLACE "@" ";" file_text "${file_text}")
    file(WRITE ${tree}/${path} "${file_text}\n")
  endwhile()
  run_check_on_tree(${tree} passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

# Appends `what` to the failures unless the tree with the files given
# (pairs of a path and its text) beside the window that settles passes
# (`passes` TRUE) or is refused (FALSE).
function(expect_with_files name passes what)
  check_with_files(${name} passed ${ARGN})
  if(NOT passed STREQUAL passes)
    set(failures "${failures}  ${what}\n" PARENT_SCOPE)
  endif()
endfunction()

expect_with_files(other_window TRUE
    "a window that settles nothing was refused its buttons"
    ypx/setup/other.cpp "void TOther::build()\n{\n    connect(ok, &QPushButton::clicked, this, &TOther::apply)@\n}")
expect_with_files(same_window FALSE
    "not caught in another file of a window that settles: a button around the settling"
    ypx/owners/samplecommands.cpp "void TSample::buttons()\n{\n    connect(next, &QPushButton::clicked, this, &TSample::apply)@\n}")

# Enter read in a helper of a key handler, wherever the helper is (a file
# of free functions, a part's header), is held to the settling too; one
# that says why it gives no command passes.
expect_with_files(enter_in_helper FALSE
    "not caught in a helper of a key handler: an Enter around the settling"
    ypx/print/samplekeys.cpp "bool givesCommand(const QKeyEvent& key)\n{\n    return key.key() == Qt::Key_Return@\n}")
expect_with_files(enter_in_header FALSE
    "not caught in a part's header: an Enter around the settling"
    ypx/print/samplelink.h "class TSampleLink : public QLabel {\n    void keyPressEvent(QKeyEvent* event) override\n    {\n        if (event->key() == Qt::Key_Enter) click()@\n    }\n}@")
expect_with_files(enter_said TRUE
    "an Enter that says why it gives no command was refused"
    ypx/print/samplekeys.cpp "bool breaksLine(const QKeyEvent& key)\n{\n    // not a command: a line break in a text\n    return key.key() == Qt::Key_Return@\n}")

# A part the window makes of its own (a page, a panel) is that window: a
# command its own file wires goes through the settling too.
expect_with_files(part_of_window FALSE
    "not caught in a part the window makes: a button around the settling"
    ypx/owners/samplepages.cpp "void TSample::pages()\n{\n    page = new TSamplePage(this)@\n}"
    ypx/print/samplepage.cpp "TSamplePage::TSamplePage(QWidget* parent) : QWidget(parent)\n{\n    connect(add, &QPushButton::clicked, this, &TSamplePage::add)@\n}")

if(failures)
  message(FATAL_ERROR "The check that windows settle through their one settling step is wrong:\n${failures}")
endif()
message(STATUS "The check refuses every connection planted around the settling step.")
