# Printing several ledgers on the synthetic book: the stored running balances, the rows, the pagination and the preview.
add_executable(printledgers_bench ${CMAKE_CURRENT_LIST_DIR}/printledgers_bench.cpp)
target_link_libraries(printledgers_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
