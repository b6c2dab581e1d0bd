# Where the program, its menu entry, its icons and its metadata go when installed,
# and the Debian package made from the same rules.
include(GNUInstallDirs)

set(BOLMIRA_APP_ID com.quenvex.Bolmira)

install(TARGETS bolmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/${BOLMIRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${BOLMIRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES resources/icons/bolmira-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${BOLMIRA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bolmira)
set(CPACK_PACKAGE_VENDOR Quenvex)
set(CPACK_PACKAGE_CONTACT "Quenvex <bolmira@quenvex.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tres en raya para dos personas o contra la computadora")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
include(CPack)
