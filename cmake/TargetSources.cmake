# The source files of every target of the configured tree, written at the end of each
# configuration for the check of global class names (tests/build/GlobalNamesCheck.cmake):
#   ds_write_target_sources_at_end(<file>)
# The file holds one "<target>\t<file>" per line: the C++ sources and headers a target lists that
# lie in the source tree (generated files are left out), each source's header of the same name
# beside it when the target does not list it, and each file once per target. The other C++ files
# of the tree (headers no target lists, the folders of targets not configured) follow as
# "-\t<file>", so that a class they define is seen all the same. Build folders (this one, whose
# cache is only written after the first configuration, and every other with a CMakeCache.txt or
# a CMakeFiles folder) and the fixtures of tests/build are left out.
include(${CMAKE_CURRENT_LIST_DIR}/LinkGraph.cmake)

function(ds_write_target_sources file)
  ds_graph_built_targets(built)
  set(text "")
  foreach(target IN LISTS built)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(h|hpp|hh|cpp|cc|cxx)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" NORMALIZE in_tree)
      if(NOT in_tree OR NOT EXISTS "${source}")
        continue()
      endif()
      list(APPEND files "${source}")
      if(source MATCHES "^(.*)\\.(cpp|cc|cxx)$")
        foreach(header_ext h hpp hh)
          if(EXISTS "${CMAKE_MATCH_1}.${header_ext}")
            list(APPEND files "${CMAKE_MATCH_1}.${header_ext}")
          endif()
        endforeach()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    foreach(source IN LISTS files)
      string(APPEND text "${target}\t${source}\n")
      string(MAKE_C_IDENTIFIER "${source}" id)
      set(listed_${id} TRUE)
    endforeach()
  endforeach()
  set(fixtures ${CMAKE_SOURCE_DIR}/tests/build/fixtures)
  file(GLOB tops LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*)
  foreach(top IN LISTS tops)
    set(top_dir ${CMAKE_SOURCE_DIR}/${top})
    cmake_path(COMPARE "${top_dir}" EQUAL "${CMAKE_BINARY_DIR}" is_this_build)
    if(NOT IS_DIRECTORY ${top_dir} OR top MATCHES "^\\." OR is_this_build
       OR EXISTS ${top_dir}/CMakeCache.txt OR EXISTS ${top_dir}/CMakeFiles)
      continue()
    endif()
    file(GLOB_RECURSE others LIST_DIRECTORIES false
      ${CMAKE_SOURCE_DIR}/${top}/*.h ${CMAKE_SOURCE_DIR}/${top}/*.hpp ${CMAKE_SOURCE_DIR}/${top}/*.hh
      ${CMAKE_SOURCE_DIR}/${top}/*.cpp ${CMAKE_SOURCE_DIR}/${top}/*.cc ${CMAKE_SOURCE_DIR}/${top}/*.cxx)
    list(SORT others)
    foreach(source IN LISTS others)
      string(MAKE_C_IDENTIFIER "${source}" id)
      cmake_path(IS_PREFIX fixtures "${source}" in_fixtures)
      if(NOT listed_${id} AND NOT in_fixtures)
        string(APPEND text "-\t${source}\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()

# Writes the list once every folder has added its targets and sources.
function(ds_write_target_sources_at_end file)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL ds_write_target_sources [[${file}]])")
endfunction()
