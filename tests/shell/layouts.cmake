# A program that shows the windows whose layout must hold while the user works (the voucher window
# maximised, the chart of accounts window, the jobs list) and saves pictures of them; not a test and not
# part of Corvane.
add_executable(layouts_host ${CMAKE_CURRENT_LIST_DIR}/layouts_host.cpp)
target_link_libraries(layouts_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
