#pragma once

// For the programs that drive windows on a screen: a report's preview written to files instead of shown.

#include "report/ReportLayout.h"

#include <QString>

// Paginates the report and writes it as `pdfName` in `folder`; with `pictures`, also each page as
// "<pdfName without .pdf>-page<N>.png" at 100 dots per inch, for a look without a PDF viewer. Says on the
// standard output what it wrote. Returns the number of pages.
int savePreviewFiles(const QString& folder, const QString& pdfName, const report::ReportLayout& layout,
                     const report::ReportRow& root, const report::ReportContext& context,
                     bool pictures = true);
