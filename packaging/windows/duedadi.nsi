; SPDX-FileCopyrightText: 2026 The duedadi developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for the current user: no administrator, everything under the user's own folders,
; and an uninstaller that takes away all that it put there. scripts/build-windows.sh runs
;   makensis -DSTAGE=<folder to install> -DFILES=<its list, from deploy.py nsis> -DVERSION=<x.y.z>
;            -DICON=<duedadi.ico> -DLICENCE=<licence page text> -DOUTFILE=<installer.exe> duedadi.nsi
; Neither ever replaces or removes part of the program: while Due dadi runs (the mutex it holds)
; or while any of its files cannot be written, both ask for it to be closed, and a silent run ends
; with status 2 having changed nothing.
; A 64-bit installer, as the program is: it runs wherever the program does.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define PUBLISHER "Gli sviluppatori di duedadi"
!define RUNNING_MUTEX "duedadi-aperto"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\duedadi"
!define MENU_MAIN "$SMPROGRAMS\Due dadi.lnk"
!define MENU_BOARD "$SMPROGRAMS\Due dadi sulla LIM (adatta allo schermo).lnk"
; The status of a silent run that did nothing because the program was open.
!define STATUS_OPEN 2

Name "Due dadi"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\duedadi"
ShowInstDetails nevershow
ShowUninstDetails nevershow
; A file that cannot be written stops the installer, never skipped in silence.
AllowSkipFiles off

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "Due dadi"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Due dadi"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "© 2026 gli sviluppatori di duedadi. Licenza GNU GPL 3 o successiva."

; Says what went wrong: in a box, or on the standard error of a silent run where it has one (a
; shell, a script), then ends with STATUS_OPEN. $R0 holds the text.
!macro SAY_AND_QUIT
  ${If} ${Silent}
    System::Call 'kernel32::GetStdHandle(i -12) p .r1'
    ${If} $1 != 0
    ${AndIf} $1 != -1
      StrCpy $R0 "$R0$\r$\n"
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R0, i -1, p 0, i 0, p 0, p 0) i .r2'
      System::Alloc $2
      Pop $3
      System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R0, i -1, p r3, i r2, p 0, p 0)'
      IntOp $2 $2 - 1
      System::Call 'kernel32::WriteFile(p r1, p r3, i r2, *i .r4, p 0)'
      System::Free $3
    ${EndIf}
  ${Else}
    MessageBox MB_OK|MB_ICONINFORMATION "$R0"
  ${EndIf}
  SetErrorLevel ${STATUS_OPEN}
  Quit
!macroend

; $R9: empty, or a file of the program that is in use and could not be opened for writing.
!macro CHECK_FILE NAME
  ${If} $R9 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${NAME}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${NAME}" a
    ${If} ${Errors}
      StrCpy $R9 "$INSTDIR\${NAME}"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

; Waits, asking, until the program is closed and every file it has in $INSTDIR can be written;
; $R8 is the verb of what is to be done ("aggiornare", "disinstallare"). A silent run, or a user
; who gives up, ends here with nothing changed. The uninstaller, running, leaves itself out.
!macro WAIT_FOR_CLOSED WHO
  ${Do}
    StrCpy $R9 ""
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 != 0
      System::Call 'kernel32::CloseHandle(p r0)'
      StrCpy $R9 "aperto"
    ${Else}
      !insertmacro DUEDADI_EACH_FILE CHECK_FILE
      !if "${WHO}" == "installer"
        !insertmacro CHECK_FILE "disinstalla.exe"
      !endif
    ${EndIf}
    ${If} $R9 == ""
      ${Break}
    ${EndIf}
    ${If} $R9 == "aperto"
      StrCpy $R0 "Due dadi è aperto: chiudilo, poi premi Riprova per $R8 il programma."
    ${Else}
      StrCpy $R0 "Un file di Due dadi è in uso e non può essere sostituito né tolto:$\r$\n$R9$\r$\n$\r$\nChiudi Due dadi, o il programma che usa il file, poi premi Riprova."
    ${EndIf}
    ${If} ${Silent}
      ${If} $R9 == "aperto"
        StrCpy $R0 "Due dadi è aperto: chiudilo e ripeti. Non è stato cambiato nulla."
      ${Else}
        StrCpy $R0 "Un file di Due dadi è in uso ($R9): chiudi il programma che lo usa e ripeti. Non è stato cambiato nulla."
      ${EndIf}
      !insertmacro SAY_AND_QUIT
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0$\r$\n$\r$\nAnnulla lascia tutto com'è." IDRETRY duedadi_retry
    StrCpy $R0 "Non è stato cambiato nulla: Due dadi è rimasto com'era."
    !insertmacro SAY_AND_QUIT
    duedadi_retry:
  ${Loop}
