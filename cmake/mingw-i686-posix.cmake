# The Windows build of the tests: GoogleTest needs std::mutex, which MinGW-w64
# has only with the posix thread model.
set(QUONTA_MINGW_ARCH i686)
set(QUONTA_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
