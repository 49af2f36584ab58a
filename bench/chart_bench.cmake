# Chart of accounts window, browser and search on a generated chart of 10,000 accounts.
# The chart generator belongs to the synthetic book in tools/synthbook.
if(TARGET corvane_synthbook)
  target_sources(corvane_synthbook PRIVATE
    ${CMAKE_SOURCE_DIR}/tools/synthbook/SynthBook.cpp ${CMAKE_SOURCE_DIR}/tools/synthbook/SynthBook.h)
  set(chart_bench_synth corvane_synthbook)
else()
  add_library(corvane_synthchart STATIC
    ${CMAKE_SOURCE_DIR}/tools/synthbook/SynthBook.cpp ${CMAKE_SOURCE_DIR}/tools/synthbook/SynthBook.h)
  target_include_directories(corvane_synthchart PUBLIC ${CMAKE_SOURCE_DIR}/tools/synthbook)
  target_link_libraries(corvane_synthchart PUBLIC corvane_data PRIVATE corvane_warnings)
  set(chart_bench_synth corvane_synthchart)
endif()
add_executable(chart_bench ${CMAKE_CURRENT_LIST_DIR}/chart_bench.cpp)
target_include_directories(chart_bench PRIVATE ${CMAKE_SOURCE_DIR}/tools/synthbook)
target_compile_definitions(chart_bench PRIVATE CHART_BENCH_DB_DIR="${CMAKE_SOURCE_DIR}/db")
target_link_libraries(chart_bench PRIVATE corvane_gui ${chart_bench_synth} Qt6::Test corvane_warnings)
