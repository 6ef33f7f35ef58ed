# The resource store is the folder "assets" beside the executable.
set(BRIM_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BRIM_ASSETS})

find_file(BRIM_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${BRIM_FONT} ${BRIM_ASSETS}/fonts/game.ttf COPYONLY)

# These folders ship as they are written.
file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/icons/* assets/art/* assets/settings/* assets/StyleMyTile/*)
foreach(asset IN LISTS plain_assets)
    add_custom_command(OUTPUT ${BRIM_ASSETS}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${BRIM_ASSETS}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset} COMMENT "Copying ${asset}")
    list(APPEND shipped_assets ${BRIM_ASSETS}/${asset})
endforeach()

# The rest is baked, one step for each source, so that a change bakes little again.
add_subdirectory(tools/baker)
set(sources ${PROJECT_SOURCE_DIR}/assets)
file(GLOB part_sources CONFIGURE_DEPENDS ${sources}/blocks/*.parts)
file(GLOB block_sources CONFIGURE_DEPENDS ${sources}/blocks/*.blocks)
file(GLOB card_sources CONFIGURE_DEPENDS ${sources}/blocks/*.cards)
file(GLOB map_sources CONFIGURE_DEPENDS ${sources}/maps/*.map)
file(GLOB voice_sources CONFIGURE_DEPENDS ${sources}/sounds/*.voices)
file(GLOB sound_sources CONFIGURE_DEPENDS ${sources}/sounds/*.sounds)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)

# Only the baker knows which files a source gives, so a stamp stands for them. The stamps are left in baked_<step>.
function(bake step)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EACH;DEPENDS")
    foreach(source IN LISTS arg_EACH)
        cmake_path(GET source FILENAME name)
        set(stamp ${CMAKE_BINARY_DIR}/baked/${name})
        add_custom_command(OUTPUT ${stamp}
            COMMAND baker ${step} ${sources} ${BRIM_ASSETS} ${source}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS baker ${source} ${arg_DEPENDS} COMMENT "Baking ${name}")
        list(APPEND stamps ${stamp})
    endforeach()
    set(baked_${step} ${stamps} PARENT_SCOPE)
endfunction()

bake(blocks EACH ${block_sources} DEPENDS ${part_sources})
bake(map EACH ${map_sources} DEPENDS ${baked_blocks} ${card_sources})
bake(sounds EACH ${sound_sources} DEPENDS ${voice_sources})

set(baked_lists ${BRIM_ASSETS}/levels/blocks.json ${BRIM_ASSETS}/levels/maps.json ${BRIM_ASSETS}/sounds/bank.json)
add_custom_command(OUTPUT ${baked_lists}
    COMMAND baker lists ${sources} ${BRIM_ASSETS}
    DEPENDS baker ${block_sources} ${card_sources} ${map_sources} ${sound_sources}
    COMMENT "Listing blocks, maps and sounds")
list(APPEND shipped_assets ${baked_blocks} ${baked_map} ${baked_sounds} ${baked_lists})

add_custom_target(assets ALL DEPENDS ${shipped_assets})
