# corvane_add_test(NAME name SOURCES ... LIBS ... [XVFB])
# Builds a QtTest executable and registers it with ctest, headless (offscreen platform), or on a
# virtual X display of its own (tests/support/with-xvfb.sh) when the test needs a real X display
# (web view rendering).
function(corvane_add_test)
    cmake_parse_arguments(T "XVFB" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    if(T_XVFB)
        add_test(NAME ${T_NAME} COMMAND sh "${CMAKE_SOURCE_DIR}/tests/support/with-xvfb.sh" $<TARGET_FILE:${T_NAME}>)
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;CORVANE_APP_DIR=${CORVANE_APP_DIR};CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANE_BUILD_DIR=${CMAKE_BINARY_DIR}")
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANE_APP_DIR=${CORVANE_APP_DIR};CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANE_BUILD_DIR=${CMAKE_BINARY_DIR}")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300)
endfunction()

# corvane_add_drive_test(NAME name SCRIPT file.txt [TODAY YYYY-MM-DD] [SIZE WxH] [XVFB]
#                        [NO_SERVICE] [MEMORY] [EXPECT_FAILURE text])
# Runs a driver script (CORVANE_DRIVE) through the real application, with a fresh local service
# on a free port, fresh data and storage folders and a private keyring, and fails when the
# driver fails. The script's shots and dumps land in build/drive/<name>/. TODAY (default
# 2026-03-04) fixes the application's date, SIZE (default 540x960) its first window size;
# XVFB runs it on a virtual X display (web views). With EXPECT_FAILURE the test passes only when
# the run fails with a message containing the text. NO_SERVICE starts no service: its addresses
# lead to a port where nothing answers. MEMORY prints the memory at the script's marks.
function(corvane_add_drive_test)
    cmake_parse_arguments(T "XVFB;NO_SERVICE;MEMORY" "NAME;SCRIPT;TODAY;SIZE;EXPECT_FAILURE" "" ${ARGN})
    if(NOT T_TODAY)
        set(T_TODAY 2026-03-04)
    endif()
    if(NOT T_SIZE)
        set(T_SIZE 540x960)
    endif()
    get_filename_component(script "${T_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set(run $<TARGET_FILE:corvane-drive> --app $<TARGET_FILE:corvane> --script "${script}"
        --out "${CMAKE_BINARY_DIR}/drive/${T_NAME}" --today ${T_TODAY} --size ${T_SIZE})
    if(T_NO_SERVICE)
        list(APPEND run --no-service)
    endif()
    if(T_MEMORY)
        list(APPEND run --memory)
    endif()
    if(DEFINED T_EXPECT_FAILURE)
        list(APPEND run --expect-failure "${T_EXPECT_FAILURE}")
    endif()
    set(platform offscreen)
    if(T_XVFB)
        set(run sh "${CMAKE_SOURCE_DIR}/tests/support/with-xvfb.sh" ${run})
        set(platform xcb)
    endif()
    add_test(NAME ${T_NAME} COMMAND sh "${CMAKE_SOURCE_DIR}/tests/store/with-keyring.sh" ${run})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};CORVANE_APP_DIR=${CORVANE_APP_DIR};CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANE_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()
