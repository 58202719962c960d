# cmake -DPROGRAMM=… -DVERSION=… -DEMULATOR=wine -P konsole_zehnmal.cmake
# Types "wandlex.exe -v" ten times at cmd.exe's prompt: every answer must stand right after the
# prompt it was typed at, before cmd.exe shows the next one (cmd.exe waits for console
# programs only; a program with windows would answer after the prompts, or not at all).
set(ENV{DISPLAY} "")
string(REPLACE "/" "\\" programm "Z:${PROGRAMM}")
set(eingabe "${CMAKE_CURRENT_BINARY_DIR}/konsole_zehnmal.txt")
file(WRITE "${eingabe}" "")
foreach(i RANGE 1 10)
    file(APPEND "${eingabe}" "${programm} -v\r\n")
endforeach()
file(APPEND "${eingabe}" "exit\r\n")
execute_process(COMMAND ${EMULATOR} cmd INPUT_FILE "${eingabe}"
    OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE code TIMEOUT 120)
string(REPLACE "\r" "" aus "${aus}")
string(REGEX MATCHALL ">wandlex ${VERSION}\n" antworten "${aus}")
list(LENGTH antworten anzahl)
if(NOT anzahl EQUAL 10)
    message(FATAL_ERROR "${anzahl} of 10 answers right after their prompt (exit ${code}):\n${aus}${fehler}")
endif()
