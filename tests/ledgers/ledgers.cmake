# Tests of the ledger rule, the account ledger window, its report and the code-box picker.
corvane_add_test(tst_ledgerrule SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgerrule.cpp LIBS corvane_core)
