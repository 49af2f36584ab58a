/*
 * Holds the job list as a vector and serves it to the grid as a flat, eight-column table. setJobs
 * replaces the whole list, and keep inserts or replaces a single job in list order. Both reset the
 * model, so attached views read every row again. cellText formats each column; data uses it for
 * both the shown text and the tooltip, joining line breaks only in the shown text.
 */
#include "accounts/JobsModel.h"

#include "data/Dates.h"

#include <algorithm>

namespace accounts {

namespace {

// The captions carry their leading blanks, as the grid has always shown them.
const QString kCaptions[JobsModel::ColumnCount] = {
    QStringLiteral("  Job No."),    QStringLiteral(" Job Date"),       QStringLiteral("Description"),
    QStringLiteral("Customer"),     QStringLiteral("   Value of Job"), QStringLiteral("Completion Date"),
    QStringLiteral("     Status"),  QStringLiteral("Remarks")};

} // namespace

// The list is taken by value and moved in, and the grid forgets any current row until the caller
// sets one.
void JobsModel::setJobs(std::vector<Job> jobs) {
    beginResetModel();
    jobs_ = std::move(jobs);
    endResetModel();
}

// A linear search that returns the first row with the key. For example, key 0 matches a job that
// was never stored.
int JobsModel::rowOf(qint64 jobId) const {
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (jobs_[i].jobId == jobId)
            return static_cast<int>(i);
    }
    return -1;
}

// Requires jobs_ to be in inJobListOrder already. Any job with the same key is erased first.
// upper_bound then puts the job after every job that does not order after it. For example, in [A,
// B, C], a job that orders equal to B goes in at row 2, between B and C.
int JobsModel::keep(const Job& job) {
    beginResetModel();
    std::erase_if(jobs_, [&](const Job& j) { return j.jobId == job.jobId; });
    const auto at = std::upper_bound(jobs_.begin(), jobs_.end(), job, inJobListOrder);
    const int row = static_cast<int>(at - jobs_.begin());
    jobs_.insert(at, job);
    endResetModel();
    return row;
}

// The value of work and the completion date go through their text helpers. Status reads
// kCompletedText or nothing at all. A column outside the enum gives empty text.
QString JobsModel::cellText(const Job& job, int column) {
    switch (column) {
    case JobNoCol:
        return job.jobNo;
    case JobDateCol:
        return data::formatDate(job.jobDate, kDateFormat);
    case DescCol:
        return job.jobDesc;
    case CustomerCol:
        return job.customerName;
    case ValueCol:
        return jobAmountText(job.valueofWork);
    case CompletionCol:
        return jobDateText(job.completionDate, kDateFormat);
    case StatusCol:
        return job.completed ? kCompletedText : QString();
    case RemarksCol:
        return job.remarks;
    default:
        return {};
    }
}

int JobsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent, meaning a cell, has no rows under it.
    return parent.isValid() ? 0 : static_cast<int>(jobs_.size());
}

int JobsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant JobsModel::data(const QModelIndex& index, int role) const {
    // An index past the list or past the columns gets an empty QVariant instead of reading outside
    // jobs_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const Job& j = job(index.row());
    // The tooltip keeps the line breaks of several-line texts, so it shows the full text as typed.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString text = cellText(j, index.column());
        // Several-line texts show on one line in the grid.
        return role == Qt::DisplayRole ? QString(text).replace(u'\n', u' ') : text;
    }
    if (role == Qt::TextAlignmentRole) {
        // A figure lines up on the right; a value of the job typed as words reads from the left.
        if (index.column() == ValueCol && writtenAsFigure(j.valueofWork))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant JobsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, and any role other than the shown text, get the base class's defaults.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return kCaptions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace accounts
