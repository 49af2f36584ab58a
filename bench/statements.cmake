# The balance sheet (figures and TempBS) and the income statement on the synthetic book.
add_executable(statements_bench ${CMAKE_CURRENT_LIST_DIR}/statements_bench.cpp)
target_link_libraries(statements_bench PRIVATE corvane_gui corvane_benchsupport corvane_warnings)
