# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of ours is compiled with; with DUEDADI_WERROR they stop the build.
# They are set on our own targets only, so nothing imported or generated elsewhere inherits them.

function(duedadi_set_warnings target)
  get_target_property(type ${target} TYPE)
  get_target_property(done ${target} DUEDADI_WARNINGS)
  if(type STREQUAL "INTERFACE_LIBRARY" OR done)
    return()
  endif()
  set_target_properties(${target} PROPERTIES DUEDADI_WARNINGS ON)
  # The design tables leave unset fields to their defaults on purpose.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(DUEDADI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds a folder of the build and sets the warnings on every target it defines, so that a target
# added there later cannot be left without them.
function(duedadi_add_folder folder)
  add_subdirectory(${folder})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    duedadi_set_warnings(${target})
  endforeach()
endfunction()
