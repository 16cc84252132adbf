# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for the program, its menu entry, its AppStream record and its icons; CPack turns
# them into a .deb.
include(GNUInstallDirs)

# AppStream wants a reverse-DNS id; example.org is reserved (RFC 2606), so the id claims no host.
set(DUEDADI_APP_ID org.example.duedadi)
set(DUEDADI_RELEASE_DATE 2025-05-20)
set(DUEDADI_ICON_SIZES 16 22 24 32 48 64 128 256)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)

add_executable(duedadi_icon_render ${packaging_dir}/icon/render.cpp)
target_link_libraries(duedadi_icon_render PRIVATE Qt6::Gui)

set(icon_files ${icon_dir}/scalable/duedadi.svg)
foreach(size IN LISTS DUEDADI_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/duedadi.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND duedadi_icon_render ${icon_dir} ${DUEDADI_ICON_SIZES}
  DEPENDS duedadi_icon_render
  COMMENT "Drawing the icon")
add_custom_target(duedadi_icons ALL DEPENDS ${icon_files})

configure_file(${packaging_dir}/duedadi.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${DUEDADI_APP_ID}.metainfo.xml @ONLY)

install(TARGETS duedadi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/duedadi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${DUEDADI_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_dir}/scalable/duedadi.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS DUEDADI_ICON_SIZES)
  install(FILES ${icon_dir}/${size}x${size}/duedadi.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duedadi)
set(CPACK_PACKAGE_VENDOR "Sviluppatori di duedadi")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Due dadi: la probabilità del lancio di due dadi")
set(CPACK_PACKAGE_DESCRIPTION
  "Una lezione per la scuola: i casi possibili e favorevoli del lancio di due dadi\ne una simulazione di molti lanci.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sviluppatori di duedadi")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens are designed with faces these packages stand in for; no library links to them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-cherrybomb, fonts-adf-romande, fonts-quattrocento")
include(CPack)
