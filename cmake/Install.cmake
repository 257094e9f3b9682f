# The installed game finds its content from where its program lies, so the prefix can be moved.
install(TARGETS ringside DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${RINGSIDE_GENERATED_DIR} DESTINATION share/ringside)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/ringside.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ringside.svg)
