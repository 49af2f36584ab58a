# How long a back-up holds the live file (the accounting program cannot save meanwhile), on the synthetic book of
# 100,000 vouchers and on one of 1,000,000; the saves' waits during back-ups, before and after the byte copy.
add_executable(backup_bench ${CMAKE_CURRENT_LIST_DIR}/backup_bench.cpp)
target_link_libraries(backup_bench PRIVATE sterrow_lib corvane_benchsupport corvane_warnings)
