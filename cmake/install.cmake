install(TARGETS nursery)
install(FILES app/tibas-nursery.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/resources/icon.png RENAME tibas-nursery.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES docs/credits.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
