# The message service: the boxes on the screen and the defaults of their questions.
corvane_add_test(tst_messageservice SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_messageservice.cpp LIBS corvane_ui)
