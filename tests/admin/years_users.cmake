# Financial years, clearing a year, user logins, passwords and user rights.
corvane_add_test(tst_yearstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_yearstore.cpp LIBS corvane_core)
corvane_add_test(tst_userstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userstore.cpp LIBS corvane_core)
corvane_add_test(tst_yearwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_yearwindows.cpp LIBS corvane_gui)
corvane_add_test(tst_userwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userwindows.cpp LIBS corvane_gui)
# Not a test: drives these windows in the real login and main window and saves pictures of the screen.
add_executable(admin_host ${CMAKE_CURRENT_LIST_DIR}/admin_host.cpp)
target_link_libraries(admin_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
corvane_add_test(tst_windowsacrossclear SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowsacrossclear.cpp LIBS corvane_gui)
# The main window logged in as at a real start.
target_include_directories(tst_windowsacrossclear PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell)
