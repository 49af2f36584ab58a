corvane_add_test(tst_workbookwriter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_workbookwriter.cpp LIBS corvane_gui)
# Every window that exports shows the wait picture whole, over its middle.
corvane_add_test(tst_waitpicture SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_waitpicture.cpp LIBS corvane_gui)
