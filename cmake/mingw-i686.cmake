# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (i686), the program's home
# platform: window handles and the chat client's addresses are 32-bit there.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
#
# The compilers of the "posix" thread model are chosen: only they give std::thread,
# std::mutex and std::condition_variable with GCC 12 (the "win32" model lacks them). The
# programs are linked statically (libgcc, libstdc++ and winpthreads inside the .exe) so
# that they run on Windows, and under Wine, with no DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(jelt_mingw_triple i686-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${jelt_mingw_triple}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${jelt_mingw_triple}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${jelt_mingw_triple}-windres REQUIRED)

# Headers and libraries come from the MinGW sysroot only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${jelt_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

