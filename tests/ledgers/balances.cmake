# Tests of the accounts balances: the computation of both views, the printed reports, the window, and the
# ledger and balances spreadsheet exports.
corvane_add_test(tst_accountbalancesquery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accountbalancesquery.cpp LIBS corvane_core)
corvane_add_test(tst_balancesreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_balancesreport.cpp LIBS corvane_gui)
corvane_add_test(tst_accbalances SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accbalances.cpp LIBS corvane_gui)
corvane_add_test(tst_ledgersheets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgersheets.cpp LIBS corvane_gui)

# A program that drives the trial balance window in the real main window and saves pictures of the screen,
# the printed pages as PDF and the workbooks (e.g. under Xvfb); not a test and not part of Corvane.
add_executable(balances_host ${CMAKE_CURRENT_LIST_DIR}/balances_host.cpp)
target_link_libraries(balances_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
