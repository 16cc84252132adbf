# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a window of its own, with no console behind it, installed into one folder
# with its chart plugin beside it. scripts/build-windows.sh adds the DLLs it needs, the licences,
# and makes the zip and the installer from that folder.
set_target_properties(duedadi PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS duedadi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  DESTINATION ${CMAKE_INSTALL_BINDIR}/licences RENAME duedadi-GPL-3.0-or-later.txt)
