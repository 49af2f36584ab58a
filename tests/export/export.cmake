corvane_add_test(tst_workbookwriter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_workbookwriter.cpp LIBS corvane_gui)
