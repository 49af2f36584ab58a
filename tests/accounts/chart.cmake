corvane_add_test(tst_chartstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chartstore.cpp LIBS corvane_core)
corvane_add_test(tst_modifyaccounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modifyaccounts.cpp LIBS corvane_gui)
