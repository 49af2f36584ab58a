# Every amount and voucher number a window shows, in its boxes and its grids, shows whole.
corvane_add_test(tst_wholefigures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wholefigures.cpp LIBS corvane_gui)
