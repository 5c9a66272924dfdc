# The layout check itself checked: on a small tree of its own it must pass
# while every include points down, and fail on each kind of upward include
# (run as a test: cmake -DCHECK=<CheckLayout.cmake> -DWORK_DIR=<dir> -P ...).
if(NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunCheck.cmake)

# Writes a tree of one including file per entry "file|included" and runs
# the check on it; `result` is true when the check passed.
function(check_tree name entries result)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  foreach(entry ${entries})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 included)
    file(WRITE ${tree}/${source} "#include \"${included}\"\n")
  endforeach()
  run_check_on_tree(${tree} passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

set(failures "")

check_tree(down "kasor/ui/fdennik.cpp|printout/journalbooks.h;printout/journalbooks.h|kasor/journalrecords.h;ypx/model/load.cpp|ypx/prescriptions/totals.h;penvo/ui/plform.cpp|penvo/accountoverview.h;common/ui/x.cpp|common/io/safesave.h" passed)
if(NOT passed)
  string(APPEND failures "  a tree whose includes all point down was refused\n")
endif()

# Each planted include points one layer or more up.
foreach(upward
    "common/ui/logform.cpp|mesgo/mesgo.h"
    "common/model/x.h|oplex/oplex.h"
    "oplex/oplex.cpp|penvo/penaltyrecords.h"
    "kasor/printdial.cpp|printout/journalbooks.h"
    "kasor/journalfile.cpp|kasor/ui/fdennik.h"
    "printout/cashvoucher.cpp|kasor/ui/vydajprijemprint.h"
    "vortel/vortelexports.cpp|vortel/ui/bankingwindow.h"
    "penvo/calculatepenale.cpp|printout/printframe.h"
    "ypx/model/load.cpp|ypx/owners/platby.h"
    "ypx/prescriptions/totals.cpp|ypx/prescriptions/windows/predpisform.h"
    "ypx/billing/wizard.cpp|ypx/shell/mainform.h")
  string(REPLACE "|" ";" parts "${upward}")
  list(GET parts 0 source)
  check_tree(up "${upward}" passed)
  if(passed)
    string(REPLACE "|" " includes " shown "${upward}")
    string(APPEND failures "  not caught: ${shown}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The layout check is wrong:\n${failures}")
endif()
message(STATUS "The layout check catches every planted upward include.")
