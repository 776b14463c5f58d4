# Fails when a lower layer includes a higher one. The layers, from the bottom:
#   platform  includes nothing of the suite but platform;
#   core      includes nothing but platform and core;
#   services  includes nothing but platform, core and services.
# An include names a library by its path from the repository root ("core/procevent/CProcEvent.h",
# "ZELGUIControls/..." for the widget library), so its first folder tells the layer it reaches.
#
# Inside editor/ the folders are drawn the same way (DS_EDITOR_FOLDERS, from the bottom): a folder
# includes only editor headers of its own folder and of the folders its DS_EDITOR_BELOW_<folder>
# names. The page families (acs/pages, aps-guided, aps-quick) share the shared page library and
# never include each other; only the frame knows every page.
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

set(DS_EDITOR_FOLDERS sampleinfo model labware managers admodel acs/core contract pageshared acs/pages
    aps-guided aps-quick frame)
set(DS_EDITOR_BELOW_sampleinfo "")
set(DS_EDITOR_BELOW_model sampleinfo)
set(DS_EDITOR_BELOW_labware sampleinfo model)
set(DS_EDITOR_BELOW_managers sampleinfo model labware)
set(DS_EDITOR_BELOW_admodel sampleinfo model labware managers)
set(DS_EDITOR_BELOW_acs/core sampleinfo model labware managers admodel)
# The page contract is the floor of the editor's widget folders: it names no other editor folder.
set(DS_EDITOR_BELOW_contract "")
set(DS_EDITOR_BELOW_pageshared sampleinfo model labware managers admodel contract)
set(DS_EDITOR_BELOW_acs/pages sampleinfo model labware managers admodel acs/core contract pageshared)
set(DS_EDITOR_BELOW_aps-guided sampleinfo model labware managers admodel acs/core contract pageshared)
set(DS_EDITOR_BELOW_aps-quick sampleinfo model labware managers admodel acs/core contract pageshared)
set(DS_EDITOR_BELOW_frame ${DS_EDITOR_FOLDERS})

# The editor folder of a path below editor/ ("acs/core/x.h" is in acs/core, "model/aps/y.h" in
# model), or empty when it is in none of them.
function(ds_editor_folder path out)
  set(found "")
  foreach(folder IN LISTS DS_EDITOR_FOLDERS)
    if(path MATCHES "^${folder}/")
      set(found ${folder})
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${DS_SOURCE_DIR}/editor/*.h ${DS_SOURCE_DIR}/editor/*.cpp)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name ${DS_SOURCE_DIR}/editor ${file})
  ds_editor_folder("${name}" folder)
  if(NOT folder)
    string(APPEND violations "\n  editor/${name}: in no folder of the editor's drawing")
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"editor/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"editor/([^\"]+)\"" _ "${line}")
    set(included ${CMAKE_MATCH_1})
    ds_editor_folder("${included}" reached)
    if(reached STREQUAL folder OR reached IN_LIST DS_EDITOR_BELOW_${folder})
      continue()
    endif()
    string(APPEND violations "\n  editor/${name}: ${folder} includes \"editor/${included}\"")
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Layer violations:${violations}")
endif()
message(STATUS "Layers point one way: platform -> core -> services, and inside editor/ from sampleinfo up to frame")
