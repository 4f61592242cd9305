install(TARGETS nursery)
install(FILES content/resources/icon.png RENAME tibas-nursery.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES docs/credits.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop entry starts the program by the path it is installed at, known only when installing, so that it also
# works from a prefix that is not on the PATH.
install(CODE "
    set(entry_source \"${PROJECT_SOURCE_DIR}/app/tibas-nursery.desktop\")
    set(entry_built \"${PROJECT_BINARY_DIR}/install/tibas-nursery.desktop\")
    set(bin_folder \"${CMAKE_INSTALL_BINDIR}\")
    set(entry_folder \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(CODE [[
    cmake_path(ABSOLUTE_PATH bin_folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE program)
    string(APPEND program "/nursery")
    # An entry's command is quoted when it holds a character that a launcher would read as a separator or a field.
    string(REPLACE "%" "%%" program "${program}")
    if(program MATCHES "[^-A-Za-z0-9_./+%]")
        string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" program "${program}")
        string(REPLACE "\\" "\\\\" program "\"${program}\"")
    endif()
    file(READ "${entry_source}" entry)
    string(REPLACE "\nExec=nursery\n" "\nExec=${program}\n" entry "${entry}")
    file(WRITE "${entry_built}" "${entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${entry_folder}" TYPE FILE FILES "${entry_built}")
]])
