# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a window of its own, with no console behind it, installed into one folder
# with its chart plugin beside it, and carrying its icon and its version information. scripts/
# build-windows.sh adds the DLLs it needs, the licences, and makes the zip and the installer from
# that folder.
set_target_properties(duedadi PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS duedadi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  DESTINATION ${CMAKE_INSTALL_BINDIR}/licences RENAME duedadi-GPL-3.0-or-later.txt)

# The words Windows shows about the program, in the programs list and in the file's properties;
# the installer is handed the same ones.
set(DUEDADI_PUBLISHER "Gli sviluppatori di duedadi")
set(DUEDADI_DESCRIPTION "Due dadi: una lezione di probabilità sul lancio di due dadi")
set(DUEDADI_COPYRIGHT "© 2026 gli sviluppatori di duedadi. Licenza GNU GPL 3 o successiva.")

# The icon is drawn by the same renderer as Debian's, built for this machine, and packed by
# icotool: small sizes as bitmaps, which every part of Windows reads, 256 as PNG.
find_program(ICOTOOL icotool REQUIRED)
include(ExternalProject)
set(icon_host ${PROJECT_BINARY_DIR}/icon-host)
set(icon_render ${icon_host}/build/duedadi_icon_render)
ExternalProject_Add(duedadi_icon_host
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging/icon
  BINARY_DIR ${icon_host}/build
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${icon_render})
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(ico_sizes 16 20 24 32 40 48 64)
set(ico_pictures)
foreach(size IN LISTS ico_sizes)
  list(APPEND ico_pictures ${icon_dir}/${size}x${size}/duedadi.png)
endforeach()
set(DUEDADI_ICO ${icon_dir}/duedadi.ico)
add_custom_command(OUTPUT ${DUEDADI_ICO}
  COMMAND ${icon_render} ${icon_dir} ${ico_sizes} 256
  COMMAND ${ICOTOOL} -c -o ${DUEDADI_ICO} ${ico_pictures} -r ${icon_dir}/256x256/duedadi.png
  DEPENDS duedadi_icon_host ${PROJECT_SOURCE_DIR}/packaging/icon/render.cpp
  COMMENT "Drawing the Windows icon")
add_custom_target(duedadi_windows_icon DEPENDS ${DUEDADI_ICO})

enable_language(RC)
configure_file(${PROJECT_SOURCE_DIR}/app/windows/duedadi.rc.in ${PROJECT_BINARY_DIR}/duedadi.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/duedadi.rc PROPERTIES OBJECT_DEPENDS ${DUEDADI_ICO})
target_sources(duedadi PRIVATE ${PROJECT_BINARY_DIR}/duedadi.rc)
add_dependencies(duedadi duedadi_windows_icon)
# The installer takes the same icon; scripts/build-windows.sh finds it here.
install(FILES ${DUEDADI_ICO} DESTINATION share/duedadi)
