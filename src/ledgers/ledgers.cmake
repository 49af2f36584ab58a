# The ledger rule and the account ledger: widget-free code into corvane_core, windows into corvane_gui.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LedgerRule.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerRule.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccLedgerReport.cpp ${CMAKE_CURRENT_LIST_DIR}/AccLedgerReport.h
  ${CMAKE_CURRENT_LIST_DIR}/AccLedgers.cpp ${CMAKE_CURRENT_LIST_DIR}/AccLedgers.h
  ${CMAKE_CURRENT_LIST_DIR}/CodeBoxPicker.cpp ${CMAKE_CURRENT_LIST_DIR}/CodeBoxPicker.h
  ${CMAKE_CURRENT_LIST_DIR}/LedgerModel.cpp ${CMAKE_CURRENT_LIST_DIR}/LedgerModel.h
)
