# Jobs, the job card and the chart of accounts report.
corvane_add_test(tst_jobstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_jobstore.cpp LIBS corvane_core)
corvane_add_test(tst_acclistreport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acclistreport.cpp LIBS corvane_gui)
corvane_add_test(tst_jobs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_jobs.cpp LIBS corvane_gui)
