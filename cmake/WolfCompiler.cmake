# Warnings, sanitizers and the helper that applies them to every target of ours.
add_library(wolf_flags INTERFACE)
target_compile_options(wolf_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(WOLF_WERROR)
  target_compile_options(wolf_flags INTERFACE -Werror)
endif()
if(WOLF_SANITIZE)
  target_compile_options(wolf_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(wolf_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(WOLF_FUZZ)
  # Coverage for libFuzzer comes from instrumenting every library, not only
  # the fuzzer programs.
  target_compile_options(wolf_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(wolf_flags INTERFACE -fsanitize=address,undefined)
endif()
