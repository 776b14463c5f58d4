# Fails when product code outside the door (platform/sys) reaches outside files itself: calls
# stat, lstat, fstat (and their *at and x forms), tests a mode with S_IS*, opens a file or a folder
# with the system's open, openat, fopen or opendir, or renames with rename, renameat, QFile::rename
# or a rename method (QDir, QFile). Everything outside the door goes through platform/sys
# (CFolder, PlainFile, FileStatus, MoveFile, CSafeSaveFile, RenamePath), which opens a folder step
# by step by descriptor and uses what it checked.
# The folders that look inside (tests/, bench/, fuzz/) and the stand-in instrument (tools/) are
# not product code; comments and texts in quotes are not read. The calls listed in the exceptions
# file (DS_EXCEPTIONS: a list DS_DOOR_EXCEPTIONS of "<file>|<why>") reach no outside file and are
# accepted; the check fails when one of them no longer happens, so that it leaves the list.
#   cmake -DDS_SOURCE_DIR=<tree> [-DDS_EXCEPTIONS=<file>] -P DoorCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceScan.cmake)
if(NOT DS_SOURCE_DIR)
  message(FATAL_ERROR "DS_SOURCE_DIR (the tree to check) is not set")
endif()
set(DS_DOOR_EXCEPTIONS "")
if(DS_EXCEPTIONS)
  include(${DS_EXCEPTIONS})
endif()
set(accepted "")
foreach(exception IN LISTS DS_DOOR_EXCEPTIONS)
  string(REGEX REPLACE "\\|.*" "" file "${exception}")
  list(APPEND accepted "${file}")
endforeach()

ds_product_sources(sources "tests|bench|fuzz|tools" "^platform/sys/")

# The calls, each after a character that cannot end a name or a member access.
set(before "(^|[^A-Za-z0-9_.>:])")
set(calls
  "${before}(::)?(l|f)?stat(at|x|64)?[ \t]*\\("
  "(^|[^A-Za-z0-9_])S_IS(REG|DIR|LNK|FIFO|CHR|BLK|SOCK)[ \t]*\\("
  "(^|[^A-Za-z0-9_])::open(at|at2)?[ \t]*\\("
  "${before}(::)?(std::)?f?open(dir)?[ \t]*\\("
  "${before}(::)?(std::)?rename(at|at2)?[ \t]*\\("
  "QFile::rename[ \t]*\\("
  "(\\.|->)[ \t]*rename[ \t]*\\(")
# "open(" alone is any class's method (QFile::open); only the system's forms count.
set(ignored "^(::|[ \t]*)?open[ \t]*\\(")

set(violations "")
set(seen_accepted "")
foreach(source IN LISTS sources)
  # Only a file with a line that may hold a call is read line by line.
  file(STRINGS ${DS_SOURCE_DIR}/${source} candidates
    REGEX "(^|[^A-Za-z0-9_.>:])(::)?(l|f)?stat(at|x|64)?[ \t]*\\(|S_IS[A-Z]+[ \t]*\\(|::open|opendir|fopen|rename[ \t]*\\(")
  if(NOT candidates)
    continue()
  endif()
  file(STRINGS ${DS_SOURCE_DIR}/${source} all)
  set(number 0)
  set(in_block FALSE)
  foreach(line IN LISTS all)
    math(EXPR number "${number} + 1")
    # The line without its comments (a block comment may span lines) and without quoted texts.
    ds_code_of_line("${line}" in_block code)
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${code}")
    foreach(call IN LISTS calls)
      string(REGEX MATCH "${call}" found "${code}")
      if(found)
        string(REGEX REPLACE "^[^A-Za-z_:.>-]" "" found "${found}")
        if(call MATCHES "f\\?open" AND found MATCHES "${ignored}")
          continue()
        endif()
        if(source IN_LIST accepted)
          list(APPEND seen_accepted "${source}")
        else()
          string(STRIP "${code}" code)
          string(APPEND violations "\n  ${source}:${number}: ${code}")
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

set(failures "")
if(violations)
  string(APPEND failures "Outside files reached around the door (use platform/sys: CFolder, PlainFile, FileStatus, MoveFile, CSafeSaveFile, RenamePath):${violations}\n")
endif()
foreach(file IN LISTS accepted)
  if(NOT file IN_LIST seen_accepted)
    string(APPEND failures "An accepted exception no longer happens: ${file} (remove it from the exceptions)\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH sources count)
message(STATUS "${count} product sources reach outside files through the door")
