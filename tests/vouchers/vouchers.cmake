# Voucher kinds, amount in words and the voucher store.
corvane_add_test(tst_amountinwords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_amountinwords.cpp LIBS corvane_core)
corvane_add_test(tst_voucherkinds SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherkinds.cpp LIBS corvane_core)
corvane_add_test(tst_voucherstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherstore.cpp LIBS corvane_core)
