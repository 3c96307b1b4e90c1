include(GNUInstallDirs)

# The game looks for its bundles beside its own executable, so the two share a folder and the command is a link to it.
set(game_folder ${CMAKE_INSTALL_LIBEXECDIR}/brambloks)
install(TARGETS brambloks DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bundles DESTINATION ${game_folder} MESSAGE_NEVER)

cmake_path(RELATIVE_PATH game_folder BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE from_commands)
file(CREATE_LINK ${from_commands}/brambloks ${CMAKE_BINARY_DIR}/installed-command SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/installed-command TYPE BIN RENAME brambloks)

# The typeface is compiled in, and its licence must travel with it.
install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION ${game_folder} RENAME typeface-licence.txt)
