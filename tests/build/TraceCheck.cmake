# Fails when a product source traces a method's begin and end by hand, hands a text to a trace
# without its printable form, or makes a tracer by hand.
# The house trace is the scoped method trace (platform/klog/CMethodTrace.h): it writes the entry
# line and, on every way out, the end line ("<name> ends"), with the result (Result) or only once
# the method succeeded (EndOnSuccess and Succeeded). A hand pair is a call of TraceMethodBegin,
# TraceMethodEnd or TraceMethodEndWithBool, or an end line written by hand at any level
# (ApiDebug("... ends"), Debug("... ends, result %s"), ...).
# A text reaches a trace call (ApiDebug, Debug, Info, Warn, Error, Fatal) through
# CKTracer::Printable, never as Qt's 8-bit forms of a string (qPrintable, qUtf8Printable, toUtf8,
# toLocal8Bit, toLatin1), which let a file or user name with a line break forge trace lines.
# A source file traces through its file's category (KLOG_FILE_CATEGORY, platform/klog/KFileTrace.h)
# or its class's (CKTracerSupport); a tracer made by hand is a CKTracer made from a category named
# in place (CKTracer("..."), CKTracer tracer("...")) or one fetched with CKLog::GetCategory.
# The log layer that defines them (platform/klog/) and the folders that look inside (tests/, bench/,
# fuzz/) are not product sources; comments (line and block, a call commented out among them) are
# not read.
#   cmake -DDS_SOURCE_DIR=<tree> -P TraceCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceScan.cmake)
if(NOT DS_SOURCE_DIR)
  message(FATAL_ERROR "DS_SOURCE_DIR (the tree to check) is not set")
endif()

ds_product_sources(sources "tests|bench|fuzz" "^platform/klog/")

# The trace levels of CKTracer.
set(levels "ApiDebug|Debug|Info|Warn|Error|Fatal")

set(violations "")
set(raw_texts "")
set(hand_tracers "")
foreach(source IN LISTS sources)
  # Trace calls up to the end of their statement, with the 8-bit form of a string among the
  # arguments. Brackets are neutralised first, so that the list of calls splits where it should.
  file(READ ${DS_SOURCE_DIR}/${source} content)
  if(content MATCHES "Printable\\(|\\.to(Utf8|Local8Bit|Latin1)\\(")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" content "${content}")
    string(REGEX REPLACE "//[^\n]*" "" content "${content}")
    string(REPLACE "[" "<" content "${content}")
    string(REPLACE "]" ">" content "${content}")
    string(REGEX MATCHALL "(\\.|->)[ \t\n]*(${levels})[ \t\n]*\\([^;]*" calls "${content}")
    foreach(call IN LISTS calls)
      if(call MATCHES "(^|[^:A-Za-z_])q(Utf8)?Printable[ \t]*\\(|\\.to(Utf8|Local8Bit|Latin1)[ \t]*\\(")
        string(REGEX REPLACE "[ \t\n]+" " " call "${call}")
        string(SUBSTRING "${call}" 0 140 call)
        string(APPEND raw_texts "\n  ${source}: ${call}")
      endif()
    endforeach()
  endif()

  file(STRINGS ${DS_SOURCE_DIR}/${source} lines REGEX "TraceMethod|( ends[,\"])|CKTracer|GetCategory")
  if(NOT lines)
    continue()
  endif()
  # Line numbers: read the file once more, line by line, without its comments; a block comment
  # may span lines.
  file(STRINGS ${DS_SOURCE_DIR}/${source} all)
  set(number 0)
  set(in_block FALSE)
  foreach(line IN LISTS all)
    math(EXPR number "${number} + 1")
    ds_code_of_line("${line}" in_block code)
    if(code MATCHES "TraceMethod(Begin|End|EndWithBool)[ \t]*\\(")
      string(STRIP "${code}" code)
      string(APPEND violations "\n  ${source}:${number}: ${code}")
    elseif(code MATCHES "(${levels})[ \t]*\\([ \t]*\"[^\"]* ends[,\"]")
      string(STRIP "${code}" code)
      string(APPEND violations "\n  ${source}:${number}: ${code}")
    endif()
    if(code MATCHES "CKTracer([ \t]+[A-Za-z_][A-Za-z_0-9]*)?[ \t]*[({][ \t]*\"|CKLog::GetCategory[ \t]*\\(")
      string(STRIP "${code}" code)
      string(APPEND hand_tracers "\n  ${source}:${number}: ${code}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
set(failures "")
if(violations)
  string(APPEND failures "Method traces paired by hand (use CMethodTrace, platform/klog/CMethodTrace.h):${violations}\n")
endif()
if(raw_texts)
  string(APPEND failures "Texts traced without their printable form (use CKTracer::Printable):${raw_texts}\n")
endif()
if(hand_tracers)
  string(APPEND failures "Tracers made by hand (use KLOG_FILE_CATEGORY, platform/klog/KFileTrace.h):${hand_tracers}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${count} product sources, no method trace paired by hand, every traced text printable, no tracer made by hand")
