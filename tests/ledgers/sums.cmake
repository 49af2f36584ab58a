# Books whose lines add up past the largest amount, through every report's window or model.
corvane_add_test(tst_sumspastlargest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sumspastlargest.cpp LIBS corvane_gui)
