# Fails when a static library of the configured tree was made without ds_add_static_library
# (cmake/DeskSuite.cmake), naming each such library and its folder.
#   cmake -DDS_STATIC_LIBRARIES_FILE=<build>/StaticLibraries.cmake -P StaticLibraryCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${DS_STATIC_LIBRARIES_FILE}")
  message(FATAL_ERROR "No list of static libraries at ${DS_STATIC_LIBRARIES_FILE}")
endif()
include(${DS_STATIC_LIBRARIES_FILE})
if(NOT DS_STATIC_LIBRARIES)
  message(FATAL_ERROR "The list ${DS_STATIC_LIBRARIES_FILE} holds no static library")
endif()
if(DS_STATIC_LIBRARIES_BARE)
  list(LENGTH DS_STATIC_LIBRARIES_BARE count)
  list(JOIN DS_STATIC_LIBRARIES_BARE "\n  " bare)
  message(FATAL_ERROR "Static libraries made without ds_add_static_library (${count}):\n  ${bare}")
endif()
list(LENGTH DS_STATIC_LIBRARIES count)
message(STATUS "All ${count} static libraries are made by ds_add_static_library")
