# Helpers that turn the folder layout into targets without a list file per folder:
# every *.cpp of a code folder goes into its library elf_<folder>.

set(ELF_LIBS "")

# The unity build: a target's sources are compiled in batches of eight, one
# compiler run each, so the headers they share are parsed once a batch; most
# of a source's compile time is those headers. File-local names (anonymous
# namespaces, statics) must then differ between the sources of one folder.
# These folders still have file-local names in common and compile source by
# source.
set(ELF_UNITY_OHNE screens/office screens/squad screens/club setup)

# Puts a target's sources into unity batches when the build asks for them.
function(elf_unity target)
  if(ELF_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC warns of a class whose base lives in an anonymous namespace when the
    # class is in an included file, meant for headers: in a batch every source
    # is an included file, and a test's fixture is such a class
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# A test program's sources in batches of about `bytes` bytes of source each
# instead of eight files: a test file's compile time goes with its length far
# more than a library source's, and eight long ones in one batch were the
# last compiles of the whole build, alone on one core each. The longest file
# first, each into the first batch it still fits (a file longer than that
# makes a batch of its own), so few batches are left half empty.
function(elf_unity_nach_groesse target bytes)
  if(NOT ELF_UNITY)
    return()
  endif()
  elf_unity(${target})
  get_target_property(srcs ${target} SOURCES)
  set(sortiert)
  foreach(src IN LISTS srcs)
    file(SIZE ${src} groesse)
    math(EXPR schluessel "1000000000 + ${groesse}")
    list(APPEND sortiert "${schluessel}|${src}")
  endforeach()
  list(SORT sortiert COMPARE NATURAL ORDER DESCENDING)
  set(batches 0)
  foreach(eintrag IN LISTS sortiert)
    string(REGEX MATCH "^[0-9]+" groesse "${eintrag}")
    string(REGEX REPLACE "^[0-9]+\\|" "" src "${eintrag}")
    math(EXPR groesse "${groesse} - 1000000000")
    set(ziel -1)
    if(batches GREATER 0)
      math(EXPR letzter "${batches} - 1")
      foreach(i RANGE ${letzter})
        math(EXPR summe "${voll_${i}} + ${groesse}")
        if(summe LESS_EQUAL bytes)
          set(ziel ${i})
          break()
        endif()
      endforeach()
    endif()
    if(ziel EQUAL -1)
      set(ziel ${batches})
      set(voll_${ziel} 0)
      math(EXPR batches "${batches} + 1")
    endif()
    math(EXPR voll_${ziel} "${voll_${ziel}} + ${groesse}")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${ziel}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Whether this build precompiles headers (ELF_PCH): clang only, and not
# through a compiler cache. GCC's precompiled headers are five times the
# size, and reading them cost the release tree more system time than they
# saved. The cache takes no objects made with a precompiled header; such a
# build still compiles each source with its own includes alone, so a missing
# include shows there.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS OR CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache"
   OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ELF_PCH OFF)
else()
  set(ELF_PCH ON)
endif()

# The standard headers a target's sources share, compiled once for the
# target, in the sanitizer tree's clang: most of a source's compile time is
# them (<algorithm>, <string> and <vector> alone take one to two CPU-seconds),
# and the folders that compile source by source and the generators parse them
# for each of some hundred and thirty sources; a third of their compile time
# goes.
function(elf_std_pch target)
  if(ELF_PCH)
    target_precompile_headers(${target} PRIVATE <algorithm> <cstdint> <cstdio> <cstring> <string> <vector> ${ARGN})
  endif()
endfunction()

function(elf_add_folder folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # a folder's main.cpp is a program's entry: the program takes it, not the library
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" lib "elf_${folder}")
  add_library(${lib} STATIC ${srcs})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  if(NOT folder IN_LIST ELF_UNITY_OHNE)
    elf_unity(${lib})
  else()
    elf_std_pch(${lib} <iterator>)
  endif()
  if(folder STREQUAL "platform/host")
    target_link_libraries(${lib} PRIVATE SDL2::SDL2)
    # The window's moves come as hints and the pointer is asked for through
    # Xlib and libXi themselves, which SDL's X11 driver needs anyway. The
    # tests of that code see PkgConfig::ELF_XLIB (tests/CMakeLists.txt).
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(ELF_XLIB QUIET IMPORTED_TARGET x11 xi)
    endif()
    if(ELF_XLIB_FOUND)
      target_link_libraries(${lib} PRIVATE PkgConfig::ELF_XLIB)
      target_compile_definitions(${lib} PRIVATE ELF_XLIB)
    else()
      message("Xlib or libXi not found (pkg-config, libx11-dev, libxi-dev): under X11 the window takes every move of the hand, its buttons follow SDL's own state, and its X tests are skipped")
    endif()
  endif()
  set(ELF_LIBS ${ELF_LIBS} ${lib} PARENT_SCOPE)
endfunction()

# elf_all: every library at once. The subsystems call each other both ways
# (start-up calls the world model, the world model calls the system layer),
# so the linker rescans the group.
function(elf_finish_all)
  add_library(elf_all INTERFACE)
  target_include_directories(elf_all INTERFACE ${CMAKE_SOURCE_DIR})
  list(JOIN ELF_LIBS "," libs)
  target_link_libraries(elf_all INTERFACE "$<LINK_GROUP:RESCAN,${libs}>" SDL2::SDL2 pthread)
endfunction()
