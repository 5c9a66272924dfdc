# The check that every question states its answer to Enter, itself checked:
# on a small tree of its own it must pass while the short form shows only
# notices, and fail on each short call with another kind planted in a
# window, a library or a test (run as a test:
# cmake -DCHECK=<CheckQuestionAnswers.cmake> -DWORK_DIR=<dir> -P ...).
if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# A window's lines that show notices and ask questions as the program does;
# "@" stands for ";".
set(clean_lines
  "#include \"mesgo/mesgo.h\""
  "#include \"mesgo/questioncancel.h\""
  "void ask(const QString& name)"
  "{"
  "    MyMessage(QStringLiteral(\"Chyba\"), QStringLiteral(\"Súbor (a, b) nie je, kind 3\"), mesgo::kNotice)@"
  "    MyMessage(QStringLiteral(\"Chyba\"),"
  "              name + QStringLiteral(\"': \") + QString::number(3), // the owner's kind, 3"
  "              kNotice)@"
  "    if (MyMessage(QStringLiteral(\"Pozor\"), QStringLiteral(\"Naozaj vymazať?\"), mesgo::kQuestion,"
  "                  mesgo::DefaultAnswer::No) != mesgo::kYes)"
  "        return@"
  "    MyMessageCancel(QStringLiteral(\"Ypx\"), f(1, 2), mesgo::kQuestion, mesgo::DefaultAnswer::Yes)@"
  "    const auto shown = [](const mesgo::ShownDialog& d) { return d.function == QStringLiteral(\"MyMessage\")@ }@"
  "}")

# Writes the clean window to `file` below a fresh tree, with `planted` as one
# more line when it is not empty, and runs the check on the tree; `result`
# is true when the check passed.
function(check_tree name file planted result)
  check_planted_tree(${name} ${file} "${planted}" build/moc/moc_x.cpp "int a = MyMessage(c, t, 3)@" passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

set(failures "")

check_tree(clean ypx/shell/sample.cpp "" passed)
if(NOT passed)
  string(APPEND failures "  a window with notices and stated questions only was refused\n")
endif()

append_uncaught(failures
    "ypx/shell/sample.cpp|    MyMessage(QStringLiteral(\"Ypx\"), QStringLiteral(\"Zatvoriť?\"), 3)@"
    "ypx/shell/sample.cpp|    MyMessage(caption, text, kind)@"
    "ypx/setup/sample.cpp|    if (MyMessage(QStringLiteral(\"Upozornenie\"),@          QStringLiteral(\"Súbor \") + name + QStringLiteral(\" už existuje. Prepísať ho?\"),@          mesgo::kExistsQuestion) != mesgo::kYes) return@"
    "ravel/sample.cpp|    return MyMessage(a, b, mesgo::kNotice + 0)@"
    "ypx/shell/tests/sample_test.cpp|    MyMessage ( QStringLiteral(\"a, b\"), f(1, 2), questionKind )@")

if(failures)
  message(FATAL_ERROR "The check that questions state their answer to Enter is wrong:\n${failures}")
endif()
message(STATUS "The check refuses every planted question without a stated answer.")
