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
