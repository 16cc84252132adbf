# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a web page (WebAssembly, built with emscripten against a static Qt). C++
# exceptions are caught as on the desktop: Qt's own link options would make every throw abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
get_target_property(web_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM web_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${web_link_options}")
# What Qt's own executables get on wasm: the two string helpers its platform code calls from
# JavaScript, and a start of memory the windows' pictures fit in (it grows from there).
add_link_options("SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
  "SHELL:-s INITIAL_MEMORY=64MB")
