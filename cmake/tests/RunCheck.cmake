# What the checks of the checks share: runs the check script CHECK on the
# tree `tree` (as its SOURCE_DIR) and sets `result` true when it passed.
function(run_check_on_tree tree result)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(code EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Writes the caller's `clean_lines` to `file` below a fresh tree `name` in
# WORK_DIR, with `planted` as one more line when it is not empty ("@" stands
# for ";" in both), and `leftover` to `build_file`, a file of a build folder,
# whose generated code is no source of the tree; runs the check on the tree
# and sets `result` true when it passed.
function(check_planted_tree name file planted build_file leftover result)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  set(text "")
  foreach(line ${clean_lines} ${planted})
    string(REPLACE "@" ";" line "${line}")
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE ${tree}/${file} "${text}")
  file(WRITE ${tree}/${build_file} "${leftover}\n")
  run_check_on_tree(${tree} passed)
  set(${result} ${passed} PARENT_SCOPE)
endfunction()

# Plants each case ("file|line", "@" standing for ";") in turn through the
# caller's check_tree and appends to the variable named `out` a line for
# each one the check let pass.
function(append_uncaught out)
  set(text "${${out}}")
  foreach(case IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 planted)
    check_tree(planted "${file}" "${planted}" passed)
    if(passed)
      string(REPLACE "@" ";" planted "${planted}")
      string(APPEND text "  not caught in ${file}: ${planted}\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
