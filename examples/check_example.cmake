# Makes the example again into a folder of the build and compares it with
# the committed one: a window or a file format that changed shows here until
# the example is written again.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GENERATOR} ${WORK}/pod-hajom.ypx RESULT_VARIABLE made ERROR_VARIABLE log)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_example failed:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/pod-hajom.ypx ${EXAMPLE} RESULT_VARIABLE differs)
# The journal beside it.
string(REGEX REPLACE "\\.ypx$" ".acc" EXAMPLE_JOURNAL "${EXAMPLE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/pod-hajom.acc ${EXAMPLE_JOURNAL} RESULT_VARIABLE journalDiffers)
if(NOT differs EQUAL 0 OR NOT journalDiffers EQUAL 0)
  message(FATAL_ERROR "examples/pod-hajom.ypx or its journal pod-hajom.acc is not what the road makes now: "
                      "write it again with `build/bin/make_example examples/pod-hajom.ypx` and commit it")
endif()
