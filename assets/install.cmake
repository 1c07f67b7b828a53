# SPDX-License-Identifier: MIT
# Desktop integration: launcher, icons in the hicolor theme, AppStream metadata.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/org.cirranox.Cirranox.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop/org.cirranox.Cirranox.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/org.cirranox.Cirranox.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.cirranox.Cirranox.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/cirranox-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME org.cirranox.Cirranox.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/cirranox.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.cirranox.Cirranox.svg)
