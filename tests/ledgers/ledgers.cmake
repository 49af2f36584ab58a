# Tests of the ledger rule, the account ledger window, its report and the code-box picker.
corvane_add_test(tst_ledgerrule SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgerrule.cpp LIBS corvane_core)
corvane_add_test(tst_accledgerreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accledgerreport.cpp LIBS corvane_gui)
corvane_add_test(tst_accledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accledgers.cpp LIBS corvane_gui)
corvane_add_test(tst_codeboxpicker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_codeboxpicker.cpp LIBS corvane_gui)
