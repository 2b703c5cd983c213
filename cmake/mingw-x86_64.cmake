# The product for 64-bit Windows, built like the 32-bit one.
set(QUONTA_MINGW_ARCH x86_64)
set(QUONTA_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
