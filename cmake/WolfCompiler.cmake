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
  # As the large fuzzing services build: optimised with debug lines, ASan and
  # UBSan stopping at the first fault (so libFuzzer sees it as a crash), and
  # coverage on our own libraries only (Qt and the system stay uninstrumented).
  # Placed after the build type's flags, so they win; assertions stay on.
  # The coverage ignore list is used from a copy named by its digest, so that
  # a change to the list changes the command line: the build and the
  # compiler cache then take it as a change of flags.
  set(wolf_coverage_ignore ${PROJECT_SOURCE_DIR}/fuzz/coverage-ignore.txt)
  file(SHA1 ${wolf_coverage_ignore} wolf_coverage_ignore_digest)
  set(wolf_coverage_ignore_copy ${PROJECT_BINARY_DIR}/coverage-ignore-${wolf_coverage_ignore_digest}.txt)
  configure_file(${wolf_coverage_ignore} ${wolf_coverage_ignore_copy} COPYONLY)
  target_compile_options(wolf_flags INTERFACE -O2 -g -UNDEBUG -fno-omit-frame-pointer
                                              -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                                              -fsanitize-coverage-ignorelist=${wolf_coverage_ignore_copy})
  target_link_options(wolf_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
