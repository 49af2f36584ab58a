# Length limits of text boxes counted in characters as a reader sees them.
corvane_add_test(tst_textlimit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textlimit.cpp LIBS corvane_ui)
