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
# JavaScript, and memory for the windows' pictures: without threads a start that grows, with
# them (shared memory does not grow) all of it at once, as much as Qt gives its own.
add_link_options("SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16")
if(QT_FEATURE_thread)
  add_link_options("SHELL:-s INITIAL_MEMORY=1GB")
else()
  add_link_options("SHELL:-s INITIAL_MEMORY=64MB")
endif()
# With threads, the page starts one worker for each core the browser reports, before the program:
# a run's workers then start at once, and nothing on the page's loop waits for a worker to load.
if(QT_FEATURE_thread)
  add_link_options("SHELL:-s PTHREAD_POOL_SIZE=navigator.hardwareConcurrency")
endif()
