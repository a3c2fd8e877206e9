# Warnings and sanitizers for the project's own code, carried by one interface target.
add_library(zenarch_options INTERFACE)
target_compile_options(zenarch_options INTERFACE -Wall -Wextra -Wpedantic -Werror)

if(ZENARCH_SANITIZE)
  target_compile_options(zenarch_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zenarch_options INTERFACE -fsanitize=address,undefined)
endif()
