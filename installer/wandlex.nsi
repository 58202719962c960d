; The Windows installer of Wandlex, built by Debian's makensis (scripts/windows.sh):
;   makensis -DVERSION=1.0.0 -DPROGRAMM=<folder with wandlex.exe, LICENSE.txt, translations\>
;            -DSYMBOL=<wandlex.ico> -DBILD=<wandlex-setup.bmp> -DAUSGABE=<Wandlex-1.0.0-Setup.exe>
;            -DHERAUSGEBER=<the licence's copyright holder> -DHOMEPAGE=<address>
;            [-DSIGNIEREN=<command that signs the file named after it in place>] wandlex.nsi
; With administrator rights it installs for all users (Program Files, entry under HKLM),
; without them for the current user (%LOCALAPPDATA%\Programs, entry under HKCU); /AllUsers and
; /CurrentUser choose. An earlier installation is updated in its own folder and mode. Neither
; the setup nor the uninstaller touches a Wandlex that still runs: they ask to close it.
; /S installs and uninstalls without asking; the uninstaller's /Einstellungen removes the
; settings too.
; A 64-bit installer for a 64-bit program: it runs where the program runs (and under a Wine
; without 32-bit support).
Target amd64-unicode
Unicode true

!define NAME "Wandlex"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wandlex"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; The folder of an earlier installation, and its mode (HKLM first, then HKCU).
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
    "Für die Installation für alle Benutzer fehlen Ihrem Konto die Administratorrechte."
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

Name "${NAME}"
Caption "${NAME} ${VERSION} Setup"
UninstallCaption "${NAME} ${VERSION} entfernen"
OutFile "${AUSGABE}"
; No "Nullsoft Install System" line at the foot of the pages.
BrandingText " "
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

