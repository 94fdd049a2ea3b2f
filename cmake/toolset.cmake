# Helpers shared by the component CMakeLists files.

# toolset_shared_library(NAME VERSION_SCRIPT SOURCES...)
# A shared library whose dynamic symbol table holds only what the version
# script lists ("local: *;" hides everything else, template instances of the
# C++ runtime included).
function(toolset_shared_library name version_script)
  add_library(${name} SHARED ${ARGN})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${version_script}
    -Wl,--exclude-libs,ALL)
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${version_script})
endfunction()

# toolset_test(NAME SOURCES... [LIBS libs...])
# A GoogleTest executable registered with CTest. Tests run with the source
# tree's sample data reachable through TOOLSET_SOURCE_DIR and the build tree
# through TOOLSET_BINARY_DIR.
function(toolset_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main dl)
  target_compile_definitions(${name} PRIVATE
    TOOLSET_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOOLSET_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TOOLSET_SOURCE_DIR=${PROJECT_SOURCE_DIR};TOOLSET_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
