# The voucher window of the nine kinds and voucher printing: the save rules, the job list and the print
# query are widget-free (corvane_core); the window and the two report layouts are corvane_gui's.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VoucherWindowRules.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherWindowRules.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherPrintQuery.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherPrintQuery.h
)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/VoucherPrint.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherPrint.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherWindow.h
)
