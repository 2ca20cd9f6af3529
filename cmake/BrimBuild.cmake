# Compiler settings shared by every target of ours, and the helper that builds one test folder.

find_program(BRIM_CCACHE ccache)
if(BRIM_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${BRIM_CCACHE})
endif()

# Each target's sources are compiled in batches, one translation unit per batch, so the headers
# are read and their inline code is generated once a batch instead of once a file.
option(BRIM_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${BRIM_UNITY_BUILD})
if(BRIM_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ takes a batched source for a header, and a coroutine frame holding a type of that source's
  # own unnamed namespace for a header's type with no linkage.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Results of float arithmetic must not depend on whether the compiler fuses multiply-adds.
add_compile_options(-ffp-contract=off)

if(BRIM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug information is kept compressed in the objects, libraries and programs; debuggers and the
# sanitizers' stack traces read it as before.
add_compile_options($<$<CONFIG:Debug>:-gz>)
add_link_options($<$<CONFIG:Debug>:-gz>)

# The sanitizers' checks keep millions of pointers in data (their source locations and types),
# each a relocation of the shared libraries and programs: packed, they take a fraction of the disk.
if(BRIM_SANITIZE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs BRIM_PACK_RELOCS)
  if(BRIM_PACK_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()

# The engine layer, the platform and the tables' grammar are shared libraries in a shared game
# build, so the game's library and the test programs use one copy of each.
if(BRIM_SHARED_GAME)
  set(BRIM_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # The folders' archives only feed the game's library: thin ones name their objects, not copy them.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
else()
  set(BRIM_LIBRARY_TYPE STATIC)
endif()

# Coverage for libFuzzer in every library the fuzz targets link (clang only; scripts/fuzz).
# clang 14 cannot emit the function-type check of UBSan together with coverage in coroutine
# frames ("cannot represent a difference across sections"), so that one check is left out here.
if(BRIM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Warnings are errors in our own code; third-party headers are included as system headers.
function(brim_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 reports overlapping copies inside std::string's own operator+ at -O3 (a false
  # positive of its restrict analysis); it would fail every optimised build of string code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# The libraries a program links for the given ones: the whole game in place of its libraries, so
# no program holds a second copy of one in a shared game build, and a test whose fixture reaches a
# library above its folder's finds it in a static one.
function(brim_game_libraries out)
  get_property(game_libraries GLOBAL PROPERTY BRIM_GAME_LIBRARIES)
  set(libs)
  foreach(lib IN LISTS ARGN)
    if(lib IN_LIST game_libraries)
      set(lib game)
    endif()
    list(APPEND libs ${lib})
  endforeach()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The tests' own code keeps the functions and lines that stack traces show, not the locals; an
# optimised build optimises the game, and the tests that drive it need only a light pass.
function(brim_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g1> $<$<CONFIG:Release>:-O1>)
endfunction()

# One test executable per tests/ folder, each case registered with ctest and a timeout.
function(brim_add_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  string(REPLACE "/" "_" name ${folder})
  set(target ${name}_tests)
  add_executable(${target} ${sources})
  brim_warnings(${target})
  brim_test_code(${target})
  brim_game_libraries(libs ${ARGN})
  target_link_libraries(${target} PRIVATE ${libs} brim_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # A folder whose cases are long by nature sets BRIM_TEST_TIMEOUT before it is added.
  if(NOT DEFINED BRIM_TEST_TIMEOUT)
    set(BRIM_TEST_TIMEOUT 60)
  endif()
  # ctest starts the costlier tests first; without the times of an earlier run (a fresh build
  # folder) a folder of long cases sets BRIM_TEST_COST, in seconds, so they do not end the run alone.
  if(NOT DEFINED BRIM_TEST_COST)
    set(BRIM_TEST_COST 0)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${BRIM_TEST_TIMEOUT} COST ${BRIM_TEST_COST}
               ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
