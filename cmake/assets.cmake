# The resource store is the folder "assets" beside the executable.
set(BRIM_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BRIM_ASSETS})

find_file(BRIM_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${BRIM_FONT} ${BRIM_ASSETS}/fonts/game.ttf COPYONLY)

# These folders ship as they are written.
file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/icons/* assets/art/* assets/settings/*)
foreach(asset IN LISTS plain_assets)
    add_custom_command(OUTPUT ${BRIM_ASSETS}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${BRIM_ASSETS}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset} COMMENT "Copying ${asset}")
    list(APPEND shipped_assets ${BRIM_ASSETS}/${asset})
endforeach()

add_custom_target(assets ALL DEPENDS ${shipped_assets})
