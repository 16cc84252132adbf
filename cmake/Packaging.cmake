# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules for the program, its menu entry, its AppStream record, its icons, its manual page
# and the copyright and changelog Debian wants beside them; CPack turns them into a .deb.
include(GNUInstallDirs)

# AppStream wants a reverse-DNS id; example.org is reserved (RFC 2606), so the id claims no host.
set(DUEDADI_APP_ID org.example.duedadi)
# The date of the newest entry of packaging/changelog; the packaging tests hold the two together.
set(DUEDADI_RELEASE_DATE 2026-12-22)
set(DUEDADI_CONTACT "The duedadi developers <duedadi@example.org>")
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

# Debian installs manual pages and changelogs compressed, without a name or time in the header.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(doc_dir ${PROJECT_BINARY_DIR}/doc)
set(changelog ${doc_dir}/changelog.Debian)
set(manual ${doc_dir}/duedadi.1)
add_custom_command(OUTPUT ${changelog}.gz ${manual}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging_dir}/changelog ${changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging_dir}/duedadi.1 ${manual}
  COMMAND ${GZIP_PROGRAM} -9nf ${changelog} ${manual}
  DEPENDS ${packaging_dir}/changelog ${packaging_dir}/duedadi.1
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(duedadi_docs ALL DEPENDS ${changelog}.gz ${manual}.gz)

configure_file(${packaging_dir}/duedadi.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${DUEDADI_APP_ID}.metainfo.xml @ONLY)

# Read-only relocations resolved at start, as Debian links its programs.
target_link_options(duedadi PRIVATE LINKER:-z,relro,-z,now)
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
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package holds what the build made: cpack and `make install` build nothing first, so that the
# packaging tests never relink the programs that other tests are running.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duedadi)
set(CPACK_PACKAGE_VENDOR "The duedadi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Due dadi: la probabilità del lancio di due dadi")
set(CPACK_PACKAGE_DESCRIPTION
  "Una lezione per la scuola: i casi possibili e favorevoli del lancio di due dadi\ne una simulazione di molti lanci.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUEDADI_CONTACT}")
# The Debian revision of the newest changelog entry.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens are designed with faces these packages stand in for; no library links to them. Qt's
# own translations give its save and print dialogs their Italian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-cherrybomb, fonts-adf-romande, fonts-quattrocento, qt6-translations-l10n")
include(CPack)
