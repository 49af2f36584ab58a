# Voucher kinds, the voucher store and amount in words: widget-free, tested without a screen.
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AmountInWords.cpp ${CMAKE_CURRENT_LIST_DIR}/AmountInWords.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherKinds.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherKinds.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherStore.cpp ${CMAKE_CURRENT_LIST_DIR}/VoucherStore.h
  ${CMAKE_CURRENT_LIST_DIR}/VoucherHandOver.h
)
