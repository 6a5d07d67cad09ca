# Helpers shared by every folder's CMakeLists.txt.

# kibblet_glob_sources(<out> [pattern...])
# The files of the current source folder matching the patterns (default: *.cpp *.h), kept up to
# date as files come and go.
function(kibblet_glob_sources out)
  set(globs ${ARGN})
  if(NOT globs)
    set(globs *.cpp *.h)
  endif()
  set(patterns)
  foreach(g ${globs})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${g})
  endforeach()
  file(GLOB found CONFIGURE_DEPENDS ${patterns})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kibblet_library(<target> [GLOBS pattern...] [LINKS lib...])
# A static library of every C++ source matching GLOBS (default: *.cpp *.h in this folder).
function(kibblet_library target)
  cmake_parse_arguments(ARG "" "" "GLOBS;LINKS" ${ARGN})
  kibblet_glob_sources(sources ${ARG_GLOBS})
  if(NOT sources)
    # A folder that has no code yet still gives a library, so others can link it already.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# kibblet_test(<name> [GLOBS pattern...] LINKS lib...)
# A GoogleTest executable from this folder's sources, run by CTest under Qt's offscreen platform.
function(kibblet_test name)
  cmake_parse_arguments(ARG "" "" "GLOBS;LINKS" ${ARGN})
  kibblet_glob_sources(sources ${ARG_GLOBS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE kibblet_test_main ${ARG_LINKS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC")
endfunction()

# kibblet_bench(<name> [GLOBS pattern...] LINKS lib...)
# A Google Benchmark executable; built by the normal build, never run by the tests.
function(kibblet_bench name)
  cmake_parse_arguments(ARG "" "" "GLOBS;LINKS" ${ARGN})
  kibblet_glob_sources(sources ${ARG_GLOBS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(kibblet_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kibblet_check_layers(<folder>...)
# Stops the configure when the library of a folder (kibblet_<folder>) links the library of itself
# or of a folder listed after it, so the folders stay a line without cycles. The libraries inside
# platform/ (kibblet_layers, kibblet_panel) rank with platform; the pet view (pet/view,
# kibblet_petview) stands on the effects and ranks with them.
function(kibblet_check_layers)
  set(rank 0)
  foreach(folder ${ARGN})
    set(rank_kibblet_${folder} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(rank_kibblet_layers 0)
  set(rank_kibblet_panel 0)
  if(DEFINED rank_kibblet_effects)
    set(rank_kibblet_petview ${rank_kibblet_effects})
  endif()
  foreach(folder ${ARGN})
    if(NOT TARGET kibblet_${folder})
      continue()
    endif()
    get_target_property(links kibblet_${folder} LINK_LIBRARIES)
    foreach(lib ${links})
      if(DEFINED rank_${lib} AND NOT rank_${lib} LESS rank_kibblet_${folder})
        message(FATAL_ERROR "kibblet_${folder} links ${lib}, which is not a layer below it")
      endif()
    endforeach()
  endforeach()
endfunction()
