# The account picker and the lines grid.
corvane_add_test(tst_accountsearch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accountsearch.cpp LIBS corvane_core)
corvane_add_test(tst_linegridmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linegridmodel.cpp LIBS corvane_core)
corvane_add_test(tst_linegrid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linegrid.cpp LIBS corvane_gui)
