# Tests of the job ledger: its query, grid, window, drill-down and report.
corvane_add_test(tst_jobledger SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_jobledger.cpp LIBS corvane_gui)
