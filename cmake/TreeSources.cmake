# The C++ sources of a tree, for the checks that read the whole tree: every
# folder but the build folders (build, build-sanitize, build-fuzz …), where
# generated code is no source of ours, and the hidden ones such as git's.
function(ypx_tree_sources source_dir result)
  file(GLOB tops LIST_DIRECTORIES true RELATIVE ${source_dir} ${source_dir}/*)
  set(sources "")
  foreach(top ${tops})
    if(top MATCHES "^(build|\\.)" OR NOT IS_DIRECTORY ${source_dir}/${top})
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${source_dir}
         ${source_dir}/${top}/*.cpp ${source_dir}/${top}/*.h ${source_dir}/${top}/*.hpp
         ${source_dir}/${top}/*.cc ${source_dir}/${top}/*.cxx ${source_dir}/${top}/*.inc)
    list(APPEND sources ${found})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The sources of `all` but those whose path starts with one of `prefixes`
# or holds one of `parts` (a check's own folder, the tests).
function(ypx_leave_out_sources all prefixes parts result)
  set(kept "")
  foreach(source ${all})
    set(skip FALSE)
    foreach(prefix ${prefixes})
      string(FIND "${source}" "${prefix}" at)
      if(at EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    foreach(part ${parts})
      string(FIND "${source}" "${part}" at)
      if(NOT at EQUAL -1)
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${result} ${kept} PARENT_SCOPE)
endfunction()
