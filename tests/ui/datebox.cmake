# The date box: typed key sequences and the dates they give, and the dates a window saves.
corvane_add_test(tst_datebox SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datebox.cpp ${CMAKE_CURRENT_LIST_DIR}/DateTyping.h
                 LIBS corvane_ui)
corvane_add_test(tst_datetypingwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datetypingwindow.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/DateTyping.h LIBS corvane_gui)
