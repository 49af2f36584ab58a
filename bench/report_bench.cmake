# Pagination of a 10,000-row report with three levels (report engine).
add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp)
target_link_libraries(report_bench PRIVATE corvane_report corvane_benchsupport corvane_warnings)
