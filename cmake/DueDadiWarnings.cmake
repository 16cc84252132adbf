# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of ours is compiled with: one interface target, linked to every target
# that this folder and the folders below it define from here on. Imported targets are not ours and
# do not get them. CMAKE_COMPILE_WARNING_AS_ERROR makes them stop the build.
add_library(duedadi_warnings INTERFACE)
# The design tables leave unset fields to their defaults on purpose.
target_compile_options(duedadi_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
link_libraries(duedadi_warnings)
