# Helpers shared by the folders of the project.
#
# Every folder keeps its GUI-free code at its top (and in sub-folders) and its Qt
# widgets under a "gui/" sub-folder. The sources are collected by globbing, so a
# new file needs no change to any CMakeLists.txt. A sub-folder with a
# CMakeLists.txt of its own builds its own libraries and is left out here.

# The real AFP files that the tests and the benchmarks read (samples/SOURCES.md).
set(QUILLMARK_SAMPLES_DIR "${PROJECT_SOURCE_DIR}/samples")

# quillmark_core_library(<target> [DEPS <targets>...])
# A static library of the folder's GUI-free sources (everything but gui/).
function(quillmark_core_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER sources EXCLUDE REGEX "/gui/")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  _quillmark_library(${target} "${sources}" "${ARG_DEPS}" OFF)
endfunction()

# quillmark_gui_library(<target> [DEPS <targets>...])
# A static library of the folder's Qt sources (everything in a gui/ sub-folder,
# at any depth).
function(quillmark_gui_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(FILTER sources INCLUDE REGEX "/gui/")
  _quillmark_library(${target} "${sources}" "${ARG_DEPS};Qt6::Widgets;Qt6::PrintSupport" ON)
endfunction()

function(_quillmark_library target sources deps gui)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(own_list ${own_lists})
    get_filename_component(own_folder "${own_list}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
  if(compiled)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    if(deps)
      target_link_libraries(${target} PUBLIC ${deps})
    endif()
    if(gui)
      set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
  else()
    # Nothing to compile yet: an interface target keeps the dependency graph whole.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    if(deps)
      target_link_libraries(${target} INTERFACE ${deps})
    endif()
  endif()
endfunction()

# quillmark_test_folder(<name> [LIBS <targets>...] [GUI_LIBS <targets>...])
# One test program of the folder's *.cpp (test_<name>) and, when the folder has
# a gui/ sub-folder with tests, one Qt test program (test_<name>_gui) that runs
# on the offscreen platform.
function(quillmark_test_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS;GUI_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} quillmark_testsupport GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE
      QUILLMARK_SAMPLES_DIR="${QUILLMARK_SAMPLES_DIR}"
      QUILLMARK_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      QUILLMARK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  file(GLOB gui_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp")
  if(gui_sources)
    add_executable(test_${name}_gui ${gui_sources})
    set_target_properties(test_${name}_gui PROPERTIES AUTOMOC ON)
    target_link_libraries(test_${name}_gui PRIVATE ${ARG_LIBS} ${ARG_GUI_LIBS}
      quillmark_testsupport quillmark_testsupport_gui GTest::gtest Qt6::Widgets Qt6::PrintSupport)
    target_compile_definitions(test_${name}_gui PRIVATE
      QUILLMARK_SAMPLES_DIR="${QUILLMARK_SAMPLES_DIR}"
      QUILLMARK_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      QUILLMARK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(test_${name}_gui DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
