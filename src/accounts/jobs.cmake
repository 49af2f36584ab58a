# Jobs, the job card and the chart of accounts report: the job store and the grid's model are widget-free
# (corvane_core); the window and the two report layouts are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JobStore.cpp ${CMAKE_CURRENT_LIST_DIR}/JobStore.h
  ${CMAKE_CURRENT_LIST_DIR}/JobsModel.cpp ${CMAKE_CURRENT_LIST_DIR}/JobsModel.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccListReport.cpp ${CMAKE_CURRENT_LIST_DIR}/AccListReport.h
  ${CMAKE_CURRENT_LIST_DIR}/JobCardReport.cpp ${CMAKE_CURRENT_LIST_DIR}/JobCardReport.h
  ${CMAKE_CURRENT_LIST_DIR}/Jobs.cpp ${CMAKE_CURRENT_LIST_DIR}/Jobs.h
)
