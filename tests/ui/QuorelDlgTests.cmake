# The registration dialog and its connection-check worker.
add_library(zv_ui_worker_test_support STATIC
    ReportWindow.cpp ConnectionFakes.cpp)
target_include_directories(zv_ui_worker_test_support PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zv_ui_worker_test_support PUBLIC zv_import_patch wininet)

zv_add_test_program(ui_connection_worker_tests
    SOURCES ConnectionCheckWorkerTest.cpp
    LIBS zv_ui zv_ui_worker_test_support LOCKS logging-registry)

# The worker in a library of its own, which the test unloads while the worker waits.
add_library(zv_fixture_WorkerLibrary SHARED fixtures/WorkerLibrary.cpp)
set_target_properties(zv_fixture_WorkerLibrary PROPERTIES PREFIX "" OUTPUT_NAME WorkerLibrary)
target_link_libraries(zv_fixture_WorkerLibrary PRIVATE zv_ui)
zv_add_test_program(ui_connection_worker_library_tests
    SOURCES ConnectionWorkerLibraryTest.cpp
    LIBS zv_ui_worker_test_support DEPENDS zv_fixture_WorkerLibrary LOCKS logging-registry)
target_include_directories(ui_connection_worker_library_tests PRIVATE ${PROJECT_SOURCE_DIR}/ui)

# The registration dialog, run modally in the test program, which holds the library's resources.
add_library(zv_ui_dialog_test_support STATIC
    DialogSteps.cpp CommandLinePatch.cpp QuorelDlgFlow.cpp ScriptedPages.cpp
    ${PROJECT_SOURCE_DIR}/tests/regdata/TaskFolder.cpp)
target_include_directories(zv_ui_dialog_test_support PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/regdata)
target_link_libraries(zv_ui_dialog_test_support PUBLIC
    zv_ui zv_ui_worker_test_support zv_scripted_browser zv_test_support gtest ole32 mstask)

zv_add_test_program(ui_quorel_dialog_tests
    SOURCES QuorelDlgConstructionTest.cpp QuorelDlgPageFlowTest.cpp QuorelDlgClickTest.cpp
        QuorelDlgWindowTest.cpp
    LIBS zv_ui_dialog_test_support zv_framework_test_support
    LOCKS logging-registry dont-remind task-scheduler)
zv_add_resource_scripts(ui_quorel_dialog_tests)
# The right-to-left templates: the window cases once more in Arabic and in Hebrew.
foreach(locale ar_SA he_IL)
    zv_add_locale_run(ui_quorel_dialog_tests "QuorelDlgWindow.*" ${locale}
        LOCKS logging-registry dont-remind task-scheduler)
endforeach()

# With pixels: the dialog on a display of its own, its screenshot kept under the build tree.
add_executable(ui_quorel_dialog_display_tests QuorelDlgDisplayTest.cpp)
target_link_libraries(ui_quorel_dialog_display_tests PRIVATE
    zv_ui_dialog_test_support zv_framework_test_support gtest_main)
zv_add_resource_scripts(ui_quorel_dialog_display_tests)
add_test(NAME QuorelDlgDisplay.OnADisplayOfItsOwn
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-with-display.sh ${CMAKE_BINARY_DIR}/wine/template
        ${CMAKE_BINARY_DIR}/screenshots ${ZV_WINE_TEST_RUNNER}
        $<TARGET_FILE:ui_quorel_dialog_display_tests>)
set_tests_properties(QuorelDlgDisplay.OnADisplayOfItsOwn PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

# Offline for real: Wine's WinINet in a network namespace without a network, for the
# worker alone and for the whole dialog.
add_executable(ui_connection_worker_offline_tests ConnectionWorkerOfflineTest.cpp)
target_link_libraries(ui_connection_worker_offline_tests PRIVATE
    zv_ui_dialog_test_support gtest_main)
zv_add_resource_scripts(ui_connection_worker_offline_tests)
add_test(NAME ConnectionCheckWorkerOffline
    COMMAND ${PROJECT_SOURCE_DIR}/tests/utils/run-without-network.sh
        ${CMAKE_BINARY_DIR}/wine/template ${ZV_WINE_TEST_RUNNER}
        $<TARGET_FILE:ui_connection_worker_offline_tests>)
set_tests_properties(ConnectionCheckWorkerOffline PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

