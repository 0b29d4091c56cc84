# SPDX-License-Identifier: GPL-3.0-or-later
# The asset generator is the one source of the pictures, sounds and word lists: the build runs it
# into the program folder, so the files are never committed and always match the code. Included
# by tools/ and by the fuzz configuration, whose start-up target reads the real assets;
# LEXIBLOC_ASSETGEN_ENV holds variables the generator runs with there (its sanitizers' options).
add_executable(lexibloc_assetgen
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/commandicons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fireworkframes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keyboardsheets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profilepictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/puzzlepictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soundeffects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wordlists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/applicationicon.cpp)
find_package(GIF REQUIRED)
target_link_libraries(lexibloc_assetgen PRIVATE lexibloc_core GIF::GIF)

# The keyboard sheets, the same fourteen files in each typeface's folder (keyboardSheetFolder in
# src/view/keyboardpictures.cpp): resb/ for Liberation Sans, the others in folders of their own.
set(keyboard_sheet_names Arial ArialM CArial CArialM ArialCV ArialMCV CArialCV CArialMCV
    ArialN ArialMN CArialN CArialMN Math MathN)
set(keyboard_sheet_folders resb resb/andika resb/opendyslexic)
set(keyboard_sheets "")
foreach(folder IN LISTS keyboard_sheet_folders)
    foreach(name IN LISTS keyboard_sheet_names)
        list(APPEND keyboard_sheets ${LEXIBLOC_APP_DIR}/${folder}/${name}.bmp)
    endforeach()
endforeach()
# The letters' typefaces, read from Debian's packages (scripts/common.sh installs them): a newer
# font file draws the sheets again.
set(letter_font_files
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/andika/Andika-Bold.ttf
    /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf)
foreach(font_file IN LISTS letter_font_files)
    if(NOT EXISTS ${font_file})
        message(FATAL_ERROR "${font_file} is missing: "
                "apt-get install fonts-liberation fonts-sil-andika fonts-opendyslexic")
    endif()
endforeach()

set(asset_stamp ${CMAKE_BINARY_DIR}/assets.stamp)
file(GLOB word_list_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/wordlists/*.txt)
add_custom_command(
    OUTPUT ${asset_stamp}
    # Listed so that a sheet deleted from the program folder is drawn again by the next build.
    BYPRODUCTS ${keyboard_sheets}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${LEXIBLOC_ASSETGEN_ENV}
            $<TARGET_FILE:lexibloc_assetgen> ${LEXIBLOC_APP_DIR}
            ${CMAKE_SOURCE_DIR}/resources/wordlists
    COMMAND ${CMAKE_COMMAND} -E touch ${asset_stamp}
    DEPENDS lexibloc_assetgen ${word_list_sources} ${letter_font_files}
    COMMENT "Generating the pictures, sounds and word lists"
    VERBATIM)
add_custom_target(lexibloc_assets ALL DEPENDS ${asset_stamp})
