# Helpers that turn the folder layout into targets without a list file per folder:
# every *.cpp of a code folder goes into its library elf_<folder>.

set(ELF_LIBS "")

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
