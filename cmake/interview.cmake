# The press interviews: data/interview/interview.txt (UTF-8) becomes a source
# of elf_match with the questions and answers in code page 437, the answers'
# effects and the ten persons, and the list of their recorded phrases
# (generated/interview_phrasen.txt in the build tree) for the speech samples.
add_executable(interview_uebersetzer ${CMAKE_SOURCE_DIR}/tools/interview/uebersetzer.cpp
                                     ${CMAKE_SOURCE_DIR}/platform/host/cp437.cpp)
target_include_directories(interview_uebersetzer PRIVATE ${CMAKE_SOURCE_DIR})
set(ELF_INTERVIEW_CPP ${CMAKE_BINARY_DIR}/generated/interview_texte.cpp)
set(ELF_INTERVIEW_PHRASEN ${CMAKE_BINARY_DIR}/generated/interview_phrasen.txt)
add_custom_command(
  OUTPUT ${ELF_INTERVIEW_CPP} ${ELF_INTERVIEW_PHRASEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND interview_uebersetzer ${CMAKE_SOURCE_DIR}/data/interview/interview.txt ${ELF_INTERVIEW_CPP}
          ${ELF_INTERVIEW_PHRASEN}
  DEPENDS interview_uebersetzer ${CMAKE_SOURCE_DIR}/data/interview/interview.txt
  COMMENT "Building the interview texts"
  VERBATIM)
target_sources(elf_match PRIVATE ${ELF_INTERVIEW_CPP})
