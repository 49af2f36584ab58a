# Length limits of text boxes, counted in characters as a reader sees them.
target_sources(corvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextLimit.cpp ${CMAKE_CURRENT_LIST_DIR}/TextLimit.h
)
