# Financial years, clearing a year, user logins, passwords and user rights.
corvane_add_test(tst_yearstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_yearstore.cpp LIBS corvane_core)
corvane_add_test(tst_userstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userstore.cpp LIBS corvane_core)
corvane_add_test(tst_yearwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_yearwindows.cpp LIBS corvane_gui)
corvane_add_test(tst_userwindows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userwindows.cpp LIBS corvane_gui)
