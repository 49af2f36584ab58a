# Welcome screen, help, preferences, business details and currency.
corvane_add_test(tst_businessstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_businessstore.cpp LIBS corvane_core)
corvane_add_test(tst_navigation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_navigation.cpp LIBS corvane_gui)
corvane_add_test(tst_businesswindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_businesswindows.cpp LIBS corvane_gui)
# The main window logged in as at a real start.
target_include_directories(tst_navigation PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell)

# A program that drives these windows in the real main window and saves pictures of the screen (e.g. under
# Xvfb); not a test and not part of Corvane.
add_executable(business_host ${CMAKE_CURRENT_LIST_DIR}/business_host.cpp)
target_link_libraries(business_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
