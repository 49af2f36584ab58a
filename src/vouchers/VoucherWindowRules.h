#pragma once

// The rules of the voucher window that need no screen: the save checks in their order, which of the
// five save cases applies to a shown voucher, the job list, and the window's fixed texts. The window
// (VoucherWindow) reads its boxes into a SaveForm and acts on the answers.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Money.h"

namespace vouchers {

// Texts of the voucher window, as the product words them (spelling included).
namespace text {
inline const QString kCannotSave = QStringLiteral("Cannot Save");
inline const QString kDuplicateNumber =
    QStringLiteral("This Vocuher No. already exists. Saving this would create duplicate values.");
inline const QString kBeforeYear = QStringLiteral("Transaction date cannot be before starting date of financial year.");
inline const QString kAfterYear = QStringLiteral("Transaction date cannot be after ending date of financial year.");
inline const QString kNumberNotNumeric = QStringLiteral("Serial number must be a numeric figure.");
inline const QString kUnknownJob =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kTotalsDiffer = QStringLiteral("Totals of debits and credits must be equal.");
// A voucher whose lines add up past what the books hold cannot be stored: no total of it could be written.
inline const QString kTotalPastLargest =
    QStringLiteral("The lines of this voucher add up past the largest amount the books can hold, %1, so "
                   "the voucher was not saved and nothing in the books has changed. Its lines are still on "
                   "the screen: lower or remove amounts until the debit and credit totals are within that "
                   "amount, then save again.")
        .arg(data::Money::largest().format(data::fmt::Grouped));

inline const QString kSaveConfirmation = QStringLiteral("Save Confirmation");
inline const QString kUnpostQuestion = QStringLiteral(
    "Editing this voucher would require this voucher to be posted again. Do you want to continue?");

inline const QString kRecordNotFound = QStringLiteral("Record Not Found");
inline const QString kLastSavedNotFound = QStringLiteral(
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.");
inline const QString kLastRecord = QStringLiteral("Last Record");
inline const QString kAlreadyOnLast = QStringLiteral("You have aleady been on the last record.");
inline const QString kCannotAdd = QStringLiteral("Cannot Add");
inline const QString kAlreadyAdding = QStringLiteral(
    "You have already been adding a new record. To clear the changes, click on CANCEL button.");

inline const QString kNoRecordFound = QStringLiteral("No Record Found");
inline const QString kSelectToDelete = QStringLiteral("Select a record to be deleted.");
inline const QString kNothingToDelete = QStringLiteral("There is no record to be deleted.");
inline const QString kDeleteConfirmation = QStringLiteral("Delete Confirmation");
// "Are you sure, you want to delete this Voucher No. 12? Deleting this voucher will remove ..."
QString deleteQuestion(qint64 docNo);

// A saved voucher that another user deleted while it was on the screen cannot be saved again.
inline const QString kVoucherGone =
    QStringLiteral("This voucher no longer exists. It may have been deleted by another user; nothing was saved.");

// What the user can do when a save or a delete went through and what was to follow it did not (the next new
// voucher, or the print, could not be read): the box's advice, in place of the cause's "try again", which
// would repeat the change. The window shows what the change left in the books, without reading them.
inline const QString kSavedShownAsStored = QStringLiteral(
    "The voucher is shown as it is stored: Save stores any change to it, and Add starts a new voucher.");
inline const QString kSavedNotPrinted = QStringLiteral(
    "The voucher is shown as it is stored, not printed: Print prints it, and Add starts a new voucher.");
inline const QString kDeletedNotShown = QStringLiteral(
    "The deleted voucher is no longer shown. To enter a new voucher, press Cancel to have its number proposed, "
    "or type an unused number in the Serial No box.");

// The next number of a kind would not fit in the number box: a cut number would be another voucher's.
inline const QString kNoVoucherNumber = QStringLiteral("No Voucher Number");
inline const QString kNumbersUsedUp = QStringLiteral(
    "The next voucher number of this kind would have more than ten digits. Type an unused voucher number of at "
    "most ten digits in the number box.");

inline const QString kPostVoucher = QStringLiteral("Post Voucher");
inline const QString kUnpostVoucher = QStringLiteral("Un-Post Voucher");
} // namespace text

// What a save is about to store, as the window's boxes hold it.
struct SaveForm {
    int tranType = 0;
    int fyid = 0;
    QDate yearStart;          // FYStart
    QDate yearEnd;            // FYEnd
    qint64 shownTranNo = 0;   // the saved voucher on the screen; 0 for a new voucher
    QString docNoText;        // the number box's text
    QDate tranDate;
    QString jobText;          // the job box's text
    bool jobListed = false;   // the job text is one of the list's entries
    data::MoneySum debitTotal; // the lines' exact totals, which may pass the largest amount
    data::MoneySum creditTotal;
};

// What a voucher's boxes show, to tell a new voucher that nothing has been typed into since it appeared
// from one being entered: a stray Save on the former (the second press of a double click, after the
// first saved the voucher before it) stores nothing and takes no number.
struct VoucherFace {
    QString docNoText;
    QDate tranDate;
    QString desc;
    QString jobText;
    bool cancelled = false;
    bool posted = false;
    int lineCount = 0;
    bool operator==(const VoucherFace&) const = default;
};

// The save checks, in the order they run; the first that fails stops the save.
enum class SaveCheck {
    Passed,
    NumberInUse,      // the number belongs to another voucher of the kind and year
    BeforeYear,       // dated before the financial year starts
    AfterYear,        // dated after it ends
    NumberNotNumeric, // the number box is empty or holds anything but digits
    UnknownJob,       // a job text that is not in the list
    TotalPastLargest, // the debits or the credits add up past the largest amount the books hold
    TotalsDiffer,     // debits and credits differ (compared in exact cents)
};

// The message a failed check shows under "Cannot Save" (empty for Passed).
QString saveCheckMessage(SaveCheck check);

// The voucher number typed: one to ten digits 0-9 and nothing else.
std::optional<qint64> parseDocNo(const QString& text);

// The highest number the number box holds.
inline constexpr qint64 kLastDocNo = 9'999'999'999;

// The number a new voucher proposes: the next number of its kind and year, or nothing when that number
// has more than ten digits (the box would cut it to the number of another voucher).
std::optional<qint64> proposedDocNo(const data::Database& db, int tranType, int fyid);

// Runs the checks in order against the database (the number check reads the kind's vouchers of the year).
// A saved voucher may keep its own number, or take a number that is free in its kind and year.
SaveCheck checkSave(const data::Database& db, const SaveForm& form);

// Which of the save cases applies when Save or Print is pressed.
enum class SaveCase {
    Save,          // new, unposted, or posted by a user who may post (or with posting on save): save as shown
    ConfirmUnpost, // posted, the user may not post and vouchers are not posted on save: ask first; Yes un-posts
};
SaveCase saveCase(bool addingVoucher, bool posted, bool postButtonEnabled, bool autoPost);

// One entry of the window's job list: "JobNo (JobDesc)" and the job's key.
struct JobChoice {
    qint64 jobId = 0;
    QString text;
    bool operator==(const JobChoice&) const = default;
};

// The jobs the window offers: the open (not completed) jobs in job-number order and, when the shown voucher
// is charged to a job that has since been completed, that job as well, so that saving the voucher again
// keeps its job. keepJobId 0 adds nothing.
std::vector<JobChoice> voucherJobChoices(const data::Database& db, qint64 keepJobId = 0);

} // namespace vouchers
