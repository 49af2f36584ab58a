# The windows' pauses: the product's values, and the shorter ones tests put in place for a while.
corvane_add_test(tst_delays SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_delays.cpp LIBS corvane_ui)
