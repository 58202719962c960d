# The home, temporary and runtime folders of the tests, inside the build tree:
#   cmake -DORDNER=<folder> -DSCHRITT=anlegen -P this   makes them, the temporary one empty
#   cmake -DORDNER=<folder> -DSCHRITT=pruefen -P this   fails naming what a test left behind
# in the temporary folder (every test removes what it made there).
if(SCHRITT STREQUAL "anlegen")
    file(REMOVE_RECURSE "${ORDNER}/tmp")
    file(MAKE_DIRECTORY "${ORDNER}/heim" "${ORDNER}/tmp" "${ORDNER}/laufzeit")
    # Qt wants the runtime folder to be the user's alone.
    file(CHMOD "${ORDNER}/laufzeit" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
elseif(SCHRITT STREQUAL "pruefen")
    file(GLOB_RECURSE reste LIST_DIRECTORIES true RELATIVE "${ORDNER}/tmp" "${ORDNER}/tmp/*")
    if(reste)
        list(JOIN reste "\n  " liste)
        message(FATAL_ERROR "tests left behind in ${ORDNER}/tmp:\n  ${liste}")
    endif()
else()
    message(FATAL_ERROR "SCHRITT must be anlegen or pruefen")
endif()
