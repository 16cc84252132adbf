# One call per Qt Test executable, so that every suite runs the same way under CTest:
# widget tests on the offscreen platform, with the Italian locale that the captions are written for.
function(duedadi_add_qtest name)
  cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM};LANG=it_IT.UTF-8;LC_ALL=;LC_NUMERIC=it_IT.UTF-8;QT_SCALE_FACTOR=1"
    TIMEOUT 600)
endfunction()
