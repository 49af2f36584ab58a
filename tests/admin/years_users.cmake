# Financial years, clearing a year, user logins, passwords and user rights.
corvane_add_test(tst_yearstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_yearstore.cpp LIBS corvane_core)
