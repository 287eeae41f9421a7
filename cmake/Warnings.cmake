# Warnings for the project's own targets: high, and errors.
add_library(qir_warnings INTERFACE)
if(MSVC)
  target_compile_options(qir_warnings INTERFACE /W4 /WX)
else()
  target_compile_options(qir_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations -Werror)
  # GCC 12 at -O3 reports overlapping copies inside the standard library's
  # `"text" + std::string` that cannot happen (a known false positive of its
  # -Wrestrict); it would stop the Release build of the benchmarks.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(qir_warnings INTERFACE -Wno-restrict)
  endif()
endif()
