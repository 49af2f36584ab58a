# Tests of the accounts balances: the computation of both views, the printed reports, the window, and the
# ledger and balances spreadsheet exports.
corvane_add_test(tst_accountbalances SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accountbalances.cpp LIBS corvane_core)
corvane_add_test(tst_balancesreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_balancesreport.cpp LIBS corvane_gui)
corvane_add_test(tst_accbalances SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accbalances.cpp LIBS corvane_gui)
corvane_add_test(tst_ledgerexport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgerexport.cpp LIBS corvane_gui)
