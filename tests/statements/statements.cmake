# Tests of the balance sheet and the income statement: their figures and TempBS (widget-free), the two
# windows and their reports.
corvane_add_test(tst_statementfigures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statementfigures.cpp LIBS corvane_core)
corvane_add_test(tst_statementwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statementwindows.cpp LIBS corvane_gui)
