# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DWANDLEX_GUI=OFF
# With the windows, name the Qt for MinGW that scripts/qt-mingw.sh built, and Debian's host tools:
#   ... -DWANDLEX_QT=~/.cache/wandlex/qt-6.4.2-mingw-static -DQT_HOST_PATH=/usr
# The executables carry their runtime (no DLLs beside them), and ctest runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WANDLEX_MINGW x86_64-w64-mingw32)
# The posix thread model: std::thread and std::mutex of C++20 need it.
set(CMAKE_C_COMPILER ${WANDLEX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WANDLEX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${WANDLEX_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${WANDLEX_MINGW})
# The Qt for MinGW is a second root in which packages are looked for; compile checks see it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WANDLEX_QT)
if(WANDLEX_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${WANDLEX_QT})
    list(APPEND CMAKE_PREFIX_PATH ${WANDLEX_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian keeps the 64-bit Wine loader out of the PATH.
find_program(WANDLEX_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib/wine64 NO_CMAKE_FIND_ROOT_PATH)
if(WANDLEX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WANDLEX_WINE})
endif()
