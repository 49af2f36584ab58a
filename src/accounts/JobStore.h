#pragma once

// Jobs: pieces of work done for a customer, to which vouchers are charged. The job card window keeps
// them; the voucher window lists the open ones and the job ledger reports on them. Jobs are never deleted.
//
// Most of a job is stored exactly as the user typed it: the job number (checked to be numeric, kept with
// its leading zeros), the two amounts and the completion date are TEXT, so a typed "approx. 5000" or
// "end of May" is kept as it is. What is shown formats such a text as money or as a date only when it is
// one (jobAmountText, jobDateText).

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Money.h"

namespace accounts {

// One row of `Jobs`. jobId 0 is a job not stored yet.
struct Job {
    qint64 jobId = 0;
    QString jobNo;
    QDate jobDate;
    QString jobDesc;
    QString orderRefDate;
    QString expDeliveryDate;
    QString customerName;
    QString address;
    QString telephone;
    QString contact;
    QString estimatedCost;
    QString valueofWork;
    QString jobIncharge;
    QString completionDate;
    bool completed = false; // Status
    QString deliveryRefDate;
    QString remarks;

    friend bool operator==(const Job&, const Job&) = default;
};

// The boxes of the job card window, one per stored field; a refusal names the one to correct.
enum class JobField {
    None,
    JobNo,
    JobDate,
    JobDesc,
    OrderRefDate,
    ExpDeliveryDate,
    CustomerName,
    Address,
    Telephone,
    Contact,
    EstimatedCost,
    ValueofWork,
    JobIncharge,
    CompletionDate,
    DeliveryRefDate,
    Remarks,
};

// A refusal: what the message box shows (information icon) and the box that takes the focus.
struct JobRefusal {
    QString title;
    QString message;
    JobField focus = JobField::None;
    friend bool operator==(const JobRefusal&, const JobRefusal&) = default;
};

inline const QString kJobNoNotNumeric = QStringLiteral("Job No. must be a numeric figure.");
inline const QString kCannotSave = QStringLiteral("Cannot Save");

// The most characters each text box holds (0 = no limit), as the window limits its boxes.
int jobFieldLimit(JobField field);
// The caption of a box, as its label reads ("Job No", "Estimated Cost", ...).
QString jobFieldCaption(JobField field);

// A job number is numeric when it is one to eight digits 0-9 and nothing else: no sign, no decimal point,
// no blanks, so that it is stored and listed exactly as typed.
bool isNumericJobNo(const QString& text);

// The save checks in order, first failure only: the numeric job number, then what the database could not
// keep as typed (a text over its box's limit, a job date that is not a date). Nothing here reads the
// database, so the window and the store refuse alike.
std::optional<JobRefusal> checkJob(const Job& job);

// A typed amount read as money: digits with an optional sign, thousands separators and at most two
// decimals ("12,500", "-300.5"); leading and trailing blanks are ignored. Anything else is not an amount.
std::optional<data::Money> typedAmount(const QString& text);
// A value written as a figure: a typed amount, or digits beyond the largest amount of the books
// ("92233720368547758.08", shown as typed). Either is shown whole and lined up on the right; only words are cut.
bool writtenAsFigure(const QString& text);
// A typed date: day first ("31-05-2025", "31/5/2025", "31.05.25"), ISO ("2025-05-31"), or with an English
// month name ("31 May 2025", "May 31, 2025"). Two-digit years fall in 1930..2029.
std::optional<QDate> typedDate(const QString& text);

// What the grid and the job card show for a stored amount or date text: the display format when the text
// is an amount ("#,##0.00;(#,##0.00)") or a date (the given format), else the text as typed.
QString jobAmountText(const QString& stored);
QString jobDateText(const QString& stored, const QString& dateFormat);

// Whether `a` comes before `b` in the order JobStore::jobs() lists them.
bool inJobListOrder(const Job& a, const Job& b);

// The outcome of a save: a refusal (nothing written) or the stored job's key.
struct JobSaveResult {
    std::optional<JobRefusal> refusal;
    qint64 jobId = 0;
    bool ok() const { return !refusal; }
};

class JobStore {
public:
    explicit JobStore(const data::Database& db) : db_(db) {}

    // Every job, by job number taken as a number (so "9" comes before "10"), then by key, so that jobs
    // sharing a number keep the order they were added in.
    std::vector<Job> jobs() const;
    std::optional<Job> job(qint64 jobId) const;

    // Checks, then adds the job (jobId 0) or rewrites the stored one. Nothing is written when a check
    // fails; a job that is no longer stored is refused rather than added again.
    JobSaveResult save(const Job& job) const;

private:
    const data::Database& db_;
};

} // namespace accounts
