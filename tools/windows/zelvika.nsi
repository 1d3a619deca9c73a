; The Windows installer: Russian pages, installed for every user of the machine under
; Program Files, a Start-menu entry, an entry in the system's list of installed programs,
; and an uninstaller that removes exactly what was installed. tools/windows/package runs
; makensis with the version, the stage folder and the three file lists it writes from that
; folder (FILES installs each file, UNFILES removes each file, UNDIRS each folder again).
; A 64-bit installer for a 64-bit program: it writes to the 64-bit Program Files and
; registry by nature, and a 32-bit Windows refuses it at once.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The same installer from the same commit: no file's time on the build machine goes into it
; (the installed files take the time they are installed at).
SetDateSave off

!include LogicLib.nsh
!include MUI2.nsh

!define PRODUCT "Зельвика"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvika"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Held by every running copy of the program (app::announceRunning), in every session.
!define RUNNING_MUTEX "Global\Zelvika.Running"
; What a silent run that changed nothing because of a running copy ends with.
!define REFUSED 2

; NSIS's Russian texts name the program in the genitive nearly everywhere ("мастер установки
; …", "Установка …", "копирование файлов …"): the name is given in that form, and the few
; texts that want another are written out below.
Name "программы «${PRODUCT}»"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${PRODUCT}"
; An update goes where the installed copy is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText " "

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2004 ${PRODUCT}. Все права защищены."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The pages' own texts, with the quotation marks of Russian typography throughout (NSIS's
; click prompts have straight ones), and titles of three lines, which the name's genitive
; needs.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Мастер установит программу «${PRODUCT}» на ваш компьютер.$\r$\n$\r$\nНажмите кнопку «Далее», чтобы продолжить."
!insertmacro MUI_PAGE_WELCOME
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа «${PRODUCT}» будет установлена в указанную папку. Чтобы выбрать другую папку, нажмите кнопку «Обзор». Нажмите кнопку «Установить», чтобы установить программу."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Установка программы «${PRODUCT}» выполнена.$\r$\n$\r$\nНажмите кнопку «Готово», чтобы выйти из программы установки."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION startAsTheUser
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить программу «${PRODUCT}»"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_SUBTEXT "Удаление программы «${PRODUCT}» с вашего компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа «${PRODUCT}» будет удалена с вашего компьютера. Нажмите кнопку «Удалить», чтобы удалить программу."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Nothing is changed while the program runs: Windows would refuse to replace or remove its
; files, and what went before them would be gone. The user is asked to close it; a silent
; run ends at once, with a status that says so.
!macro REFUSE_WHILE_RUNNING un
Function ${un}refuseWhileRunning
  check:
  ; Found, or there but not ours to open (another user's copy): running either way.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p.r0 ?e'
  Pop $1
  ${If} $0 P= 0
  ${AndIf} $1 <> 5
    Return
  ${EndIf}
  System::Call 'kernel32::CloseHandle(p r0)'
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Программа «${PRODUCT}» запущена. Закройте её и нажмите «Повтор»." \
    /SD IDCANCEL IDRETRY check
  SetErrorLevel ${REFUSED}
  Quit
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING ""
!insertmacro REFUSE_WHILE_RUNNING "un."

; The finish page starts the program as the user whose desktop it is, not as the administrator
; the installer runs as: a second explorer.exe hands what it is asked to open to the desktop's
; running shell, which starts the program as a double click on it would, unelevated. The path
; is quoted whole, as it may hold blanks and commas; Windows allows no quotation mark in it.
Function startAsTheUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\zelvika.exe"'
FunctionEnd

; For every user of the machine: the shortcut goes into the Start menu of all users.
Function .onInit
  SetShellVarContext all
  Call refuseWhileRunning
FunctionEnd

Function un.onInit
  SetShellVarContext all
  Call un.refuseWhileRunning
FunctionEnd

; An installed copy, wherever it is, goes first through its own uninstaller, which knows
; what that version installed: nothing of it stays beside the new one, and one entry
; remains. Run in place (_?=), as a copy in the temporary folder would not say how it went.
Function removeInstalledCopy
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${IfNot} ${FileExists} "$0\uninstall.exe"
    Return
  ${EndIf}
  ExecWait '"$0\uninstall.exe" /S _?=$0' $1
  ${If} $1 <> 0
    MessageBox MB_OK|MB_ICONSTOP "Не удалось удалить прежнюю версию программы из папки $0." /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  ; Running in place, it could not remove itself.
  Delete "$0\uninstall.exe"
  RMDir "$0"
FunctionEnd

Section
  ; The program may have been started while the pages were shown.
  Call refuseWhileRunning
  Call removeInstalledCopy
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\zelvika.exe" "" "$INSTDIR\zelvika.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zelvika.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The program's files first; the uninstaller, the shortcut and last the entry only once they
; are all gone, so that whatever stays can still be uninstalled.
Section "Uninstall"
  Call un.refuseWhileRunning
  ClearErrors
  !include "${UNFILES}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Не все файлы программы удалось удалить из папки $INSTDIR." /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  ; Only if empty: a folder the user chose may hold files of their own.
  !include "${UNDIRS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
