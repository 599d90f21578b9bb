# game_module(<Name> [DEPS ...] [TEST_DEPS ...] [SLOW_TESTS <pattern> ...]
#             [SOURCE_DIRS <dir> ...] [TEST_DIRS <dir> ...])
#
# Declares the module in the current folder: a static library from its *.cpp files
# (an INTERFACE library when it has none), and, when Tests/*.cpp exist, a test program
# registered with CTest under the prefix "<Name>.".
#
# A module laid out in subfolders names them: SOURCE_DIRS takes folders relative to the
# current one, each globbed with its subfolders ("." is the current folder alone), and
# TEST_DIRS the folders of its tests, likewise with their subfolders; a module with
# SOURCE_DIRS has a test program only when it names TEST_DIRS. Several modules may share
# one folder this way. FORBID_INCLUDES takes path prefixes ("Engine/Render") that no header
# or source of the module may include; the build checks it before compiling the module.
#
# SLOW_TESTS takes GoogleTest filter patterns ("Suite.Name", "Suite.*", "*/Reliability*")
# of tests that take wall-clock time (real servers, time-outs): they are registered with
# the CTest label "slow", so the development loop can leave them out (ctest -LE slow)
# while CI runs everything.
# The *.cpp files of the given folders of the current one, with their subfolders ("."
# alone: the current folder without its subfolders).
function(_game_module_glob out)
  set(found "")
  foreach(dir IN LISTS ARGN)
    if(dir STREQUAL ".")
      file(GLOB here CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    else()
      if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
        message(FATAL_ERROR "game_module: no folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
      endif()
      file(GLOB_RECURSE here CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    endif()
    list(APPEND found ${here})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A step before the module's compilation that fails when one of its files (headers too)
# includes a path of FORBID_INCLUDES; it reruns whenever one of them changes.
function(_game_module_check_includes name)
  set(files "")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    if(dir STREQUAL ".")
      file(GLOB here CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    else()
      file(GLOB_RECURSE here CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h"
           "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    endif()
    list(APPEND files ${here})
  endforeach()
  if(NOT ARG_SOURCE_DIRS)
    file(GLOB files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.includes.list")
  list(JOIN files "\n" lines)
  file(WRITE "${list_file}" "${lines}\n")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.includes.stamp")
  list(JOIN ARG_FORBID_INCLUDES "|" prefixes)
  add_custom_command(OUTPUT "${stamp}"
                     COMMAND ${CMAKE_COMMAND} "-DLIST=${list_file}" "-DPREFIXES=${prefixes}"
                             "-DSTAMP=${stamp}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
                     DEPENDS ${files} "${list_file}" "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
                     COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}.Includes DEPENDS "${stamp}")
  add_dependencies(${name} ${name}.Includes)
endfunction()

function(game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;SOURCES;SLOW_TESTS;SOURCE_DIRS;TEST_DIRS;FORBID_INCLUDES" ${ARGN})
  if(ARG_SOURCE_DIRS)
    _game_module_glob(sources ${ARG_SOURCE_DIRS})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  list(APPEND sources ${ARG_SOURCES})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(ARG_FORBID_INCLUDES)
    _game_module_check_includes(${name})
  endif()

  if(ARG_TEST_DIRS)
    _game_module_glob(test_sources ${ARG_TEST_DIRS})
  elseif(ARG_SOURCE_DIRS)
    set(test_sources "")
  else()
    file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp")
  endif()
  if(GAME_BUILD_TESTS AND test_sources)
    set(test_target "${name}.Tests")
    # The test program's paths (Engine/Testing/TestPaths.h), in one generated source.
    set(GAME_TEST_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
    # Each test process takes its own folder under the module's root
    # (Engine/Testing/ScratchFolder.h), never the root itself.
    set(GAME_TEST_TMP_ROOT "${CMAKE_BINARY_DIR}/test-tmp/${name}")
    set(paths_source "${CMAKE_CURRENT_BINARY_DIR}/${name}.TestPaths.cpp")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/TestPaths.cpp.in" "${paths_source}" @ONLY)
    add_executable(${test_target} ${test_sources} "${paths_source}")
    target_link_libraries(${test_target} PRIVATE ${name} ${ARG_TEST_DEPS} Engine.Testing GTest::gtest GTest::gmock
                                                 GTest::gtest_main)
    target_compile_options(${test_target} PRIVATE -Wall -Wextra)
    set(discovery TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
    if(ARG_SLOW_TESTS)
      list(JOIN ARG_SLOW_TESTS ":" slow_filter)
      gtest_discover_tests(${test_target} ${discovery} TEST_FILTER "-${slow_filter}" PROPERTIES TIMEOUT 300)
      # A slow test walks many screens or real waits under the sanitizers: on a machine busy
      # with the rest of the run it may take several times its idle minutes.
      gtest_discover_tests(${test_target} ${discovery} TEST_FILTER "${slow_filter}"
                           PROPERTIES TIMEOUT 900 LABELS slow)
    else()
      gtest_discover_tests(${test_target} ${discovery} PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()

# game_app(<Name> [DEPS ...]): an executable from the folder's *.cpp files.
function(game_app name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
