#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "accounts/JobStore.h"

namespace accounts {

// The rows of the job card window's grid: every job in the list's order, eight read-only columns. Amounts
// and dates typed into a job show in their display format when they are an amount or a date, and as typed
// otherwise.
class JobsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        JobNoCol,
        JobDateCol,
        DescCol,
        CustomerCol,
        ValueCol,
        CompletionCol,
        StatusCol,
        RemarksCol,
        ColumnCount
    };

    static inline const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
    static inline const QString kCompletedText = QStringLiteral("Completed");

    explicit JobsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setJobs(std::vector<Job> jobs);
    const std::vector<Job>& jobs() const { return jobs_; }
    const Job& job(int row) const { return jobs_[static_cast<std::size_t>(row)]; }
    // The row of the job with that key, or -1.
    int rowOf(qint64 jobId) const;
    // Puts a job as stored in its place in the list's order, in place of the row with its key if there is one;
    // returns its row. Reads nothing.
    int keep(const Job& job);

    // The text a cell shows.
    static QString cellText(const Job& job, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Job> jobs_;
};

} // namespace accounts
