# The manual's pictures, made by the editors themselves from the sample game
# whenever an editor changes (so they never show an older window), and the man
# page of wolfdata, made from its own usage text (so the two never differ).
if(NOT WOLF_BUILD_MANUAL OR NOT WOLF_HAVE_QT_GUI)
  return()
endif()

set(wolf_manual_dir ${CMAKE_BINARY_DIR}/manual)
# Sanitizer builds run the programs here too: leaks inside the platform's
# libraries are not for the build to report.
set(wolf_run ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)

set(wolf_man_page ${CMAKE_BINARY_DIR}/man/wolfdata.1)
add_custom_command(OUTPUT ${wolf_man_page}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:wolfdata> -DOUTPUT=${wolf_man_page} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS wolfdata ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the wolfdata man page from its usage text")
set(wolf_manual_files ${wolf_man_page})

if(WOLF_BUILD_UI)
  set(wolf_sample ${wolf_manual_dir}/sample-game)
  add_custom_command(OUTPUT ${wolf_sample}/GAMEMAPS.WL6
    COMMAND ${wolf_run} $<TARGET_FILE:wolfdata> sample-game ${wolf_sample}
    DEPENDS wolfdata
    COMMENT "Writing the sample game for the manual's pictures")
  # Each editor opens its file of the sample game with a work folder of its
  # own, so that the build leaves the program folder's work files alone. The
  # settings name the palette, which GRIMBOL asks for otherwise.
  set(wolf_manual_settings ${wolf_manual_dir}/wt.ini)
  file(WRITE ${wolf_manual_settings} "${wolf_sample}/VGAGRAPH.WL6\r\n\r\n\r\n${WOLF_BIN_DIR}/palettes/wolfenstein.pal\r\n\r\n\r\n")
  foreach(editor_and_file brakmir:GAMEMAPS.WL6 selunta:VSWAP.WL6 grimbol:VGAGRAPH.WL6 pavolti:AUDIOT.WL6)
    string(REPLACE ":" ";" editor_and_file ${editor_and_file})
    list(GET editor_and_file 0 editor)
    list(GET editor_and_file 1 game_file)
    set(picture ${WOLF_BIN_DIR}/help/${editor}.png)
    set(work ${wolf_manual_dir}/work-${editor})
    add_custom_command(OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${CMAKE_COMMAND} -E copy ${wolf_manual_settings} ${work}/wt.ini
      COMMAND ${wolf_run} timeout 120 $<TARGET_FILE:${editor}> ${wolf_sample}/${game_file} --work-folder ${work}
              --screenshot ${picture}
      DEPENDS ${editor} wolf_data ${wolf_sample}/GAMEMAPS.WL6
      COMMENT "Taking the manual's picture of ${editor}")
    list(APPEND wolf_manual_files ${picture})
  endforeach()
endif()

add_custom_target(wolf_manual ALL DEPENDS ${wolf_manual_files})
