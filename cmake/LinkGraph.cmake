# The link graph of the configured tree, written at the end of each configuration for the tier
# check (tests/build/TierCheck.cmake reads it with the table of cmake/Tiers.cmake):
#   ds_write_link_graph_at_end(<file>)
# The file is a CMake script of variables:
#   DS_GRAPH_TARGETS            the targets the tree builds (Qt's generated resource objects, which
#                               belong to the library that adds the resources, and custom targets,
#                               which link nothing, are left out)
#   DS_GRAPH_IMPORTED           the imported targets those reach (Qt, GoogleTest, ...)
#   DS_GRAPH_FOLDER_<id>        a built target's folder, relative to the top of the tree
#   DS_GRAPH_LINKS_<id>         the targets it links (private, public and interface links alike)
#   DS_GRAPH_NAME_<id>          the target's name
# where <id> is the target's name made a C identifier (ds_graph_id). A link item that is not a
# target (a flag, a plain library name) is no edge; an item in a generator expression is read
# through $<LINK_ONLY:...> and $<BUILD_INTERFACE:...> and otherwise left out.

function(ds_graph_id name out)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(${out} ${id} PARENT_SCOPE)
endfunction()

# The targets that the items of a link list name, aliases resolved.
function(ds_graph_link_targets items out)
  set(targets "")
  foreach(item IN LISTS items)
    # Links added from another folder come between "::@(...)" markers.
    if(item MATCHES "^::@")
      continue()
    endif()
    while(item MATCHES "^\\$<(LINK_ONLY|BUILD_INTERFACE|BUILD_LOCAL_INTERFACE):(.*)>$")
      set(item "${CMAKE_MATCH_2}")
    endwhile()
    if(item MATCHES "\\$<")
      continue()
    endif()
    if(NOT TARGET "${item}")
      # An imported target of a folder below this one: an edge whose own links are unknown.
      if(item MATCHES "::")
        list(APPEND targets "${item}")
      endif()
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(resource "${item}" _qt_resource_name)
    if(resource)
      continue()
    endif()
    list(APPEND targets "${item}")
  endforeach()
  list(REMOVE_DUPLICATES targets)
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(ds_graph_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    ds_graph_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The targets of the tree that build something of their own: every target but utilities and
# the object libraries Qt makes for resources.
function(ds_graph_built_targets out)
  ds_graph_collect_targets(${CMAKE_SOURCE_DIR} all)
  set(built "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    get_target_property(resource ${target} _qt_resource_name)
    if(NOT type STREQUAL "UTILITY" AND NOT resource)
      list(APPEND built ${target})
    endif()
  endforeach()
  set(${out} "${built}" PARENT_SCOPE)
endfunction()

function(ds_write_link_graph file)
  ds_graph_built_targets(built)
  set(text "# The link graph of ${CMAKE_SOURCE_DIR}, written by cmake/LinkGraph.cmake.\n")
  set(pending "")
  foreach(target IN LISTS built)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    ds_graph_link_targets("${links};${interface}" edges)
    ds_graph_id(${target} id)
    string(APPEND text "set(DS_GRAPH_NAME_${id} \"${target}\")\n"
                       "set(DS_GRAPH_FOLDER_${id} \"${folder}\")\n"
                       "set(DS_GRAPH_LINKS_${id} \"${edges}\")\n")
    list(APPEND pending ${edges})
  endforeach()
  # The imported targets reached, with their own links.
  set(imported "")
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST built OR target IN_LIST imported)
      continue()
    endif()
    list(APPEND imported ${target})
    set(edges "")
    if(TARGET ${target})
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      ds_graph_link_targets("${interface}" edges)
    endif()
    ds_graph_id(${target} id)
    string(APPEND text "set(DS_GRAPH_NAME_${id} \"${target}\")\n"
                       "set(DS_GRAPH_LINKS_${id} \"${edges}\")\n")
    list(APPEND pending ${edges})
  endwhile()
  string(APPEND text "set(DS_GRAPH_TARGETS \"${built}\")\n" "set(DS_GRAPH_IMPORTED \"${imported}\")\n")
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()

# Writes the graph once every folder (and every call deferred to the end of the top folder
# before this one) has added its targets and links.
function(ds_write_link_graph_at_end file)
  # A deferred call reads its arguments when it runs: the file's name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL ds_write_link_graph [[${file}]])")
endfunction()
