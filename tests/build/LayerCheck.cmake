# Fails when a lower layer includes a higher one. The layers, from the bottom:
#   platform  includes nothing of the suite but platform;
#   core      includes nothing but platform and core;
#   services  includes nothing but platform, core and services.
# An include names a library by its path from the repository root ("core/procevent/CProcEvent.h",
# "ZELGUIControls/..." for the widget library), so its first folder tells the layer it reaches.
#   cmake -DDS_SOURCE_DIR=<tree> -P LayerCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DS_SOURCE_DIR)
  message(FATAL_ERROR "DS_SOURCE_DIR (the tree to check) is not set")
endif()

set(DS_LAYERS platform core services)
set(DS_ALLOWED_platform platform)
set(DS_ALLOWED_core platform core)
set(DS_ALLOWED_services platform core services)

# Every top folder of the tree is a part of the suite; "ZELGUIControls" is the widget library.
file(GLOB tops RELATIVE ${DS_SOURCE_DIR} ${DS_SOURCE_DIR}/*)
set(parts ZELGUIControls)
foreach(top IN LISTS tops)
  if(IS_DIRECTORY ${DS_SOURCE_DIR}/${top} AND NOT top MATCHES "^(\\.|build)")
    list(APPEND parts ${top})
  endif()
endforeach()

set(violations "")
foreach(layer IN LISTS DS_LAYERS)
  file(GLOB_RECURSE files ${DS_SOURCE_DIR}/${layer}/*.h ${DS_SOURCE_DIR}/${layer}/*.hpp
       ${DS_SOURCE_DIR}/${layer}/*.c ${DS_SOURCE_DIR}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[\"<]([^\">]+)[\">]" _ "${line}")
      set(included ${CMAKE_MATCH_1})
      if(NOT included MATCHES "^([^/]+)/")
        continue()
      endif()
      set(first ${CMAKE_MATCH_1})
      if(first IN_LIST parts AND NOT first IN_LIST DS_ALLOWED_${layer})
        file(RELATIVE_PATH name ${DS_SOURCE_DIR} ${file})
        string(APPEND violations "\n  ${name}: ${layer} includes \"${included}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Layer violations:${violations}")
endif()
message(STATUS "Layers point one way: platform -> core -> services")
