# Long work on the books off the window's thread: its result and failure, the painting windows, the waiting window.
corvane_add_test(tst_longwork SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_longwork.cpp LIBS corvane_ui)
