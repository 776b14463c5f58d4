# Runs the check of the process's state on the process library with libraries that compiled a
# copy of part of it into themselves (the fixtures): DS_COPY a copy of the stop request,
# DS_BROKER_COPY a copy of the broker settings and the request numbering. Passes when the check
# does what it should: with either copy it fails, naming the copy and what it holds; with the
# process library alone it passes.
#   cmake -DDS_LIBRARY=<libkProcess> -DDS_COPY=<fixture> -DDS_BROKER_COPY=<fixture> -DDS_NM=<nm>
#         -DDS_WORK_DIR=<folder> -P ProcessStateCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DS_WORK_DIR})
file(MAKE_DIRECTORY ${DS_WORK_DIR})
get_filename_component(library ${DS_LIBRARY} NAME)
foreach(pair IN ITEMS "${DS_COPY}|platform::CStopRequest::" "${DS_BROKER_COPY}|CMiddlewareSettings::")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 copyFile)
  list(GET pair 1 held)
  get_filename_component(copy ${copyFile} NAME)
  file(WRITE ${DS_WORK_DIR}/with-copy.txt "${DS_LIBRARY}\n${copyFile}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DDS_FILES=${DS_WORK_DIR}/with-copy.txt -DDS_NM=${DS_NM}
            -P ${CMAKE_CURRENT_LIST_DIR}/ProcessStateCheck.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a second copy of the process's state in ${copy}")
  endif()
  if(NOT output MATCHES "defined more than once, in \\(2\\):[\n ]+${library} \\([^\n]*[\n ]+${copy} \\([^\n]*${held}")
    message(FATAL_ERROR "The check did not name both copies (${copy} with ${held})")
  endif()
endforeach()

file(WRITE ${DS_WORK_DIR}/alone.txt "${DS_LIBRARY}\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_FILES=${DS_WORK_DIR}/alone.txt -DDS_NM=${DS_NM}
          -P ${CMAKE_CURRENT_LIST_DIR}/ProcessStateCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0 OR NOT output MATCHES "defined once, in ${library}")
  message(FATAL_ERROR "The check did not pass the process library alone")
endif()
file(REMOVE_RECURSE ${DS_WORK_DIR})
