# Fails when a file includes a folder that lies above its own (run as a test:
# cmake -DSOURCE_DIR=<top> -P CheckLayout.cmake).
#
# From the bottom: common; the family and own libraries; the model and the
# computations; the windows' services (ypx/app); the windows; the shell.
# Tests, fixtures, benchmarks and fuzz harnesses stand outside the order and
# may include anything.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(window_folders ypx/owners ypx/prescriptions ypx/meters ypx/setup ypx/billing ypx/print)
# folder -> the include prefixes it must not use
set(rules
  "common|ypx/;penvo/;hydrel/;folo/;printout/;kasor/;vortel/;grumo/;zepla/;ravel/"
  "ypx/model|ypx/app/;ypx/shell/;ypx/owners/;ypx/prescriptions/;ypx/meters/;ypx/setup/;ypx/billing/;ypx/print/"
  "ypx/calc|ypx/app/;ypx/shell/;ypx/owners/;ypx/prescriptions/;ypx/meters/;ypx/setup/;ypx/billing/;ypx/print/"
  "ypx/app|ypx/shell/;ypx/owners/;ypx/prescriptions/;ypx/meters/;ypx/setup/;ypx/billing/;ypx/print/")
foreach(folder ${window_folders} penvo hydrel folo printout kasor vortel grumo zepla ravel oplex mesgo)
  list(APPEND rules "${folder}|ypx/shell/")
endforeach()

set(violations "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(REMOVE_AT parts 0)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    if(source MATCHES "/tests/")
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      foreach(forbidden ${parts})
        string(FIND "${included}" "${forbidden}" at)
        if(at EQUAL 0)
          string(APPEND violations "  ${source} includes ${included}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up (a folder below includes one above it):\n${violations}")
endif()
message(STATUS "Every include points down.")
