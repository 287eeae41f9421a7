# The Windows build (cross-compiled with cmake/mingw-w64-x86_64.cmake): the
# SDK stands in for comrt, GoogleTest is built from Debian's sources, and the
# test programs, and the tool that finishes the component's type library, run
# under Wine in a prefix of the build tree.

# The DLL's resources (cmake/WindowsResources.cmake).
enable_language(RC)

# The SDK's IUnknown has a public non-virtual destructor, so every interface
# would warn; the stand-in's protected one keeps the check off Windows.
target_compile_options(qir_warnings INTERFACE -Wno-non-virtual-dtor)

if(QIR_BUILD_TESTS AND NOT TARGET GTest::gtest)
  set(QIR_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
  if(NOT EXISTS ${QIR_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${QIR_GTEST_SOURCE_DIR}: apt-get install googletest")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QIR_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# Cross-compiled, Wine runs the build's own Windows programs: the type
# library tool while building, the tests after.
if(CMAKE_CROSSCOMPILING)
  find_program(QIR_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin
               DOC "The 64-bit Wine loader")
  if(NOT QIR_WINE64)
    message(FATAL_ERROR "No 64-bit Wine loader to finish the type library and run the tests: "
                        "apt-get install wine64")
  endif()
  set(QIR_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${QIR_WINE64} ${QIR_WINEPREFIX})
  # Tests are listed when CTest runs, so that building runs no test program.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

  if(NOT EXISTS ${QIR_WINEPREFIX}/.ready)
    message(STATUS "Making the Wine prefix ${QIR_WINEPREFIX}")
    string(TIMESTAMP started "%s")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --init RESULT_VARIABLE failed)
    string(TIMESTAMP finished "%s")
    if(failed)
      message(FATAL_ERROR "wineboot failed in ${QIR_WINEPREFIX}")
    endif()
    math(EXPR seconds "${finished} - ${started}")
    message(STATUS "Making the Wine prefix ${QIR_WINEPREFIX} - done in ${seconds} s")
  endif()
endif()
