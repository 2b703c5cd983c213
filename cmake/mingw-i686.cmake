# The product for 32-bit Windows, with the win32 thread model, which needs no
# pthread emulation linked into the program.
set(QUONTA_MINGW_ARCH i686)
set(QUONTA_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
