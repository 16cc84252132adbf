; SPDX-FileCopyrightText: 2026 The duedadi developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for the current user: no administrator, everything under the user's own folders,
; and an uninstaller that takes away all that it put there. scripts/build-windows.sh runs
;   makensis -DSTAGE=<folder to install> -DVERSION=<x.y.z> -DOUTFILE=<installer.exe> duedadi.nsi
; A 64-bit installer, as the program is: it runs wherever the program does.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "Due dadi"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\duedadi"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\duedadi"
!define MENU_MAIN "$SMPROGRAMS\Due dadi.lnk"
!define MENU_BOARD "$SMPROGRAMS\Due dadi sulla LIM (adatta allo schermo).lnk"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\duedadi-GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\disinstalla.exe"
  CreateShortcut "${MENU_MAIN}" "$INSTDIR\duedadi.exe"
  CreateShortcut "${MENU_BOARD}" "$INSTDIR\duedadi.exe" "--adatta"
  ; The entry of Windows' list of installed programs, in the user's own part of the registry.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Due dadi"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The duedadi developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\duedadi.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\disinstalla.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\disinstalla.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "${MENU_MAIN}"
  Delete "${MENU_BOARD}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The program writes nothing into its folder: all that is there came with the installer.
  RMDir /r "$INSTDIR"
  ; Windows' folder for the user's own programs, if this one was all it held.
  RMDir "$LOCALAPPDATA\Programs"
SectionEnd
