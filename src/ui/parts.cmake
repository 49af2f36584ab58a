# The pieces windows are built of: headings, buttons, date and read-only boxes, row grids.
target_sources(corvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WindowParts.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowParts.h
  ${CMAKE_CURRENT_LIST_DIR}/DateBox.cpp ${CMAKE_CURRENT_LIST_DIR}/DateBox.h
  ${CMAKE_CURRENT_LIST_DIR}/WholeFigures.cpp ${CMAKE_CURRENT_LIST_DIR}/WholeFigures.h
  ${CMAKE_CURRENT_LIST_DIR}/WidestFigures.h
)
# Long work on the books: off the window's thread over a connection of its own, with the busy cursor and a
# modal window that says what is being done.
target_sources(corvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LongWork.cpp ${CMAKE_CURRENT_LIST_DIR}/LongWork.h
)
