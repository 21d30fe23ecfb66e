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

# client_add_test_folder(<prefix> LIBS ...)
# Makes one test executable per immediate subfolder of the current test folder
# (<prefix>_<sub>_tests) and one for the .cpp files directly in it
# (<prefix>_tests). New files join at the next configure.
function(client_add_test_folder prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB top_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(top_sources)
    client_add_test(${prefix}_tests SOURCES ${top_sources} LIBS ${ARG_LIBS})
  endif()
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child})
      file(GLOB_RECURSE sub_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/*.cpp)
      if(sub_sources)
        client_add_test(${prefix}_${child}_tests SOURCES ${sub_sources} LIBS ${ARG_LIBS})
      endif()
    endif()
  endforeach()
endfunction()

# client_link_if_targets(<target> <scope> names...)
# Links the named libraries that exist as targets; lets a library name a
# neighbour that a later change adds.
function(client_link_if_targets target scope)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      target_link_libraries(${target} ${scope} ${lib})
    endif()
  endforeach()
endfunction()

# client_add_folder_library(<name> [LIBS ...] [OPTIONAL_LIBS ...])
# A static library of every .cpp under the current folder. The folder and each
# of its immediate subfolders are public include directories, so headers are
# included by their plain name or by subfolder/name.
function(client_add_folder_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;OPTIONAL_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  set(includes ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child})
      list(APPEND includes ${child})
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    if(ARG_LIBS)
      target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    endif()
    client_link_if_targets(${name} PUBLIC ${ARG_OPTIONAL_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    if(ARG_LIBS)
      target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
    client_link_if_targets(${name} INTERFACE ${ARG_OPTIONAL_LIBS})
  endif()
endfunction()

# client_add_bench_folder(<prefix> LIBS ...)
# One benchmark executable per .cpp file of the current bench folder
# (<prefix>_<file>_bench), built by the `benchmarks` target.
function(client_add_bench_folder prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    client_add_benchmark(${prefix}_${stem}_bench SOURCES ${src} LIBS ${ARG_LIBS})
  endforeach()
endfunction()
