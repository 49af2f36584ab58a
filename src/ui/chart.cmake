target_sources(corvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NumericKeyFilter.cpp ${CMAKE_CURRENT_LIST_DIR}/NumericKeyFilter.h
  ${CMAKE_CURRENT_LIST_DIR}/SelectAllOnFocus.cpp ${CMAKE_CURRENT_LIST_DIR}/SelectAllOnFocus.h
)
