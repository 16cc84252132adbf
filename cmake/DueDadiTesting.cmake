# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every test runs with: the Italian locale that the captions are written for, no scaling of
# its own, and under the sanitizers their options and the suppressions of the platform's leaks.
set(DUEDADI_TEST_ENV "LANG=it_IT.UTF-8;LC_ALL=;LC_NUMERIC=it_IT.UTF-8;QT_SCALE_FACTOR=1")
if(DUEDADI_SANITIZE MATCHES "^(address|ON)$")
  list(APPEND DUEDADI_TEST_ENV
    "ASAN_OPTIONS=detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform-leaks.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
elseif(DUEDADI_SANITIZE STREQUAL "thread")
  list(APPEND DUEDADI_TEST_ENV
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp")
endif()
# How many times slower than a plain build the suites run here: every time bound left in them
# grows by it (tests/support/timefactor.h). -DDUEDADI_TEST_TIME_FACTOR=N overrides it.
if(NOT DEFINED DUEDADI_TEST_TIME_FACTOR)
  if(DUEDADI_SANITIZE STREQUAL "thread" OR CMAKE_CROSSCOMPILING)
    set(DUEDADI_TEST_TIME_FACTOR 10)
  elseif(DUEDADI_SANITIZE)
    set(DUEDADI_TEST_TIME_FACTOR 3)
  else()
    set(DUEDADI_TEST_TIME_FACTOR 1)
  endif()
endif()
list(APPEND DUEDADI_TEST_ENV "DUEDADI_TEST_TIME_FACTOR=${DUEDADI_TEST_TIME_FACTOR}")
# qemu's user-mode emulation cannot start a child process from the program it runs, so the
# suites that start one skip that case there.
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "qemu")
  list(APPEND DUEDADI_TEST_ENV "DUEDADI_TEST_NO_CHILD_PROCESSES=1")
endif()

# One call per Qt Test executable; widget tests run on the offscreen platform unless told otherwise.
function(duedadi_add_qtest name)
  cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM};${DUEDADI_TEST_ENV}"
    TIMEOUT 600)
endfunction()
