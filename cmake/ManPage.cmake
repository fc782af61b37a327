# cmake -DPROGRAM=wolfdata -DOUTPUT=wolfdata.1 -DVERSION=x.y -P ManPage.cmake
# Writes the man page of wolfdata from the program's own usage texts: the
# overview of `wolfdata --help` and each command's own usage text.
function(run_program out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} ${ARGN}
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
  set(${out} "${text}${errors}" PARENT_SCOPE)
  set(${out}_status ${status} PARENT_SCOPE)
endfunction()

# roff: backslashes doubled, lines that start with a dot or quote escaped.
function(to_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_program(overview --help)
if(NOT overview_status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${overview}")
endif()
to_roff(overview_roff "${overview}")
string(TIMESTAMP today "%Y-%m-%d" UTC)
set(page ".TH WOLFDATA 1 \"${today}\" \"wolf-editors ${VERSION}\" \"User Commands\"
.SH NAME
wolfdata \\- read, check and change the data files of Wolfenstein 3D engine games
.SH SYNOPSIS
.nf
${overview_roff}
.fi
.SH DESCRIPTION
wolfdata works on the game's map, page, graphics and audio files through the
same code as the editors BRAKMIR, SELUNTA, GRIMBOL and PAVOLTI. A command that
changes a file writes it whole or not at all.
.SH COMMANDS
")
string(REGEX MATCHALL "\n  wolfdata ([a-z-]+)" lines "${overview}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\n  wolfdata " "" command "${line}")
  # A command used without arguments prints its own usage text.
  run_program(usage ${command})
  if(NOT usage MATCHES "^usage:")
    continue()
  endif()
  to_roff(usage_roff "${usage}")
  string(APPEND page ".SS ${command}\n.nf\n${usage_roff}\n.fi\n")
endforeach()
string(APPEND page ".SH EXIT STATUS
0 on success, 1 when a command fails (the message names the file and the
problem), 2 when a command is used wrongly; a command's usage text names any
other status it gives.
.SH FILES
The supplied palettes and definitions files in the data folder: beside the
program in a build folder, share/wolf-editors when installed.
.SH SEE ALSO
The editors' manual in the help folder of the data folder.
")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT} "${page}")
