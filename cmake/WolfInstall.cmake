# cmake --install: the programs to bin, the supplied data (with the manual and
# its pictures) to share/wolf-editors, and for each editor a desktop entry, an
# icon and AppStream metainfo; the man page of wolfdata. cpack -G DEB packs
# the same into a Debian package.
set(wolf_installed_programs)
if(WOLF_BUILD_UI)
  list(APPEND wolf_installed_programs brakmir selunta grimbol pavolti)
endif()
if(WOLF_HAVE_QT_GUI)
  list(APPEND wolf_installed_programs wolfdata)
endif()
install(TARGETS ${wolf_installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${WOLF_INSTALL_DATA_DIR})
if(TARGET wolf_manual)
  install(FILES ${CMAKE_BINARY_DIR}/man/wolfdata.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(WOLF_BUILD_UI)
    install(DIRECTORY ${WOLF_BIN_DIR}/help/ DESTINATION ${WOLF_INSTALL_DATA_DIR}/help FILES_MATCHING PATTERN "*.png")
  endif()
endif()

if(WOLF_BUILD_UI)
  foreach(editor Brakmir Selunta Grimbol Pavolti)
    set(id org.wolfeditors.${editor})
    configure_file(${CMAKE_SOURCE_DIR}/packaging/${id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${id}.metainfo.xml
                   @ONLY)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME ${WOLF_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editors for the data files of Wolfenstein 3D engine games")
set(CPACK_PACKAGE_CONTACT "The wolf-editors developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link, as the system's packages name them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open (in hexe.txt) opens the manual.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
