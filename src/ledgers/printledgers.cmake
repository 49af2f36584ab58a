# Printing several ledgers: the stored running balances and the report's rows (widget-free) into corvane_core,
# the window and the report layout into corvane_gui.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MultiLedgerQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/MultiLedgerQuery.h
  ${CMAKE_CURRENT_LIST_DIR}/RunningBalances.cpp ${CMAKE_CURRENT_LIST_DIR}/RunningBalances.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccLedgerMultiReport.cpp ${CMAKE_CURRENT_LIST_DIR}/AccLedgerMultiReport.h
  ${CMAKE_CURRENT_LIST_DIR}/PrintLedgers.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintLedgers.h
)
