# Runs the tier check on the small tree of fixtures/tiers with one violation (DS_VIOLATION, or
# none) and passes when the check does what it should: with a violation it fails, reporting that
# one violation only, which matches DS_EXPECT; without one it passes and names the exception its
# table accepts.
#   cmake -DDS_VIOLATION=<rule> -DDS_EXPECT=<regex> -DDS_WORK_DIR=<folder>
#         -DDS_LINK_GRAPH_CMAKE=<cmake/LinkGraph.cmake> -P TierCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixtures/tiers)
file(REMOVE_RECURSE ${DS_WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${DS_WORK_DIR} -DDS_VIOLATION=${DS_VIOLATION}
          -DDS_LINK_GRAPH_CMAKE=${DS_LINK_GRAPH_CMAKE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fixture's configuration failed:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_TIERS_TABLE=${fixture}/Tiers.cmake -DDS_LINK_GRAPH=${DS_WORK_DIR}/LinkGraph.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/TierCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
include(${CMAKE_CURRENT_LIST_DIR}/FixtureVerdict.cmake)
ds_fixture_verdict("${result}" "${output}" "Tier violations")
