# Where the program, its menu entry, its icons, its metadata and its documents go when
# installed, and the Debian package made from the same rules.
include(GNUInstallDirs)

set(BOLMIRA_APP_ID com.quenvex.Bolmira)
# Debian puts games in /usr/games; the package preset sets CMAKE_INSTALL_BINDIR to games.
install(TARGETS bolmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's notes, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                        \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/bolmira COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(FILES desktop/${BOLMIRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${BOLMIRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/icons/bolmira-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${BOLMIRA_APP_ID}.png)
endforeach()
install(FILES resources/icons/bolmira.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BOLMIRA_APP_ID}.svg)

# The manual page and the changelog are installed as gzip -9n makes them: the best
# compression, and no name or time stamp, so that two builds give the same files.
function(gzipped input output)
    add_custom_command(OUTPUT ${output} DEPENDS ${input}
                       COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${input} ${output} VERBATIM)
endfunction()
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
configure_file(package/bolmira.6.in ${generated}/bolmira.6 @ONLY)
gzipped(${generated}/bolmira.6 ${generated}/bolmira.6.gz)
gzipped(${CMAKE_CURRENT_SOURCE_DIR}/package/changelog ${generated}/changelog.gz)
add_custom_target(bolmira_documents ALL DEPENDS ${generated}/bolmira.6.gz ${generated}/changelog.gz)
install(FILES ${generated}/bolmira.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES package/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bolmira)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bolmira)
set(CPACK_PACKAGE_VENDOR Quenvex)
set(CPACK_PACKAGE_CONTACT "Quenvex <bolmira@quenvex.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tic-tac-toe for two people or against the computer")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/package/description)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quenvex.com/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so they are named here. The layouts are measured in the faces that
# fontconfig gives for the ones they name: Liberation, of Arial's and Times New Roman's
# metrics (and the stand-in for MS Sans Serif), and DejaVu Sans for Tahoma and Verdana,
# which without it fall to a face of fixed pitch.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The system-information tools of Debian's that "Info del sisitema..." starts, any one of
# them; the lightest first, as the one apt picks.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hardinfo | cpu-x | lshw-gtk | kinfocenter")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_size.cmake)
include(CPack)
