# The build tree is laid out like an installation: the game finds its assets at ../share/orvanstead from bin/.
set(ASSET_ROOT ${PROJECT_BINARY_DIR}/share/orvanstead)
file(MAKE_DIRECTORY ${ASSET_ROOT})

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ASSET_ROOT}/${entry} SYMBOLIC)
endforeach()
install(DIRECTORY assets/ DESTINATION share/orvanstead)

# Whatever runs the game depends on this, and whatever generates assets adds itself to it.
add_custom_target(assets
    COMMAND ${CMAKE_COMMAND} -DROOT=${ASSET_ROOT} -P ${CMAKE_CURRENT_LIST_DIR}/ListAssets.cmake
    COMMENT "Listing the assets"
    VERBATIM)
install(FILES ${ASSET_ROOT}/contents.txt DESTINATION share/orvanstead)

install(FILES assets/desktop/orvanstead.desktop DESTINATION share/applications)
install(FILES assets/icons/App.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orvanstead.svg)
