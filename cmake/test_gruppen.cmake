# Read by ctest (tests/CMakeLists.txt names it in the file ctest includes):
# turns a test program's list of tests into ctest tests when ctest runs, so
# that a new test or test file needs no edit and no new cmake run.
#
# In the release tree each gtest suite is one ctest test named after it, one
# process for all its tests: a process start costs more than most tests (it
# loads the window library's fifty-odd shared libraries), and a suite whose
# SetUpTestSuite plays a run plays it once. A test of tests/lange_tests.txt
# runs on its own under its full name, so that the long tests of one suite
# run side by side. ELF_CTEST_EINZELN=1 in ctest's environment registers
# every test on its own instead (`ELF_CTEST_EINZELN=1 ctest -R Suite.Test`).
#
# In the sanitizer tree a program runs whole (Ganz.<program>) or, when its
# whole run is long, in parts (Ganz.<program>.1, .2 ...): each part one
# process over whole suites, the suites shared out so that the parts take
# about equally long. Every test runs in exactly one part.
cmake_policy(VERSION 3.25)

# The program's list of tests, read again only when the program is newer.
function(elf_test_liste exe out)
  get_filename_component(name "${exe}" NAME)
  set(liste "${ELF_LISTEN_ORDNER}/${name}.liste")
  if(NOT EXISTS "${liste}" OR "${exe}" IS_NEWER_THAN "${liste}")
    execute_process(COMMAND "${exe}" --gtest_list_tests
      OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE fehler TIMEOUT 120)
    if(NOT rc EQUAL 0)
      message(WARNING "${exe} --gtest_list_tests failed (${rc}): ${fehler}")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    # a parameter's printed value may hold list separators or brackets; the
    # names never do, and the comments after them are not needed
    string(REGEX REPLACE "[;\\[\\]]" "_" text "${text}")
    string(REPLACE "\n" ";" zeilen "${text}")
    set(namen)
    set(suite "")
    foreach(zeile IN LISTS zeilen)
      string(REGEX REPLACE "  *#.*$" "" zeile "${zeile}")
      if(zeile MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
      elseif(zeile MATCHES "^  +([^ ]+)$" AND suite)
        list(APPEND namen "${suite}.${CMAKE_MATCH_1}")
      endif()
    endforeach()
    file(MAKE_DIRECTORY "${ELF_LISTEN_ORDNER}")
    file(WRITE "${liste}" "${namen}")
  endif()
  file(READ "${liste}" namen)
  set(${out} "${namen}" PARENT_SCOPE)
endfunction()

# The suites in the order of the list, and each suite's tests in
# elf_tests_<suite> in the caller's scope.
macro(elf_suiten namen suiten_out)
  set(${suiten_out})
  foreach(n IN LISTS ${namen})
    string(REGEX MATCH "^[^.]+" s "${n}")
    if(NOT s IN_LIST ${suiten_out})
      list(APPEND ${suiten_out} "${s}")
      set(elf_tests_${s})
    endif()
    list(APPEND elf_tests_${s} "${n}")
  endforeach()
endmacro()

# A test's or suite's milliseconds from tests/lange_tests.txt, or the default.
function(elf_kosten name standard out)
  if(DEFINED "ELF_MS_${name}")
    set(${out} "${ELF_MS_${name}}" PARENT_SCOPE)
  else()
    set(${out} "${standard}" PARENT_SCOPE)
  endif()
endfunction()

function(elf_test_hinzu name exe filter umgebung kosten_ms zeitgrenze)
  if(filter STREQUAL "")
    add_test("${name}" "${exe}")
  else()
    add_test("${name}" "${exe}" "--gtest_filter=${filter}")
  endif()
  math(EXPR s "${kosten_ms} / 1000")
  math(EXPR rest "${kosten_ms} % 1000 + 1000")
  string(SUBSTRING "${rest}" 1 3 rest)
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${umgebung}" COST "${s}.${rest}")
  if(zeitgrenze)
    set_tests_properties("${name}" PROPERTIES TIMEOUT "${zeitgrenze}")
  endif()
endfunction()

# Release tree: one test a suite, the long tests on their own.
function(elf_gruppen_einzeln exe prefix umgebung)
  if(NOT EXISTS "${exe}")
    add_test("${prefix}NOT_BUILT.${exe}" "${exe}")
    return()
  endif()
  elf_test_liste("${exe}" namen)
  elf_suiten(namen suiten)
  foreach(s IN LISTS suiten)
    if(s MATCHES "^DISABLED_")
      continue()
    endif()
    set(ausser)
    set(summe 0)
    foreach(t IN LISTS elf_tests_${s})
      string(REGEX MATCH "\\.DISABLED_" aus "${t}")
      if(aus)
        continue()
      endif()
      if("$ENV{ELF_CTEST_EINZELN}" STREQUAL "1" OR DEFINED "ELF_MS_${prefix}${t}")
        elf_kosten("${prefix}${t}" 100 ms)
        elf_test_hinzu("${prefix}${t}" "${exe}" "${t}" "${umgebung}" ${ms} "")
        # a test on its own that gtest skipped shows as skipped; a suite's
        # test shows so in the suite's output only, its siblings' result stays
        set_tests_properties("${prefix}${t}" PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
        list(APPEND ausser "${t}")
      else()
        math(EXPR summe "${summe} + 1")
      endif()
    endforeach()
    if(summe GREATER 0)
      set(filter "${s}.*")
      if(ausser)
        list(JOIN ausser ":" a)
        string(APPEND filter "-${a}")
      endif()
      # a suite not in the list of long tests: a tenth of a second a test
      math(EXPR standard "${summe} * 100")
      elf_kosten("${prefix}${s}" ${standard} ms)
      elf_test_hinzu("${prefix}${s}" "${exe}" "${filter}" "${umgebung}" ${ms} "")
    endif()
  endforeach()
endfunction()

# Sanitizer tree: the program whole, or in parts of about teil_ms each by the
# release seconds of its suites (a tenth of a second a test not listed).
function(elf_gruppen_ganz exe name umgebung ganz_ms teil_ms)
  math(EXPR teile "(${ganz_ms} + ${teil_ms} - 1) / ${teil_ms}")
  if(teile LESS_EQUAL 1 OR NOT EXISTS "${exe}")
    elf_test_hinzu("${name}" "${exe}" "" "${umgebung}" ${ganz_ms} 1800)
    return()
  endif()
  elf_test_liste("${exe}" namen)
  elf_suiten(namen suiten)
  # the costliest suite first, each into the part with the least so far
  set(sortiert)
  foreach(s IN LISTS suiten)
    # the suite's listed seconds are those of its tests not listed themselves
    set(ms 0)
    set(rest 0)
    foreach(t IN LISTS elf_tests_${s})
      if(DEFINED "ELF_MS_${t}")
        math(EXPR ms "${ms} + ${ELF_MS_${t}}")
      else()
        math(EXPR rest "${rest} + 100")
      endif()
    endforeach()
    elf_kosten("${s}" ${rest} rest)
    math(EXPR ms "${ms} + ${rest}")
    math(EXPR ms "${ms} + 1000000000")
    list(APPEND sortiert "${ms}|${s}")
  endforeach()
  list(SORT sortiert COMPARE NATURAL ORDER DESCENDING)
  foreach(i RANGE 1 ${teile})
    set(last_${i} 0)
    set(filter_${i} "")
  endforeach()
  foreach(eintrag IN LISTS sortiert)
    string(REGEX MATCH "^[0-9]+" ms "${eintrag}")
    string(REGEX REPLACE "^[0-9]+\\|" "" s "${eintrag}")
    math(EXPR ms "${ms} - 1000000000")
    set(bester 1)
    foreach(i RANGE 1 ${teile})
      if(last_${i} LESS last_${bester})
        set(bester ${i})
      endif()
    endforeach()
    math(EXPR last_${bester} "${last_${bester}} + ${ms}")
    string(APPEND filter_${bester} ":${s}.*")
  endforeach()
  math(EXPR kosten "${ganz_ms} / ${teile}")
  foreach(i RANGE 1 ${teile})
    if(filter_${i} STREQUAL "")
      continue()
    endif()
    string(SUBSTRING "${filter_${i}}" 1 -1 filter)
    elf_test_hinzu("${name}.${i}" "${exe}" "${filter}" "${umgebung}" ${kosten} 1800)
  endforeach()
endfunction()
