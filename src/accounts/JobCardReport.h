#pragma once

// The job card "JobCardRpt" (preview "Job Card"): one job on a page under the business's name, address,
// telephone and e-mail, each field in a box with its caption, and at the end the date and "Prepared By: "
// with the user's name. It has no page footer. Amounts and dates typed into the job print in the report
// formats when they are an amount or a date, and as typed otherwise.

#include <optional>

#include "accounts/JobStore.h"
#include "data/LoginState.h"
#include "report/ReportLayout.h"

class QWidget;

namespace accounts {

report::ReportLayout jobCardLayout(const LoginState& state);
// One detail row with the job's fields, named as the layout binds them.
report::ReportRow jobCardRows(const Job& job);

// Reads the stored job and shows its card modally. No job, or one no longer stored, is answered with a
// message instead.
void printJobCard(QWidget* parent, const LoginState& state, std::optional<qint64> jobId);

} // namespace accounts
