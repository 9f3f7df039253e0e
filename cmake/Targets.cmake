# Where build steps put the content that they make. The game looks there as well as in content/.
set(CLANKFRAY_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(CLANKFRAY_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/clankfray/content)
# Where the QML modules describe themselves to qmllint and to editors.
set(CLANKFRAY_QML_DIR ${PROJECT_BINARY_DIR}/qml)

# Sets `result` to every source file below the given folders.
function(clankfray_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source file below the given folders.
function(clankfray_library name)
  clankfray_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A GoogleTest program of every source file below FOLDERS. CTest runs each of its tests in a process of its own.
function(clankfray_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
  clankfray_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_compile_options(${name} PRIVATE -O0)  # Halves the time that tests take to compile.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
