# The 64-bit Windows build of the tests (see mingw-i686-posix.cmake).
set(QUONTA_MINGW_ARCH x86_64)
set(QUONTA_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
