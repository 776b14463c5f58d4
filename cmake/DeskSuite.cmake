# Small helpers shared by every folder of the suite.

# Unity builds (DS_UNITY_BUILD, on by default): CMake compiles the sources of each target in
# batches of 16, one translation unit per batch, which cuts the time of a clean build by more
# than half. The sources of a batch share one scope: two files that define the same name in an
# anonymous namespace (or as a static function, or with a "using namespace" that makes a name
# ambiguous) clash. Move a constant both need into a header they share, give such a name a
# file-specific spelling, or, in a test file, put its helpers and its tests into a namespace
# named after the file (namespace CMyWidgetTests { ... TEST(...) ... }). When none of that is
# sensible, keep the file out of its batch in the folder's CMakeLists.txt:
#   ds_unity_exclude(CMyTest.cpp)
# Files with compile definitions or options of their own are kept out by CMake itself.
# Configure with -DDS_UNITY_BUILD=OFF to compile file by file (for instance to check that every
# file includes what it uses).
function(ds_unity_exclude)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Adds each listed folder. A folder without a CMakeLists.txt stops the configuration (a typo
# would otherwise drop a module without a word), unless it is one of the folders still to come
# (DS_FOLDERS_TO_COME, paths from the repository root) and does not exist yet or is empty. A
# folder still listed as to come that has its CMakeLists.txt stops it too: its entry is stale.
function(ds_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${path})
    if(EXISTS ${path}/CMakeLists.txt)
      if(name IN_LIST DS_FOLDERS_TO_COME)
        message(FATAL_ERROR "The folder ${name} is listed as still to come but has its CMakeLists.txt: "
                            "take it out of DS_FOLDERS_TO_COME (top CMakeLists.txt).")
      endif()
      add_subdirectory(${dir})
      continue()
    endif()
    if(NOT name IN_LIST DS_FOLDERS_TO_COME)
      message(FATAL_ERROR "The folder ${name} has no CMakeLists.txt. A folder that is still to come "
                          "belongs in DS_FOLDERS_TO_COME (top CMakeLists.txt).")
    endif()
    file(GLOB contents ${path}/*)
    if(contents)
      message(FATAL_ERROR "The folder ${name} is still to come, but has files and no CMakeLists.txt.")
    endif()
  endforeach()
endfunction()

# Include folders are private by default. Every header is included by its path from the
# repository root ("services/orb/COrb.h", "core/procevent/CProcEvent.h"); the widget library's
# public headers by the library's name ("ZELGUIControls/CZELMessageBox.h"). A target reaches
#   - its own headers, in the folders of its sources (ds_own_headers; the ds_add_* functions
#     below call it for the current folder), and
#   - the public headers of the libraries it links (ds_public_headers), and nothing else.
# A library's public headers are the ones its users include (with the headers they include in
# turn); the others stay private. A header another library needs goes into its library's
# ds_public_headers list in the CMakeLists.txt of the header's folder. Tests and benchmarks
# look inside: they reach every header of the tree.
# Both kinds of folder are trees of symbolic links below <build>/include, made anew at each
# configuration, so that a header taken off a list is gone as well.
if(CMAKE_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
  message(FATAL_ERROR "Build in a folder of its own (cmake -S . -B build)")
endif()
set(DS_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)
file(REMOVE_RECURSE ${DS_INCLUDE_ROOT})

function(ds_link_into_include_tree tree path)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${path})
  if(name MATCHES "^\\.\\.")
    message(FATAL_ERROR "${path} lies outside the source tree")
  endif()
  get_filename_component(parent ${tree}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${path} ${tree}/${name} SYMBOLIC)
endfunction()

# ds_own_headers(<target> [<folder>...]): the target's sources reach every header of the folders
# (default: the current folder) by its path from the repository root.
function(ds_own_headers target)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(tree ${DS_INCLUDE_ROOT}/own/${target})
  foreach(folder IN LISTS folders)
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    ds_link_into_include_tree(${tree} ${folder})
  endforeach()
  target_include_directories(${target} PRIVATE ${tree})
endfunction()

# ds_public_headers(<target> <header>...): headers of the current folder (or below it) that the
# users of the target include.
function(ds_public_headers target)
  set(tree ${DS_INCLUDE_ROOT}/public/${target})
  foreach(header IN LISTS ARGN)
    get_filename_component(header ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${header})
      message(FATAL_ERROR "ds_public_headers(${target}): ${header} does not exist")
    endif()
    ds_link_into_include_tree(${tree} ${header})
  endforeach()
  target_include_directories(${target} INTERFACE ${tree})
endfunction()

# Precompiled headers: the bulk of every translation unit. Each kind is made once, by a small host
# target, and reused by every target of its kind (one per target cost a tenth of a clean build).
# A precompiled header serves only compiles with the options it was made with: every target of
# the tree gets the same ones from the top CMakeLists.txt, and the definitions that differ
# between targets (their own, Qt's QT_<MODULE>_LIB) are not read by the headers it holds. A
# compile that does not match still works, but reads the headers anew and warns
# (-Winvalid-pch).
#   ds_add_pch_host(<host> LIBS <library>... HEADERS <header>...)
function(ds_add_pch_host host)
  cmake_parse_arguments(H "" "" "LIBS;HEADERS" ${ARGN})
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Makes the precompiled header of ${host}.\n")
  endif()
  add_library(${host} OBJECT ${stub})
  target_link_libraries(${host} PRIVATE ${H_LIBS})
  target_precompile_headers(${host} PRIVATE ${H_HEADERS})
endfunction()

# The hosts of the product's precompiled headers (the top CMakeLists.txt adds them once Qt is
# found): Qt Core's, and Qt Widgets' for the targets that link Qt Widgets.
function(ds_add_product_pch_hosts)
  ds_add_pch_host(ds_pch_qt LIBS Qt6::Core HEADERS
    <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDateTime>
    <QtCore/QObject> <QtCore/QList> <QtCore/QMap> <QtCore/QByteArray>
    <memory> <vector> <string>)
  ds_add_pch_host(ds_pch_qtwidgets LIBS Qt6::Widgets HEADERS
    <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QObject>
    <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QStyle> <QtWidgets/QStyleOption>
    <memory> <vector>)
endfunction()

# ds_reuse_pch(<target> <host>): the target's sources reuse the host's precompiled header
# (ds_trim_autogen leaves out the target's mocs_compilation.cpp when it is left empty).
function(ds_reuse_pch target host)
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

function(ds_use_qt_pch target)
  ds_reuse_pch(${target} ds_pch_qt)
endfunction()

function(ds_use_qtwidgets_pch target)
  ds_reuse_pch(${target} ds_pch_qtwidgets)
endfunction()

# Shared objects never re-export the static code they contain.
# (Under clang's sanitizers a shared object leaves the sanitizer runtime to the program.)
function(ds_hide_static_symbols target)
  target_link_options(${target} PRIVATE "LINKER:--exclude-libs,ALL")
  if(NOT DS_FUZZ)
    target_link_options(${target} PRIVATE "LINKER:--no-undefined")
  endif()
endfunction()

# Ships a data file of the source tree into the build's data folder: the file is copied to
# <build>/data/<destination> at build time, before the target that reads it is built.
function(ds_ship_data target source destination)
  get_filename_component(source_path ${source} ABSOLUTE)
  set(copy ${CMAKE_BINARY_DIR}/data/${destination})
  string(MAKE_C_IDENTIFIER "${destination}" copy_name)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source_path} ${copy}
    DEPENDS ${source_path}
    COMMENT "Shipping data/${destination}")
  add_custom_target(ship_${copy_name} DEPENDS ${copy})
  add_dependencies(${target} ship_${copy_name})
endfunction()

# A static library, compiled with hidden visibility: every static library of the tree is made
# here (tests/build checks it with the list ds_write_static_libraries_at_end writes).
function(ds_add_static_library target)
  add_library(${target} STATIC ${ARGN})
  set_property(TARGET ${target} PROPERTY DS_STATIC_LIBRARY_HELPER ON)
  ds_own_headers(${target})
endfunction()

# Writes, once every folder has added its targets, the static libraries of the tree to a CMake
# script: DS_STATIC_LIBRARIES (all of them) and DS_STATIC_LIBRARIES_BARE ("<target> (<folder>)"
# of those not made by ds_add_static_library).
function(ds_write_static_libraries file)
  ds_tree_targets(STATIC_LIBRARY all)
  set(bare "")
  foreach(target IN LISTS all)
    get_target_property(helper ${target} DS_STATIC_LIBRARY_HELPER)
    if(NOT helper)
      get_target_property(folder ${target} SOURCE_DIR)
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${folder})
      list(APPEND bare "${target} (${name})")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT
    "set(DS_STATIC_LIBRARIES \"${all}\")\nset(DS_STATIC_LIBRARIES_BARE \"${bare}\")\n" @ONLY)
endfunction()

function(ds_write_static_libraries_at_end file)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL ds_write_static_libraries [[${file}]])")
endfunction()

# A console plug-in: a Qt plug-in module named lib<target>.so in bin/.
function(ds_add_plugin target)
  add_library(${target} MODULE ${ARGN})
  ds_own_headers(${target})
  ds_hide_static_symbols(${target})
endfunction()

# A console plug-in of the suite:
#   ds_add_console_plugin(<target> OBJECTS <library> [VERSION <a.b.c.d>] SOURCES <file>... [LIBS <library>...])
# The plug-in's sources form the object library <library> (hidden visibility, linked to the
# plug-in contract and LIBS), which the plug-in's tests link to reach the very objects of the
# plug-in; the plug-in itself is the module lib<target>.so in bin/ made of those objects.
# VERSION is the plug-in's own version (default: the project's). The plug-in's headers are
# reached by their path from the repository root.
function(ds_add_console_plugin target)
  cmake_parse_arguments(P "" "OBJECTS;VERSION" "SOURCES;LIBS" ${ARGN})
  if(NOT P_OBJECTS OR NOT P_SOURCES OR P_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ds_add_console_plugin(${target}): OBJECTS <library> and SOURCES are required "
                        "(unknown: ${P_UNPARSED_ARGUMENTS})")
  endif()
  add_library(${P_OBJECTS} OBJECT ${P_SOURCES})
  target_link_libraries(${P_OBJECTS} PUBLIC kPluginContract ${P_LIBS})
  if(P_VERSION)
    target_compile_definitions(${P_OBJECTS} PRIVATE DS_MODULE_VERSION="${P_VERSION}")
  endif()
  ds_own_headers(${P_OBJECTS})
  ds_use_qtwidgets_pch(${P_OBJECTS})
  ds_add_plugin(${target})
  target_link_libraries(${target} PRIVATE ${P_OBJECTS})
  # The version the plug-in reports, for its tests to compare: the property DS_PLUGIN_VERSION.
  if(P_VERSION)
    set_target_properties(${target} PROPERTIES DS_PLUGIN_VERSION ${P_VERSION})
  else()
    set_target_properties(${target} PROPERTIES DS_PLUGIN_VERSION ${PROJECT_VERSION})
  endif()
endfunction()

# The tests' own code is compiled for checking behaviour, not for speed: in an optimised build
# it gets -O0, as in a Debug build (the libraries under test keep the build's optimisation;
# speed is measured in bench/). At -O2/-O3 the large test bodies cost half of a clean build, and
# -O1 still a third more than -O0. The host of the tests' precompiled header gets the same
# options (GCC uses a precompiled header only with the optimisation it was made with).
function(ds_use_test_build_options target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
endfunction()

# A GoogleTest executable registered with CTest: ds_add_test(name [GUI] [PREFIX p] SOURCES ... LIBS ...).
# GUI tests get a QApplication and run on the offscreen platform. PREFIX goes before every test
# name in CTest (for one test source set compiled into several executables).
function(ds_add_test target)
  cmake_parse_arguments(T "GUI" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  ds_use_test_build_options(${target})
  if(TARGET ds_pch_tests)
    ds_reuse_pch(${target} ds_pch_tests)
  endif()
  if(T_GUI)
    target_link_libraries(${target} PRIVATE ds_gui_test_main)
  else()
    target_link_libraries(${target} PRIVATE ds_test_main)
  endif()
  target_link_libraries(${target} PRIVATE ${T_LIBS})
  # Parameterised tests are named by their index: printed values may hold addresses that
  # change from run to run.
  gtest_discover_tests(${target}
    NO_PRETTY_VALUES
    TEST_PREFIX "${T_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DS_SOURCE_DIR=${CMAKE_SOURCE_DIR};DS_BUILD_DIR=${CMAKE_BINARY_DIR}"
               TIMEOUT ${DS_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# A library whose sources are added part by part from sub-folders
# (target_sources in each part's CMakeLists.txt).
function(ds_add_composite_library target kind)
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_parts.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Parts of ${target} are added by its sub-folders.\n")
  endif()
  if(kind STREQUAL "STATIC")
    ds_add_static_library(${target} ${stub})
  else()
    add_library(${target} ${kind} ${stub})
    ds_own_headers(${target})
  endif()
endfunction()

# The same for a test executable collecting the tests of several parts.
function(ds_add_composite_test target)
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_parts.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Tests of ${target} are added by its sub-folders.\n")
  endif()
  ds_add_test(${target} ${ARGN} SOURCES ${stub})
endfunction()

# Test catalogues made by Qt's lrelease from the shared template:
# ds_add_test_catalogues(TARGET t DIR d LANGUAGES en de CATALOGUES JOV qt ...).
# The .qm files land in DIR; TARGET (created when missing) builds them.
function(ds_add_test_catalogues)
  cmake_parse_arguments(C "" "TARGET;DIR" "LANGUAGES;CATALOGUES" ${ARGN})
  set(sources)
  foreach(LANGUAGE IN LISTS C_LANGUAGES)
    foreach(CATALOGUE IN LISTS C_CATALOGUES)
      set(ts ${C_DIR}/${CATALOGUE}_${LANGUAGE}.ts)
      configure_file(${PROJECT_SOURCE_DIR}/tests/fixtures/translation/catalogue.ts.in ${ts} @ONLY)
      list(APPEND sources ${ts})
    endforeach()
  endforeach()
  set_source_files_properties(${sources} PROPERTIES OUTPUT_LOCATION ${C_DIR})
  if(NOT TARGET ${C_TARGET})
    add_custom_target(${C_TARGET})
  endif()
  qt_add_lrelease(${C_TARGET} TS_FILES ${sources} NO_GLOBAL_TARGET LRELEASE_OPTIONS -silent)
endfunction()

# Runs the given tests of a GUI test program once more on a real X server (Xvfb), so that
# the screenshots they save show what a person sees on a desktop:
# ds_add_xvfb_test(NAME n TARGET t FILTER "Suite.Test:Other.*").
function(ds_add_xvfb_test)
  cmake_parse_arguments(X "" "NAME;TARGET;FILTER" "" ${ARGN})
  find_program(DS_XVFB_RUN xvfb-run)
  if(NOT DS_XVFB_RUN)
    return()
  endif()
  add_test(NAME ${X_NAME}
    COMMAND ${DS_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            $<TARGET_FILE:${X_TARGET}> --gtest_filter=${X_FILTER}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${X_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DS_SOURCE_DIR=${CMAKE_SOURCE_DIR};DS_BUILD_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 180
    RESOURCE_LOCK xvfb_screenshots)
endfunction()

# The targets of a type (EXECUTABLE, STATIC_LIBRARY, ...) in the tree configured so far.
function(ds_tree_targets type out)
  set(found "")
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(target_type ${target} TYPE)
      if(target_type STREQUAL type)
        list(APPEND found ${target})
      endif()
    endforeach()
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Links LIBRARY into every executable target of the tree configured so far.
function(ds_link_into_programs library)
  ds_tree_targets(EXECUTABLE programs)
  foreach(target IN LISTS programs)
    target_link_libraries(${target} PRIVATE ${library})
  endforeach()
endfunction()

# Qt's code generators run only for targets that need them: AUTOMOC, AUTOUIC and AUTORCC are on
# for the whole tree (top CMakeLists.txt), but each costs a step per target at every build, and
# most targets have nothing to generate. Once every folder has added its targets, each target
# keeps
#   - AUTOMOC when one of its sources, or a header of the same name beside a source, mentions a
#     macro moc reads (Q_OBJECT, Q_GADGET, Q_NAMESPACE..., Q_PLUGIN_METADATA) or includes moc
#     output ("moc_<Name>.cpp", "<name>.moc"),
#   - AUTOUIC when it lists a .ui file or one of those files includes a "ui_" header,
#   - AUTORCC when it lists a .qrc file,
# and all three when it lists a source that does not exist yet (made at build time) or a
# generator expression other than $<TARGET_OBJECTS:...>: those cannot be read here. A target
# without a C++ source of its own keeps AUTOMOC, whose (empty) file is then its one source; the
# object libraries of qt_add_resources get none of them.
function(ds_autogen_needs target out_moc out_uic out_rcc out_mocs_file)
  set(moc OFF)
  set(uic OFF)
  set(rcc OFF)
  set(unreadable OFF)
  set(files "")
  # The object libraries of qt_add_resources hold the code rcc writes, nothing to generate from.
  get_target_property(resource ${target} _qt_resource_name)
  if(NOT resource)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
  else()
    set(sources "")
  endif()
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<TARGET_OBJECTS:[^>]*>$")
      continue()
    elseif(source MATCHES "\\$<")
      set(unreadable ON)
      break()
    elseif(source MATCHES "\\.ui$")
      set(uic ON)
    elseif(source MATCHES "\\.qrc$")
      set(rcc ON)
    endif()
    if(NOT source MATCHES "\\.(h|hpp|hh|cpp|cc|cxx)$")
      continue()
    endif()
    get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_AUTOGEN)
    if(skip)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT EXISTS "${path}")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${binary_dir} NORMALIZE OUTPUT_VARIABLE path)
    endif()
    if(NOT EXISTS "${path}")
      set(unreadable ON)
      break()
    endif()
    list(APPEND files "${path}")
    if(path MATCHES "^(.*)\\.(cpp|cc|cxx)$")
      foreach(header ${CMAKE_MATCH_1}.h ${CMAKE_MATCH_1}.hpp ${CMAKE_MATCH_1}.hh ${CMAKE_MATCH_1}_p.h)
        if(EXISTS "${header}")
          list(APPEND files "${header}")
        endif()
      endforeach()
    endif()
  endforeach()
  if(unreadable)
    set(moc ON)
    set(uic ON)
    set(rcc ON)
  elseif(NOT files AND NOT resource)
    # No C++ source of its own (a module made of an object library): AUTOMOC's file is its one
    # source.
    set(moc ON)
  endif()
  # Headers with meta-objects, and the moc files the sources include: a header whose moc file
  # no source includes lands in mocs_compilation.cpp.
  set(moc_headers "")
  set(moc_included "")
  list(REMOVE_DUPLICATES files)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|moc_|\\.moc|include.*ui_")
    foreach(line IN LISTS lines)
      if(line MATCHES "include.*ui_")
        set(uic ON)
      endif()
      if(line MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|moc_|\\.moc")
        set(moc ON)
      endif()
      if(line MATCHES "include[ \t]*\"moc_([^\"]*)\\.cpp\"")
        list(APPEND moc_included ${CMAKE_MATCH_1})
      elseif(line MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE" AND file MATCHES "\\.(h|hpp|hh)$")
        get_filename_component(name "${file}" NAME_WE)
        list(APPEND moc_headers ${name})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_ITEM moc_headers ${moc_included})
  if(moc_headers OR unreadable)
    set(${out_mocs_file} ON PARENT_SCOPE)
  else()
    set(${out_mocs_file} OFF PARENT_SCOPE)
  endif()
  set(${out_moc} ${moc} PARENT_SCOPE)
  set(${out_uic} ${uic} PARENT_SCOPE)
  set(${out_rcc} ${rcc} PARENT_SCOPE)
endfunction()

function(ds_trim_autogen)
  foreach(type EXECUTABLE STATIC_LIBRARY SHARED_LIBRARY MODULE_LIBRARY OBJECT_LIBRARY)
    ds_tree_targets(${type} targets)
    foreach(target IN LISTS targets)
      ds_autogen_needs(${target} moc uic rcc mocs_file)
      foreach(tool moc uic rcc)
        string(TOUPPER ${tool} TOOL)
        if(NOT ${tool})
          set_property(TARGET ${target} PROPERTY AUTO${TOOL} OFF)
        endif()
      endforeach()
      # The file AUTOMOC gathers into <target>_autogen/mocs_compilation.cpp is compiled
      # without the precompiled header when it is left empty (loading the header, 100 MB and
      # more, would be all its cost): the meta-object code of a header whose source of the same
      # name includes "moc_<Name>.cpp" at its end is compiled there, in the source's unity batch.
      # Meta-object code left in the file reads Qt's headers as well: the precompiled header
      # halves its cost. (The property must stay unset there: CMake skips the header for a file
      # that has it at all, even OFF.)
      get_target_property(pch_host ${target} PRECOMPILE_HEADERS_REUSE_FROM)
      if(moc AND NOT mocs_file AND pch_host)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()

function(ds_trim_autogen_at_end)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL ds_trim_autogen)")
endfunction()
