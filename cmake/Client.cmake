# Shared build settings and helper functions of the project.

add_compile_options(-Wall -Wextra)

if(CLIENT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# client_add_library(<name> SOURCES ... [PUBLIC_INCLUDE ...] [LIBS ...])
# Adds a static library whose include directories are public.
function(client_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDE;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  if(ARG_PUBLIC_INCLUDE)
    target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDE})
  endif()
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# client_add_test(<name> SOURCES ... [LIBS ...])
# One GoogleTest executable; its cases are registered with CTest at test time.
# Tests see CLIENT_SOURCE_DIR (the repository) and CLIENT_BINARY_DIR.
function(client_add_test name)
  if(NOT CLIENT_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
    CLIENT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CLIENT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# client_add_benchmark(<name> SOURCES ... [LIBS ...])
# A Google Benchmark executable, built only by the `benchmarks` target.
function(client_add_benchmark name)
  if(NOT CLIENT_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE CLIENT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(benchmarks ${name})
endfunction()
