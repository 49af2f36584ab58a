# The voucher window of the nine kinds, its save rules and voucher printing.
corvane_add_test(tst_voucherwindowrules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherwindowrules.cpp LIBS corvane_core)
corvane_add_test(tst_voucherprint SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherprint.cpp LIBS corvane_gui)
corvane_add_test(tst_voucherwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherwindow.cpp LIBS corvane_gui)
