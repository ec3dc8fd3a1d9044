# Tests of the platform services: web view, analytics, sounds, browser, descriptor, settings.
corvane_add_test(NAME tst_webview SOURCES tst_webview.cpp LIBS platform XVFB)
# What a closed reading hands back: the heap and a renewed warm renderer.
corvane_add_test(NAME tst_memoryrelease SOURCES tst_memoryrelease.cpp LIBS platform XVFB)
corvane_add_test(NAME tst_referral SOURCES tst_referral.cpp LIBS platform)
corvane_add_test(NAME tst_analytics SOURCES tst_analytics.cpp LIBS client platform test_support)
corvane_add_test(NAME tst_appdescriptor SOURCES tst_appdescriptor.cpp LIBS platform)
target_compile_definitions(tst_appdescriptor PRIVATE
    CORVANE_EXPECTED_VERSION="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
corvane_add_test(NAME tst_settings SOURCES tst_settings.cpp LIBS platform)
corvane_add_test(NAME tst_platformservices SOURCES tst_platformservices.cpp LIBS platform)
corvane_add_test(NAME tst_webcontentpolicy SOURCES tst_webcontentpolicy.cpp LIBS platform)
