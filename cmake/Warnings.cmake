# Warnings for the project's own targets: high, and errors.
add_library(qir_warnings INTERFACE)
if(MSVC)
  target_compile_options(qir_warnings INTERFACE /W4 /WX)
else()
  target_compile_options(qir_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wformat=2 -Wimplicit-fallthrough -Wmissing-declarations -Werror)
endif()
