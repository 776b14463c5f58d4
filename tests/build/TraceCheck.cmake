# Fails when a product source traces a method's begin and end by hand. The house trace is the
# scoped method trace (platform/klog/CMethodTrace.h): it writes the entry line and, on every way
# out, the end line ("<name> ends"), with the result (Result) or only once the method succeeded
# (EndOnSuccess and Succeeded). A hand pair is a call of TraceMethodBegin, TraceMethodEnd or
# TraceMethodEndWithBool, or an end line written by hand (ApiDebug("... ends")).
# The log layer that defines them (platform/klog/) and the folders that look inside (tests/, bench/,
# fuzz/) are not product sources; comments are not read.
#   cmake -DDS_SOURCE_DIR=<tree> -P TraceCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DS_SOURCE_DIR)
  message(FATAL_ERROR "DS_SOURCE_DIR (the tree to check) is not set")
endif()

file(GLOB tops RELATIVE ${DS_SOURCE_DIR} ${DS_SOURCE_DIR}/*)
set(sources "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${DS_SOURCE_DIR}/${top} OR top MATCHES "^(\\.|build)" OR top MATCHES "^(tests|bench|fuzz)$")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE ${DS_SOURCE_DIR}
    ${DS_SOURCE_DIR}/${top}/*.h ${DS_SOURCE_DIR}/${top}/*.cpp ${DS_SOURCE_DIR}/${top}/*.c)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "^platform/klog/")
list(SORT sources)

set(violations "")
foreach(source IN LISTS sources)
  file(STRINGS ${DS_SOURCE_DIR}/${source} lines REGEX "TraceMethod|ApiDebug")
  if(NOT lines)
    continue()
  endif()
  # Line numbers: read the file once more, line by line.
  file(STRINGS ${DS_SOURCE_DIR}/${source} all)
  set(number 0)
  foreach(line IN LISTS all)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "TraceMethod(Begin|End|EndWithBool)[ \t]*\\(")
      string(STRIP "${code}" code)
      string(APPEND violations "\n  ${source}:${number}: ${code}")
    elseif(code MATCHES "ApiDebug[ \t]*\\([ \t]*\"[^\"]* ends[,\"]")
      string(STRIP "${code}" code)
      string(APPEND violations "\n  ${source}:${number}: ${code}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(violations)
  message(FATAL_ERROR "Method traces paired by hand (use CMethodTrace, platform/klog/CMethodTrace.h):${violations}")
endif()
message(STATUS "${count} product sources, no method trace paired by hand")