!macroend

Section
  SetShellVarContext current
  StrCpy $R8 "installare"
  ${If} ${FileExists} "$INSTDIR\duedadi.exe"
    StrCpy $R8 "aggiornare"
  ${EndIf}
  !insertmacro WAIT_FOR_CLOSED installer
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\disinstalla.exe"
  CreateShortcut "${MENU_MAIN}" "$INSTDIR\duedadi.exe" "" "$INSTDIR\duedadi.exe" 0
  CreateShortcut "${MENU_BOARD}" "$INSTDIR\duedadi.exe" "--adatta" "$INSTDIR\duedadi.exe" 0
  ; The entry of Windows' list of installed programs, in the user's own part of the registry. The
  ; uninstaller runs in place (_?=): no copy of it is left in the temporary folder.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Due dadi"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\duedadi.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\disinstalla.exe" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\disinstalla.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!macro DELETE_FILE NAME
  Delete "$INSTDIR\${NAME}"
!macroend
!macro REMOVE_FOLDER NAME
  RMDir "$INSTDIR\${NAME}"
!macroend

Section "Uninstall"
  SetShellVarContext current
  StrCpy $R8 "disinstallare"
  !insertmacro WAIT_FOR_CLOSED uninstaller
  Delete "${MENU_MAIN}"
  Delete "${MENU_BOARD}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The list's own key, if the installer made it for this entry alone.
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ; What the installer put there, and no more: a file of the user's keeps its folder.
  !insertmacro DUEDADI_EACH_FILE DELETE_FILE
  !insertmacro DUEDADI_EACH_FOLDER REMOVE_FOLDER
  Delete "$INSTDIR\disinstalla.exe"
  RMDir "$INSTDIR"
  ; Windows' folder for the user's own programs, if this one was all it held.
  RMDir "$LOCALAPPDATA\Programs"
  ; The uninstaller itself cannot go while it runs: a batch file in the temporary folder, run by a
  ; hidden command prompt, takes it once it has ended, then the folders left empty and itself. The
  ; paths go on its command line, which keeps every letter of a user's name.
  ${If} ${FileExists} "$EXEPATH"
    GetTempFileName $0
    Rename "$0" "$0.bat"
    FileOpen $1 "$0.bat" w
    FileWrite $1 '@echo off$\r$\n'
    FileWrite $1 'cd /d "%~dp0"$\r$\n'
    FileWrite $1 'set n=0$\r$\n'
    FileWrite $1 ':again$\r$\n'
    FileWrite $1 'del /f /q "%~1" 2>nul$\r$\n'
    FileWrite $1 'set /a n+=1$\r$\n'
    FileWrite $1 'if not exist "%~1" goto gone$\r$\n'
    FileWrite $1 'if %n% geq 120 goto gone$\r$\n'
    FileWrite $1 'ping -n 2 -w 500 127.0.0.1 >nul$\r$\n'
    FileWrite $1 'goto again$\r$\n'
    FileWrite $1 ':gone$\r$\n'
    FileWrite $1 'rd "%~2" 2>nul$\r$\n'
    FileWrite $1 'rd "%~3" 2>nul$\r$\n'
    FileWrite $1 'rd "%~4" 2>nul$\r$\n'
    FileWrite $1 'del "%~f0"$\r$\n'
    FileClose $1
    ; Started in the temporary folder: no process may stand in a folder that is to go.
    SetOutPath "$TEMP"
    ExecShell "open" "$SYSDIR\cmd.exe" '/d /q /c ""$0.bat" "$EXEPATH" "$EXEDIR" "$INSTDIR" "$LOCALAPPDATA\Programs""' SW_HIDE
  ${EndIf}
SectionEnd
