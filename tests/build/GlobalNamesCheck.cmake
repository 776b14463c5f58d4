# Checks that every class name of the global namespace has one definition: fails on a class or
# struct that two files define outside every named namespace, naming the targets that list the
# files (or "-" for a file no target lists), and on an exception of the table
# (DS_GLOBAL_NAME_EXCEPTIONS) that no longer happens.
#   cmake -DDS_GLOBAL_NAMES_TABLE=<table> -DDS_TARGET_SOURCES=<list> -DDS_SCANNER=<program>
#         [-DDS_SOURCE_DIR=<top of the tree>] -P GlobalNamesCheck.cmake
# The list is the one cmake/TargetSources.cmake writes; the scanner is ds_global_class_names.
# Files are named relative to DS_SOURCE_DIR when it is given.
cmake_minimum_required(VERSION 3.25)
foreach(input DS_GLOBAL_NAMES_TABLE DS_TARGET_SOURCES DS_SCANNER)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "${input} (\"${${input}}\") is not a file")
  endif()
endforeach()
include(${DS_GLOBAL_NAMES_TABLE})

execute_process(COMMAND ${DS_SCANNER} ${DS_TARGET_SOURCES}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The scanner failed (${result}):\n${errors}")
endif()

# Each definition as "<name>\t<target>\t<file>"; the targets and files of each name.
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" definitions "${output}")
set(names "")
set(count 0)
foreach(definition IN LISTS definitions)
  if(NOT definition MATCHES "^([^\t]+)\t([^\t]+)\t(.+)$")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(target ${CMAKE_MATCH_2})
  set(file ${CMAKE_MATCH_3})
  math(EXPR count "${count} + 1")
  list(APPEND names ${name})
  list(APPEND files_${name} "${file}")
  list(APPEND where_${name} "${target} (${file})")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)

set(problems "")
set(problem_count 0)
set(accepted "")
set(hit_exceptions "")
foreach(name IN LISTS names)
  set(files ${files_${name}})
  list(REMOVE_DUPLICATES files)
  list(LENGTH files file_count)
  if(file_count LESS 2)
    continue()
  endif()
  # One entry per file: a file that several targets list names them all.
  set(seen "")
  foreach(entry IN LISTS where_${name})
    if(DS_SOURCE_DIR)
      string(REPLACE "${DS_SOURCE_DIR}/" "" entry "${entry}")
    endif()
    list(APPEND seen "${entry}")
  endforeach()
  list(REMOVE_DUPLICATES seen)
  list(JOIN seen ", " places)
  if(name IN_LIST DS_GLOBAL_NAME_EXCEPTIONS)
    string(APPEND accepted "\n  ${name}: ${places}")
    list(APPEND hit_exceptions ${name})
  else()
    string(APPEND problems "\n  ${name}: ${places}")
    math(EXPR problem_count "${problem_count} + 1")
  endif()
endforeach()
foreach(exception IN LISTS DS_GLOBAL_NAME_EXCEPTIONS)
  if(NOT exception IN_LIST hit_exceptions)
    string(APPEND problems
      "\n  mended: ${exception} (defined once now; take it off DS_GLOBAL_NAME_EXCEPTIONS in ${DS_GLOBAL_NAMES_TABLE})")
    math(EXPR problem_count "${problem_count} + 1")
  endif()
endforeach()

if(accepted)
  message(STATUS "Known exceptions, accepted for now:${accepted}")
endif()
if(problem_count GREATER 0)
  message(FATAL_ERROR "Global class names defined twice (${problem_count}):${problems}\n"
                      "Put each class in its namespace (or an anonymous one), or rename it.")
endif()
list(LENGTH names name_count)
message(STATUS "Every global class name is defined once (${name_count} names, ${count} definitions)")
