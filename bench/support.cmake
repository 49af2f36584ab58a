# What the benchmarks share (BenchSupport.h): headless start, timing and figures, the database they time.
# Generated books come from the synthetic book generator (tools/synthbook, corvane_synthbook).
add_library(corvane_benchsupport STATIC ${CMAKE_CURRENT_LIST_DIR}/BenchSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchSupport.h)
target_include_directories(corvane_benchsupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(corvane_benchsupport PUBLIC corvane_synthbook PRIVATE corvane_warnings)
