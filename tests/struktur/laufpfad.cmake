# Fails when the program carries a run path (RPATH or RUNPATH): an empty or relative entry
# makes the loader search the current folder for libraries, and the program needs none of
# its own. cmake -DPROGRAMM=<file> -P this.
execute_process(COMMAND readelf -d "${PROGRAMM}" OUTPUT_VARIABLE kopf RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAMM}")
endif()
string(REGEX MATCH "\\((RPATH|RUNPATH)\\)[^\n]*" pfad "${kopf}")
if(pfad)
    message(FATAL_ERROR "${PROGRAMM} has a run path: ${pfad}")
endif()
