# Fails when a file includes a folder that lies above its own (run as a test:
# cmake -DSOURCE_DIR=<top> -P CheckLayout.cmake).
#
# The folders form layers, bottom first. A file may include from its own
# layer and from the layers below it, never from a layer above. A folder
# belongs to the layer of the longest folder named below that contains it,
# so `kasor/ui/` is not `kasor/` and `ypx/prescriptions/windows/` is not
# `ypx/prescriptions/`. Tests, fixtures, benchmarks, fuzz harnesses and the
# programs that draw the docs' pictures stand outside the order and may
# include anything.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Every layer a list of its own: a list element cannot hold a list.
set(layer_common common)
# The libraries, in the order they include each other.
set(layer_base_libraries mesgo oplex folo hydrel)
set(layer_domain_libraries ravel penvo kasor)
set(layer_printouts printout)
set(layer_service_libraries vortel grumo zepla)
set(layer_library_windows penvo/ui kasor/ui vortel/ui)
# The program, from its computations to its main window.
set(layer_computations ypx/calc)
set(layer_prescription_logic ypx/prescriptions)
set(layer_model ypx/model)
set(layer_window_services ypx/app ypx/update)
set(layer_windows ypx/owners ypx/prescriptions/windows ypx/meters ypx/setup ypx/billing ypx/print)
set(layer_shell ypx/shell)
set(layer_program ypx)
set(layers common base_libraries domain_libraries printouts service_libraries library_windows
           computations prescription_logic model window_services windows shell program)

set(folders "")
set(level 0)
foreach(layer ${layers})
  foreach(folder ${layer_${layer}})
    list(APPEND folders ${folder})
    set(level_of_${folder} ${level})
    set(layer_of_${folder} ${layer})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

# The folder named above that holds `path` (a file's path or an include),
# longest first; empty when none does.
function(owning_folder path result)
  set(best "")
  string(LENGTH "" best_length)
  foreach(folder ${folders})
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best ${folder})
      set(best_length ${length})
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

set(violations "")
set(checked 0)
foreach(top common mesgo oplex folo hydrel ravel penvo kasor printout vortel grumo zepla ypx)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
  foreach(source ${sources})
    if(source MATCHES "/tests/|/screenshot/")
      continue()
    endif()
    owning_folder("${source}" folder)
    if(NOT folder)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      owning_folder("${included}" target)
      if(target AND level_of_${target} GREATER level_of_${folder})
        string(APPEND violations
               "  ${source} (${layer_of_${folder}}) includes ${included} (${layer_of_${target}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up (a folder below includes one above it):\n${violations}")
endif()
if(checked EQUAL 0)
  message(FATAL_ERROR "No source file was checked under ${SOURCE_DIR}")
endif()
message(STATUS "Every include points down (${checked} files).")
