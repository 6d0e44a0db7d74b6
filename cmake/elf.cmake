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
  endif()
  if(folder STREQUAL "platform/host")
    target_link_libraries(${lib} PRIVATE SDL2::SDL2)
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
