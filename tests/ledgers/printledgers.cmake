# Tests of the stored running balances, the several-ledgers rows, their report and the printing window.
corvane_add_test(tst_multiledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_multiledgers.cpp LIBS corvane_core)
corvane_add_test(tst_accledgermultireport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accledgermultireport.cpp LIBS corvane_gui)
corvane_add_test(tst_printledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printledgers.cpp LIBS corvane_gui)
