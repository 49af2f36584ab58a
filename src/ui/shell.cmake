# Shared helper of the windows: runs a database action and shows its error.
target_sources(corvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DbGuard.cpp ${CMAKE_CURRENT_LIST_DIR}/DbGuard.h
)
