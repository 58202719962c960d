# cmake -DPROGRAMM=… -DVERSION=… [-DEMULATOR=wine] -P ohne_anzeige.cmake
# Runs the program with its options where no display exists: it must answer and end,
# never try to open a window (Qt would abort for want of a display). On Windows the program
# has no console of its own: its answers must still reach a redirected stdout and stderr.
# Without any display, and with one that names no server, the program says so in German.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "")

# The answers go into files, not pipes: under Wine the first program that needs a desktop
# starts Wine's desktop process, which inherits its standard handles and outlives it, and a
# pipe would stay open until that process ends.
function(pruefe erwartet_code erwartet_aus erwartet_fehler)
    set(datei "${CMAKE_CURRENT_BINARY_DIR}/ohne_anzeige")
    execute_process(COMMAND ${EMULATOR} ${PROGRAMM} ${ARGN}
        RESULT_VARIABLE code OUTPUT_FILE "${datei}.aus" ERROR_FILE "${datei}.fehler" TIMEOUT 20)
    file(READ "${datei}.aus" aus)
    file(READ "${datei}.fehler" fehler)
    file(REMOVE "${datei}.aus" "${datei}.fehler")
    if(NOT code STREQUAL erwartet_code)
        message(FATAL_ERROR "wandlex ${ARGN}: exit ${code}, expected ${erwartet_code}\n${aus}${fehler}")
    endif()
    if(NOT aus MATCHES "${erwartet_aus}")
        message(FATAL_ERROR "wandlex ${ARGN}: stdout does not match \"${erwartet_aus}\":\n${aus}")
    endif()
    if(NOT fehler MATCHES "${erwartet_fehler}")
        message(FATAL_ERROR "wandlex ${ARGN}: stderr does not match \"${erwartet_fehler}\":\n${fehler}")
    endif()
endfunction()

pruefe(0 "^wandlex ${VERSION}\n$" "^$" --version)
pruefe(0 "^Aufruf: wandlex .*--version" "^$" --help)
pruefe(2 "^$" "unbekannte Option „--unsinn“.*wandlex --help" --unsinn)
pruefe(2 "^$" "^wandlex: die Option „--help“ nimmt keinen Wert an\n" --help=foo)

if(NOT EMULATOR)
    # No display at all: one German line and exit code 1, never Qt's abort.
    pruefe(1 "^$" "^wandlex: keine grafische Anzeige gefunden \\(DISPLAY ist nicht gesetzt\\)\n$")
    # A display that names no server.
    set(ENV{DISPLAY} ":4711")
    pruefe(1 "^$" "^wandlex: keine grafische Anzeige gefunden \\(DISPLAY=„:4711“ nennt keine, die antwortet\\)\n$")
    set(ENV{DISPLAY} "")
    # Qt's own options go to Qt: this one gives it a platform without a display.
    pruefe(0 "^Fenstersymbol: [0-9]+ von 4096" "" -platform offscreen --symbol-pruefen)
    pruefe(0 "^Fenstersymbol: [0-9]+ von 4096" "" --symbol-pruefen -reverse -style Fusion --platform offscreen)
    # A relative HOME is refused by its name.
    set(ENV{HOME} "relhome")
    pruefe(1 "^$" "^wandlex: HOME ist kein absoluter Pfad: „relhome“" -platform offscreen)
endif()

# An answer that cannot be written is an error, as with GNU tools: a full disk, a closed stdout.
if(NOT EMULATOR AND EXISTS /dev/full)
    execute_process(COMMAND ${PROGRAMM} --help OUTPUT_FILE /dev/full
        RESULT_VARIABLE code ERROR_VARIABLE fehler TIMEOUT 20)
    if(NOT code STREQUAL "1" OR NOT fehler MATCHES "^wandlex: Schreibfehler: .+\n$")
        message(FATAL_ERROR "wandlex --help >/dev/full: exit ${code}\n${fehler}")
    endif()
    execute_process(COMMAND sh -c "exec \"$0\" --version >&-" ${PROGRAMM}
        RESULT_VARIABLE code ERROR_VARIABLE fehler TIMEOUT 20)
    if(NOT code STREQUAL "1" OR NOT fehler MATCHES "^wandlex: Schreibfehler: .+\n$")
        message(FATAL_ERROR "wandlex --version >&-: exit ${code}\n${fehler}")
    endif()
endif()
