# Files of the platform layer that belong in the application folder: the shipped settings, the
# interface sounds and the application descriptor generated from the project version.

# The application reads its version as one decimal number, so the descriptor carries
# major.minor only (a text with two dots would not convert).
set(CORVANE_DESCRIPTOR_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/corvane-app.xml.in ${CORVANE_APP_DIR}/corvane-app.xml @ONLY)

# When the assets folder has copy rules of its own, those bring the settings file and the sounds.
set(_platform_assets_src ${PROJECT_SOURCE_DIR}/assets)
if(NOT EXISTS ${_platform_assets_src}/CMakeLists.txt)
    file(GLOB _platform_sounds CONFIGURE_DEPENDS ${_platform_assets_src}/sounds/*.wav)
    add_custom_target(platform_assets ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_APP_DIR}/sounds
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_platform_assets_src}/corvane.ini ${CORVANE_APP_DIR}/corvane.ini
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_platform_sounds} ${CORVANE_APP_DIR}/sounds/
        COMMENT "Copying the settings file and the sounds into the application folder"
        VERBATIM)
    add_dependencies(platform platform_assets)
endif()
