# Cross-compiling the parts of Orvanel without Qt for 64-bit Windows with Debian's
# MinGW-w64 (package g++-mingw-w64-x86-64-posix: the POSIX thread model, which
# std::thread and std::mutex need). The executables are linked statically, so they run
# under Wine or on Windows without the compiler's DLLs beside them; with
# ORVANEL_MINGW_SHARED_RUNTIME on (Qt for Windows and the program built with it, see
# scripts/windows-build.sh) they use the compiler's DLLs, which Qt's DLLs share.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANEL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVANEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT ORVANEL_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

# Libraries built for Windows outside Debian (libsodium, by scripts/cross-test.sh) live
# under this prefix; pkg-config's paths into it are taken as they are.
if(ORVANEL_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANEL_MINGW_PREFIX})
endif()

# try_compile projects read this file again; they see these settings too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANEL_MINGW_SHARED_RUNTIME ORVANEL_MINGW_PREFIX)
