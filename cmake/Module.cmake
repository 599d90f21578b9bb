# game_module(<Name> [DEPS ...] [TEST_DEPS ...] [SLOW_TESTS <pattern> ...])
#
# Declares the module in the current folder: a static library from its *.cpp files
# (an INTERFACE library when it has none), and, when Tests/*.cpp exist, a test program
# registered with CTest under the prefix "<Name>.".
#
# SLOW_TESTS takes GoogleTest filter patterns ("Suite.Name", "Suite.*", "*/Reliability*")
# of tests that take wall-clock time (real servers, time-outs): they are registered with
# the CTest label "slow", so the development loop can leave them out (ctest -LE slow)
# while CI runs everything.
function(game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;SOURCES;SLOW_TESTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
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

  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp")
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
