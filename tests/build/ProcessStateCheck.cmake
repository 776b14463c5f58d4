# Fails when the state of the process itself (the classes of platform/process: the stop request
# and the stop signals, the broker settings the user gives the whole console and the numbering of
# requests) is defined in more than one of the programs and libraries listed, or in none, naming
# each that defines it. The console, its plug-ins and the service share one copy, in libkProcess:
# a second copy is a stop request or a signal handler that the others never see, or a read
# time-out that the console's option never reaches.
# Reads what each file defines with nm; a listed file that is missing fails the check as well.
#   cmake -DDS_FILES=<list file, one path a line> -DDS_NM=<nm> -P ProcessStateCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${DS_FILES}")
  message(FATAL_ERROR "No list of programs and libraries at \"${DS_FILES}\"")
endif()
if(NOT DS_NM)
  message(FATAL_ERROR "DS_NM (the nm program) is not set")
endif()
# The symbols of the state: the classes' own functions, which come with their data wherever a
# copy of their sources is compiled in (a constant of a class, which any user may define, is not).
set(pattern "platform::CStop(Request|Signals)::|(platform::CRequestIds|CMiddlewareSettings)::[A-Za-z]+\\(")

file(STRINGS ${DS_FILES} files)
list(REMOVE_DUPLICATES files)
set(defining "")
set(missing "")
set(checked 0)
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}")
    string(APPEND missing "\n  ${file}")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  execute_process(
    COMMAND ${DS_NM} -C --defined-only ${file}
    COMMAND grep -E "${pattern}"
    RESULTS_VARIABLE results OUTPUT_VARIABLE found ERROR_VARIABLE error)
  list(GET results 0 nm_result)
  if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${file}: ${error}")
  endif()
  if(found)
    get_filename_component(name ${file} NAME)
    # "<address> <kind> <name>" lines: the first names tell.
    string(REGEX REPLACE "(^|\n)[0-9a-f]+ [a-zA-Z] " "\\1" found "${found}")
    string(REGEX REPLACE "\n$" "" found "${found}")
    string(REPLACE ";" "," found "${found}")
    string(REPLACE "\n" ";" found "${found}")
    list(SUBLIST found 0 2 first)
    list(JOIN first ", " first)
    list(APPEND defining "${name} (${first}, ...)")
  endif()
endforeach()

if(missing)
  message(FATAL_ERROR "Programs and libraries not built (build them first):${missing}")
endif()
list(LENGTH defining count)
list(JOIN defining "\n  " listed)
if(count EQUAL 0)
  message(FATAL_ERROR "No program or library defines the process's state (the stop request); ${checked} checked")
endif()
if(count GREATER 1)
  message(FATAL_ERROR "The process's state is defined more than once, in (${count}):\n  ${listed}\n"
                      "Link kProcess (platform/process) instead of compiling its sources in.")
endif()
message(STATUS "The process's state is defined once, in ${listed}; ${checked} programs and libraries checked")
