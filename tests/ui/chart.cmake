corvane_add_test(tst_numerickeyfilter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numerickeyfilter.cpp LIBS corvane_ui)
