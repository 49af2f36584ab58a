# Tests of the stored running balances, the several-ledgers rows, their report and the printing window.
corvane_add_test(tst_multiledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_multiledgers.cpp LIBS corvane_core)
corvane_add_test(tst_accledgermultireport SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accledgermultireport.cpp LIBS corvane_gui)
corvane_add_test(tst_printledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printledgers.cpp LIBS corvane_gui)
# Drives the window over the synthetic book for looking at it on a screen; not a test.
# The synthetic book generator is built with the benchmarks.
if(CORVANE_BENCH AND EXISTS ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
  add_executable(printledgers_host ${CMAKE_CURRENT_LIST_DIR}/printledgers_host.cpp)
  target_link_libraries(printledgers_host PRIVATE corvane_gui corvane_synthbook corvane_testsupport Qt6::Test corvane_warnings)
endif()
