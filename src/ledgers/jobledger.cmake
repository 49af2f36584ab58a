# The job ledger: its query and grid model are widget-free (corvane_core); the window and its report are
# corvane_gui's, with the grids' drill-down to a row's voucher.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JobLedgerQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/JobLedgerQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/JobLedgerModel.cpp ${CMAKE_CURRENT_LIST_DIR}/JobLedgerModel.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LedgerDrillDown.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerDrillDown.h
  ${CMAKE_CURRENT_LIST_DIR}/JobLedgerReport.cpp ${CMAKE_CURRENT_LIST_DIR}/JobLedgerReport.h
  ${CMAKE_CURRENT_LIST_DIR}/JobLedgers.cpp ${CMAKE_CURRENT_LIST_DIR}/JobLedgers.h
)
