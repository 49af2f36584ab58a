# Tests of the balance sheet and the income statement: their figures and TempBS (widget-free), the two
# windows and their reports.
corvane_add_test(tst_statementquery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statementquery.cpp LIBS corvane_core)
corvane_add_test(tst_statementwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statementwindows.cpp LIBS corvane_gui)

# A program that drives the job ledger, the balance sheet and the income statement in the real main window
# and saves pictures of the screen and the printed pages as PDF (e.g. under Xvfb); not a test and not part of
# Corvane.
add_executable(statements_host ${CMAKE_CURRENT_LIST_DIR}/statements_host.cpp)
target_link_libraries(statements_host PRIVATE corvane_gui corvane_testsupport Qt6::Test corvane_warnings)
