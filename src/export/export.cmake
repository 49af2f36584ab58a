# The spreadsheet writer: a sheet description and the workbook it becomes (no widgets), and the export
# step the windows share (wait picture, hourglass, opening the workbook, failures reported).
target_sources(corvane_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SheetDescription.cpp ${CMAKE_CURRENT_LIST_DIR}/SheetDescription.h
  ${CMAKE_CURRENT_LIST_DIR}/WorkbookWriter.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkbookWriter.h
)
target_link_libraries(corvane_core PUBLIC PkgConfig::XLSXWRITER)
target_sources(corvane_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExcelExport.cpp ${CMAKE_CURRENT_LIST_DIR}/ExcelExport.h
)
