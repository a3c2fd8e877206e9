# Warnings and sanitizers for the project's own code, carried by one interface target.
add_library(zenarch_options INTERFACE)
target_compile_options(zenarch_options INTERFACE -Wall -Wextra -Wpedantic -Werror)

if(ZENARCH_SANITIZE)
  target_compile_options(zenarch_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zenarch_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz targets' build: every part of the program is instrumented for libFuzzer's
# coverage and checked by the sanitizers; only the targets link libFuzzer's main.
if(ZENARCH_FUZZ)
  target_compile_options(zenarch_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zenarch_options INTERFACE -fsanitize=address,undefined)
endif()
