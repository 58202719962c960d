# cmake -DPROGRAMM=… -DVERSION=… [-DEMULATOR=wine] -P ohne_anzeige.cmake
# Runs the program with its options where no display exists: it must answer and end,
# never try to open a window (Qt would abort for want of a display). On Windows the program
# has no console of its own: its answers must still reach a redirected stdout and stderr.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "")

function(pruefe erwartet_code erwartet_aus erwartet_fehler)
    execute_process(COMMAND ${EMULATOR} ${PROGRAMM} ${ARGN}
        RESULT_VARIABLE code OUTPUT_VARIABLE aus ERROR_VARIABLE fehler TIMEOUT 20)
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
