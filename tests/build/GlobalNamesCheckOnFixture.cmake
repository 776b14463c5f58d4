# Runs the check of global class names on a copy of the small tree of fixtures/globalnames with
# one violation (DS_VIOLATION, or none) and passes when the check does what it should: with a
# violation it fails, reporting that one only, which matches DS_EXPECT; without one it passes and
# names the exception its table accepts.
#   clash   a class of one target is defined again in the other
#   twice   a class is defined in two files of one target
#   mended  the accepted exception no longer happens
#   cmake -DDS_VIOLATION=<rule> -DDS_EXPECT=<regex> -DDS_WORK_DIR=<folder>
#         -DDS_TARGET_SOURCES_CMAKE=<cmake/TargetSources.cmake> -DDS_SCANNER=<program>
#         -P GlobalNamesCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixtures/globalnames)
set(tree ${DS_WORK_DIR}/tree)
file(REMOVE_RECURSE ${DS_WORK_DIR})
file(COPY ${fixture}/ DESTINATION ${tree})
if(DS_VIOLATION STREQUAL "clash")
  file(WRITE ${tree}/right/Clash.h "#pragma once\n\nclass CShared\n{\n};\n")
elseif(DS_VIOLATION STREQUAL "twice")
  file(WRITE ${tree}/right/Clash.h "#pragma once\n\nstruct CTwice {\n};\n")
  file(WRITE ${tree}/right/Twice.h "#pragma once\n\nstruct CTwice {\n};\n")
elseif(DS_VIOLATION STREQUAL "mended")
  file(REMOVE ${tree}/right/CAccepted.h)
elseif(DS_VIOLATION)
  message(FATAL_ERROR "No such violation: ${DS_VIOLATION}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${DS_WORK_DIR}/build -DDS_TARGET_SOURCES_CMAKE=${DS_TARGET_SOURCES_CMAKE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fixture's configuration failed:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_GLOBAL_NAMES_TABLE=${tree}/GlobalNames.cmake
          -DDS_TARGET_SOURCES=${DS_WORK_DIR}/build/TargetSources.txt -DDS_SCANNER=${DS_SCANNER}
          -DDS_SOURCE_DIR=${tree} -P ${CMAKE_CURRENT_LIST_DIR}/GlobalNamesCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
include(${CMAKE_CURRENT_LIST_DIR}/FixtureVerdict.cmake)
ds_fixture_verdict("${result}" "${output}" "Global class names defined twice")
