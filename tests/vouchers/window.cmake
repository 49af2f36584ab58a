# The voucher window of the nine kinds, its save rules and voucher printing.
corvane_add_test(tst_voucherwindowrules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherwindowrules.cpp LIBS corvane_core)
corvane_add_test(tst_voucherprint SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherprint.cpp LIBS corvane_gui)
corvane_add_test(tst_voucherwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherwindow.cpp LIBS corvane_gui)

# A program that drives the voucher window in the real main window and saves pictures of the screen and the
# two voucher layouts as PDF (e.g. under Xvfb); not a test and not part of Corvane.
add_executable(voucherwindow_host ${CMAKE_CURRENT_LIST_DIR}/voucherwindow_host.cpp)
target_link_libraries(voucherwindow_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
