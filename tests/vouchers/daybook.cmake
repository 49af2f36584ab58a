# Tests of the day book, opening a voucher from a row, the voucher search and the voucher printing window.
corvane_add_test(tst_daybook SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daybook.cpp LIBS corvane_gui)
corvane_add_test(tst_openvoucherfromledger SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openvoucherfromledger.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/FakeVoucherHost.h LIBS corvane_gui)
corvane_add_test(tst_vouchersearchquery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vouchersearchquery.cpp LIBS corvane_core)
corvane_add_test(tst_findvoucher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_findvoucher.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/FakeVoucherHost.h LIBS corvane_gui)
corvane_add_test(tst_printvouchers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printvouchers.cpp LIBS corvane_gui)
corvane_add_test(tst_daybookwiring SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_daybookwiring.cpp LIBS corvane_gui)

# A program that drives the day book, the search and the voucher printing window in the real main window and
# saves pictures of the screen and the printed pages as PDF (e.g. under Xvfb); not a test and not part of Corvane.
add_executable(daybook_host ${CMAKE_CURRENT_LIST_DIR}/daybook_host.cpp)
target_link_libraries(daybook_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
