; The Windows installer of Wandlex, built by Debian's makensis (scripts/windows.sh):
;   makensis -DVERSION=1.0.0 -DPROGRAMM=<folder with wandlex.exe and translations\>
;            -DSYMBOL=<wandlex.ico> -DAUSGABE=<Wandlex-1.0.0-Setup.exe> wandlex.nsi
; It installs for all users into Program Files, with a Start-menu entry and an uninstaller
; that removes everything it put there. /S installs and uninstalls without asking.
; A 64-bit installer for a 64-bit program: it runs where the program runs (and under a Wine
; without 32-bit support).
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "Wandlex"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wandlex"

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "Die Entwickler von ${NAME}"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Wandlex"
    SetOutPath "$INSTDIR"
    File "${PROGRAMM}\wandlex.exe"
    SetOutPath "$INSTDIR\translations"
    File "${PROGRAMM}\translations\qtbase_de.qm"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${NAME}"
    CreateShortcut "$SMPROGRAMS\${NAME}\${NAME}.lnk" "$INSTDIR\wandlex.exe" "" "$INSTDIR\wandlex.exe" 0

    WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "${NAME}"
    WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\wandlex.exe,0"
    WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}\${NAME}.lnk"
    RMDir "$SMPROGRAMS\${NAME}"
    Delete "$INSTDIR\translations\qtbase_de.qm"
    RMDir "$INSTDIR\translations"
    Delete "$INSTDIR\wandlex.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd
