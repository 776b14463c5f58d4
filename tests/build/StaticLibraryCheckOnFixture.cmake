# Runs the check of static libraries on the small tree of fixtures/statics with one violation
# (DS_VIOLATION, or none) and passes when the check does what it should: with the bare library it
# fails naming that one alone, which matches DS_EXPECT; without it it passes.
#   cmake -DDS_VIOLATION=<bare or empty> -DDS_EXPECT=<regex> -DDS_WORK_DIR=<folder>
#         -DDS_SUITE_CMAKE=<cmake/DeskSuite.cmake> -P StaticLibraryCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DS_WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixtures/statics -B ${DS_WORK_DIR}
          -DDS_VIOLATION=${DS_VIOLATION} -DDS_SUITE_CMAKE=${DS_SUITE_CMAKE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fixture's configuration failed:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_STATIC_LIBRARIES_FILE=${DS_WORK_DIR}/StaticLibraries.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/StaticLibraryCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(DS_VIOLATION)
  if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with the violation \"${DS_VIOLATION}\"")
  endif()
  if(NOT output MATCHES "without ds_add_static_library \\(1\\):\n+ *${DS_EXPECT}")
    message(FATAL_ERROR "The check did not report exactly the one violation expected: ${DS_EXPECT}")
  endif()
elseif(NOT result EQUAL 0 OR NOT output MATCHES "${DS_EXPECT}")
  message(FATAL_ERROR "The check did not pass the fixture")
endif()
file(REMOVE_RECURSE ${DS_WORK_DIR})