!ifdef SIGNIEREN
!finalize '${SIGNIEREN} "%1"' = 0
!uninstfinalize '${SIGNIEREN} "%1"' = 0
!endif

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
; The program's picture on the welcome and finish pages, in place of NSIS's own
; (data/wandlex-setup.bmp: data/symbol/wandlex-128.png on a light gradient, 164 x 314).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BILD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BILD}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE "Willkommen bei ${NAME} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent installiert ${NAME} ${VERSION}, den Umrechner für \
    Währungen, Längen, Geschwindigkeiten, Temperaturen, Leistung und Volumen.$\r$\n$\r$\n\
    Eine ältere Version wird in ihrem Ordner ersetzt; Ihre Einstellungen bleiben.$\r$\n$\r$\n\
    Klicken Sie auf Weiter, um fortzufahren."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${PROGRAMM}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\wandlex.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Wandlex starten"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.einstellungenSeite un.einstellungenGewaehlt
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${HERAUSGEBER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "Copyright (c) ${HERAUSGEBER}"

Var EinstellungenEntfernen
Var Kasten
Var AlterOrdner

; Waits until no Wandlex runs from the folder on the stack: the program's file cannot be
; opened for writing while any user runs it. Wiederholen looks again; Abbrechen (and a silent
; run) ends with exit code 2, before anything was changed.
!macro PruefeLaeuft PREFIX
Function ${PREFIX}pruefeLaeuft
    Exch $0
    Push $1
    ${Do}
        ${IfNot} ${FileExists} "$0\wandlex.exe"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $1 "$0\wandlex.exe" a
        ${IfNot} ${Errors}
            FileClose $1
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Wandlex läuft noch. Bitte schließen Sie es und wählen Sie Wiederholen." \
            /SD IDCANCEL IDRETRY weiter
        DetailPrint "Abgebrochen: Wandlex läuft noch in $0."
        SetErrorLevel 2
        ; An aborted uninstaller would end with 0 all the same.
        !if "${PREFIX}" == "un."
            Quit
        !else
            Abort
        !endif
        weiter:
    ${Loop}
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro PruefeLaeuft ""
!insertmacro PruefeLaeuft "un."

; Removes what the setup puts into a folder, the program first: when that fails, nothing else
; was touched. Leaves the error flag set on any failure.
!macro EntferneDateien ORDNER FEHLER
    ClearErrors
    Delete "${ORDNER}\wandlex.exe"
    ${If} ${Errors}
        StrCpy ${FEHLER} "${ORDNER}\wandlex.exe"
    ${Else}
        Delete "${ORDNER}\translations\qtbase_de.qm"
        RMDir "${ORDNER}\translations"
        Delete "${ORDNER}\LICENSE.txt"
        Delete "${ORDNER}\uninstall.exe"
        RMDir "${ORDNER}"
    ${EndIf}
!macroend

; The entry in "Apps" / "Software", under the key of the mode.
!macro Eintrag WURZEL MODUS GROESSE
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "DisplayName" "${NAME}"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "Publisher" "${HERAUSGEBER}"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\wandlex.exe,0"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" ${MODUS}'
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" ${MODUS} /S'
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "HelpLink" "${HOMEPAGE}"
    WriteRegStr ${WURZEL} "${UNINST_KEY}" "Comments" "Hilfe im Programm: F1 in jedem Fenster"
    WriteRegDWORD ${WURZEL} "${UNINST_KEY}" "EstimatedSize" ${GROESSE}
    WriteRegDWORD ${WURZEL} "${UNINST_KEY}" "NoModify" 1
    WriteRegDWORD ${WURZEL} "${UNINST_KEY}" "NoRepair" 1
!macroend

Function .onInit
    SetRegView 64
    ; /D= sets the folder before this runs; MultiUser would put its default in its place.
    StrCpy $R9 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ; The folder of the installation that this one updates (empty: none).
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $AlterOrdner HKLM "${UNINST_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr $AlterOrdner HKCU "${UNINST_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $R9 != ""
        StrCpy $INSTDIR $R9
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    StrCpy $R9 $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    ; The mode is the one whose entry names this uninstaller's folder.
    ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
    ReadRegStr $1 HKCU "${UNINST_KEY}" "InstallLocation"
    ${If} $0 == $R9
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            MessageBox MB_OK|MB_ICONSTOP \
                "Wandlex ist für alle Benutzer installiert; zum Entfernen sind Administratorrechte nötig." \
                /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${ElseIf} $1 == $R9
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
    StrCpy $INSTDIR $R9
    StrCpy $EinstellungenEntfernen ${BST_UNCHECKED}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/Einstellungen" $1
    ${IfNot} ${Errors}
        StrCpy $EinstellungenEntfernen ${BST_CHECKED}
    ${EndIf}
FunctionEnd

Section "Wandlex"
    Push $INSTDIR
    Call pruefeLaeuft
    ${If} $AlterOrdner != ""
    ${AndIf} $AlterOrdner != $INSTDIR
        Push $AlterOrdner
        Call pruefeLaeuft
    ${EndIf}

    SetOverwrite on
    ClearErrors
    SetOutPath "$INSTDIR"
    File "${PROGRAMM}\wandlex.exe"
    File "${PROGRAMM}\LICENSE.txt"
    SetOutPath "$INSTDIR\translations"
    File "${PROGRAMM}\translations\qtbase_de.qm"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "Wandlex konnte nicht nach $INSTDIR geschrieben werden." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}

    ; The copy in the earlier folder goes once the new one is complete.
    ${If} $AlterOrdner != ""
    ${AndIf} $AlterOrdner != $INSTDIR
        !insertmacro EntferneDateien "$AlterOrdner" $0
        ${If} ${Errors}
            DetailPrint "Die ältere Version in $AlterOrdner blieb: $0 ließ sich nicht löschen."
        ${EndIf}
    ${EndIf}

    CreateDirectory "$SMPROGRAMS\${NAME}"
    CreateShortcut "$SMPROGRAMS\${NAME}\${NAME}.lnk" "$INSTDIR\wandlex.exe" "" "$INSTDIR\wandlex.exe" 0

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${If} $MultiUser.InstallMode == "AllUsers"
        !insertmacro Eintrag HKLM "/AllUsers" $0
    ${Else}
        !insertmacro Eintrag HKCU "/CurrentUser" $0
    ${EndIf}
SectionEnd

Function un.einstellungenSeite
    !insertmacro MUI_HEADER_TEXT "Einstellungen" "Was Wandlex sich gemerkt hat (Ordner, Drucker)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateCheckbox} 0 0 100% 12u "Auch die Einstellungen entfernen"
    Pop $Kasten
    ${NSD_SetState} $Kasten $EinstellungenEntfernen
    nsDialogs::Show
FunctionEnd

Function un.einstellungenGewaehlt
    ${NSD_GetState} $Kasten $EinstellungenEntfernen
FunctionEnd

Section "Uninstall"
    Push $INSTDIR
    Call un.pruefeLaeuft
    !insertmacro EntferneDateien "$INSTDIR" $0
    ${If} ${Errors}
        ; The program and its entry stay whole: it can be removed later.
        MessageBox MB_OK|MB_ICONSTOP "Wandlex wurde nicht entfernt: $0 ließ sich nicht löschen." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; The entry and the Start-menu entry only if they are this installation's: a stray copy
    ; in another folder leaves those of the installation alone.
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr $0 HKCU "${UNINST_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $0 == $INSTDIR
        Delete "$SMPROGRAMS\${NAME}\${NAME}.lnk"
        RMDir "$SMPROGRAMS\${NAME}"
        ${If} $MultiUser.InstallMode == "AllUsers"
            DeleteRegKey HKLM "${UNINST_KEY}"
        ${Else}
            DeleteRegKey HKCU "${UNINST_KEY}"
        ${EndIf}
    ${EndIf}
    ${If} $EinstellungenEntfernen == ${BST_CHECKED}
        ; The settings of the user who uninstalls (the program keeps them per user).
        SetShellVarContext current
        Delete "$LOCALAPPDATA\wandlex\wandlex.conf"
        RMDir "$LOCALAPPDATA\wandlex"
        DetailPrint "Einstellungen entfernt: $LOCALAPPDATA\wandlex\wandlex.conf"
    ${Else}
        DetailPrint "Die Einstellungen bleiben für eine spätere Installation."
    ${EndIf}
SectionEnd
