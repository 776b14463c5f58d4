# Runs the door check on the small tree of fixtures/door and passes when the check does what it
# should: it fails, reporting each line of the table of spellings (services/Spellings.cpp: every
# line of a function's body is one call on an outside name, the system's or Qt's), the lstat with
# its S_ISLNK of editor/Reads.cpp and the renames of services/Moves.cpp, and the one exception that
# names a line no longer there; it reports nothing of the door itself, a test, comments, quoted
# texts, path arithmetic, calls on descriptors, methods of the same names in other classes and
# the line the exceptions accept.
#   cmake -P DoorCheckOnFixture.cmake
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixtures/door)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DDS_SOURCE_DIR=${fixture} -DDS_EXCEPTIONS=${fixture}/Exceptions.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/DoorCheck.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "The door check passed a tree with calls around the door")
endif()

# The lines the check must report, as "<file>:<line>".
set(expected "editor/Reads.cpp:6" "services/Moves.cpp:6" "services/Moves.cpp:11")
file(STRINGS ${fixture}/services/Spellings.cpp table)
set(number 0)
set(in_body FALSE)
foreach(line IN LISTS table)
  math(EXPR number "${number} + 1")
  if(line STREQUAL "{")
    set(in_body TRUE)
  elseif(line STREQUAL "}")
    set(in_body FALSE)
  elseif(in_body)
    list(APPEND expected "services/Spellings.cpp:${number}")
  endif()
endforeach()

set(problems "")
string(REGEX MATCHALL "\n +[^ \n:]+:[0-9]+:" reported "${output}")
list(TRANSFORM reported REPLACE "^\n +(.*):$" "\\1")
foreach(place IN LISTS expected)
  if(NOT place IN_LIST reported)
    string(APPEND problems "\n  not reported: ${place}")
  endif()
endforeach()
foreach(place IN LISTS reported)
  if(NOT place IN_LIST expected)
    string(APPEND problems "\n  reported, though no outside name is used: ${place}")
  endif()
endforeach()
# The check's message wraps its lines.
string(REGEX REPLACE "[ \t\n]+" " " flat "${output}")
string(REGEX MATCHALL "no longer happens: [^ ]+" stale "${flat}")
if(NOT stale STREQUAL "no longer happens: widgets/Accepted.cpp:"
   OR NOT flat MATCHES "no longer happens: widgets/Accepted.cpp: return ::open\\(\"/dev/zero\", O_RDWR\\);")
  string(APPEND problems "\n  the exception whose line is gone is not reported alone: ${stale}")
endif()
if(problems)
  message(FATAL_ERROR "The door check's verdict on the fixture is wrong:${problems}")
endif()
list(LENGTH expected count)
message(STATUS "The door check reports all ${count} calls of the fixture and its stale exception")
