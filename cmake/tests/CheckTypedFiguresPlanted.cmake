# The check that typed figures are read through the one reader, itself
# checked: on a small tree of its own it must pass while a window reads its
# figures through the reader and a file reader says why it reads apart, and
# fail on each reading planted around the reader (run as a test:
# cmake -DCHECK=<CheckTypedFigures.cmake> -DWORK_DIR=<dir> -P ...).
if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# A window's lines that read their figures as the program does; "@" stands
# for ";".
set(clean_lines
  "#include \"common/text/numberinput.h\""
  "void apply(QLineEdit* area, const QString& record)"
  "{"
  "    const auto value = numinput::read(area->text(), ownerfigures::area()).value@"
  "    const int id = record.mid(0, 6).toUInt(&ok)@ // outside the reader: a field of the data file"
  "    const QString shown = QString::number(value.value_or(0.0))@ // toDouble( in a comment is no reading"
  "    const int row = index.data(Qt::UserRole).toInt()@"
  "    // outside the reader: a field of the data file"
  "    const double rate = fields[2].toDouble(&ok)@"
  "}")

# Writes the clean window to `file` below a fresh tree, with `planted` as one
# more line when it is not empty, and runs the check on the tree; `result`
# is true when the check passed.
function(check_tree name file planted result)
  check_planted_tree(${name} ${file} "${planted}" build/moc/moc_x.cpp "int a = text().toInt(&ok)@" passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

set(failures "")

check_tree(clean ypx/owners/sample.cpp "" passed)
if(NOT passed)
  string(APPEND failures "  a window that reads its figures through the reader was refused\n")
endif()

append_uncaught(failures
    "ypx/owners/sample.cpp|    e.plochaCP = float(numfmt::toDouble(page5_->EditCP->text(), 0.0))@"
    "ypx/owners/sample.cpp|    const int32_t value = edit->text().trimmed().toInt(&ok)@"
    "ypx/prescriptions/sample.cpp|    const double units = EMJ->text().toDouble()@"
    "ypx/meters/sample.cpp|    const auto value = numfmt::parse(cell)@"
    "kasor/ui/sample.cpp|    const double amount = QLocale().toDouble(edit->text())@"
    "penvo/sample.cpp|    const float share = cell.toFloat()@"
    "vortel/ui/sample.cpp|    const double d = std::stod(text.toStdString())@"
    "ypx/setup/sample.cpp|    const double d = atof(bytes.constData())@"
    "ypx/setup/sample.cpp|    const double d = strtod(bytes.constData(), nullptr)@"
    "ypx/shell/sample.h|    inline int port(const QString& t) { return t.trimmed().toInt()@ }"
    "ypx/owners/sample.cpp|    const double x = numfmt::toDouble(edit->text(), 0.0)@ // not typed: says who"
    "ypx/owners/sample.cpp|    NumBytu = new QSpinBox(this)@"
    "ypx/setup/sample.h|    QDoubleSpinBox* rate = nullptr@"
    "ypx/prescriptions/sample.cpp|    const int count = findChild<QSpinBox*>(name)->value()@"
    "ypx/setup/sample.cpp|#include <QSpinBox>")

if(failures)
  message(FATAL_ERROR "The check that typed figures go through the one reader is wrong:\n${failures}")
endif()
message(STATUS "The check refuses every planted reading around the reader.")
