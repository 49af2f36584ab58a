corvane_add_test(tst_login SOURCES tst_login.cpp ShellFixture.h LIBS corvane_gui)
corvane_add_test(tst_parent SOURCES tst_parent.cpp ShellFixture.h LIBS corvane_gui)
corvane_add_test(tst_dbguard SOURCES tst_dbguard.cpp LIBS corvane_gui)
