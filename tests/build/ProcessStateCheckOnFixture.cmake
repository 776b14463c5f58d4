# Runs the check of the process's state on the process library with a library that compiled a
# copy of the stop request into itself (DS_COPY, the fixture), and passes when the check does
# what it should: with the copy it fails, naming the copy; with the process library alone it
# passes.
#   cmake -DDS_LIBRARY=<libkProcess> -DDS_COPY=<the fixture> -DDS_NM=<nm> -DDS_WORK_DIR=<folder>
#         -P ProcessStateCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DS_WORK_DIR})
file(MAKE_DIRECTORY ${DS_WORK_DIR})
get_filename_component(library ${DS_LIBRARY} NAME)
get_filename_component(copy ${DS_COPY} NAME)

file(WRITE ${DS_WORK_DIR}/with-copy.txt "${DS_LIBRARY}\n${DS_COPY}\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_FILES=${DS_WORK_DIR}/with-copy.txt -DDS_NM=${DS_NM}
          -P ${CMAKE_CURRENT_LIST_DIR}/ProcessStateCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a second copy of the process's state")
endif()
if(NOT output MATCHES "defined more than once, in \\(2\\):[\n ]+${library} \\([^\n]*[\n ]+${copy} \\(platform::CStopRequest::")
  message(FATAL_ERROR "The check did not name both copies")
endif()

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
