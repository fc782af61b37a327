# The Qt-free core libraries read and write binary formats, where a silent
# narrowing becomes a corrupt file: every one of them is made here, so that
# each builds with conversion warnings.
#   wolf_core_library(<name> <source>...)
function(wolf_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE -Wconversion -Wsign-conversion)
endfunction()
