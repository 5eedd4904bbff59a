# CMake toolchain file for 64-bit Windows, cross-compiled on Debian with
# MinGW-w64's compilers of the posix thread model (g++-mingw-w64-x86-64-posix),
# which std::thread and std::mutex need.
#
# A project that uses the static Qt that tools/build-windows.sh builds names
# its prefix:
#   cmake -DCMAKE_TOOLCHAIN_FILE=tools/windows/toolchain.cmake \
#         -DDELVORAN_WINDOWS_QT=build/windows/qt-VERSION ...
# Libraries, headers and CMake packages are then looked up in that prefix and
# in MinGW-w64's own folder only, never among the build machine's Linux ones.
# CMAKE_CROSSCOMPILING_EMULATOR (wine, say) is left for the caller to set.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

set(DELVORAN_WINDOWS_QT "" CACHE PATH "Prefix of the static Qt for Windows (empty while Qt itself is built)")
# try_compile() projects read this file again; they need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DELVORAN_WINDOWS_QT)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(DELVORAN_WINDOWS_QT)
  get_filename_component(_qt "${DELVORAN_WINDOWS_QT}" ABSOLUTE)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${_qt}")
endif()
# Programs run on the build machine, so they are found there; everything that
# is linked or included comes from the roots above only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools (moc, rcc, uic) run on the build machine: Debian's own Qt 6 of
# the same version. Debian keeps their CMake files in a multiarch folder, not
# in QT_HOST_PATH/lib/cmake where Qt would look by itself.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt, whose tools the cross build runs")
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
  file(GLOB _host_info LIST_DIRECTORIES false "${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake")
  if(_host_info)
    list(GET _host_info 0 _host_info)
    get_filename_component(_host_cmake "${_host_info}" DIRECTORY)
    get_filename_component(_host_cmake "${_host_cmake}" DIRECTORY)
    set(QT_HOST_PATH_CMAKE_DIR "${_host_cmake}" CACHE PATH "The build machine's Qt's CMake folder")
  endif()
endif()

# Debian's qtbase source turns off the automatic loading of plugins' CMake
# files, which suits shared Qt on Linux; a static Qt needs them, or
# qt_import_plugins() finds no platform plugin to link in.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
