# The commentary table: data/kommentar/kommentar.txt (UTF-8) becomes a source
# of elf_match in code page 437, and the list of its recorded phrases
# (generated/kommentar_phrasen.txt in the build tree) for the speech samples.
add_executable(kommentar_uebersetzer ${CMAKE_SOURCE_DIR}/tools/kommentar/uebersetzer.cpp
                                     ${CMAKE_SOURCE_DIR}/platform/host/cp437.cpp)
target_include_directories(kommentar_uebersetzer PRIVATE ${CMAKE_SOURCE_DIR})
set(ELF_KOMMENTAR_CPP ${CMAKE_BINARY_DIR}/generated/kommentar_tabelle.cpp)
set(ELF_KOMMENTAR_PHRASEN ${CMAKE_BINARY_DIR}/generated/kommentar_phrasen.txt)
add_custom_command(
  OUTPUT ${ELF_KOMMENTAR_CPP} ${ELF_KOMMENTAR_PHRASEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND kommentar_uebersetzer ${CMAKE_SOURCE_DIR}/data/kommentar/kommentar.txt
          ${ELF_KOMMENTAR_CPP} ${ELF_KOMMENTAR_PHRASEN}
  DEPENDS kommentar_uebersetzer ${CMAKE_SOURCE_DIR}/data/kommentar/kommentar.txt
  COMMENT "Building the commentary table"
  VERBATIM)
target_sources(elf_match PRIVATE ${ELF_KOMMENTAR_CPP})
