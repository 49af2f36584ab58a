# How long Sterrow takes to restore a whole back-up of the synthetic book, and to refuse one with an inner page
# overwritten, and what that refusal leaves in the data folder.
add_executable(restore_bench ${CMAKE_CURRENT_LIST_DIR}/restore_bench.cpp)
target_link_libraries(restore_bench PRIVATE sterrow_lib corvane_benchsupport corvane_warnings)
