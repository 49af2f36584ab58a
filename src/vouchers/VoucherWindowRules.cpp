#include "vouchers/VoucherWindowRules.h"

#include "data/Text.h"
#include "vouchers/VoucherStore.h"

namespace vouchers {

namespace {

// The number box holds at most ten characters; a longer text can only come from outside the box.
constexpr int kMaxDocNoDigits = 10;

} // namespace

QString text::deleteQuestion(qint64 docNo) {
    return QStringLiteral("Are you sure, you want to delete this Voucher No. ") + QString::number(docNo) +
           QStringLiteral("? Deleting this voucher will remove all the ledger entries in accounts relating to this "
                          "transaction.");
}

QString saveCheckMessage(SaveCheck check) {
    switch (check) {
    case SaveCheck::Passed:
        return {};
    case SaveCheck::NumberInUse:
        return text::kDuplicateNumber;
    case SaveCheck::BeforeYear:
        return text::kBeforeYear;
    case SaveCheck::AfterYear:
        return text::kAfterYear;
    case SaveCheck::NumberNotNumeric:
        return text::kNumberNotNumeric;
    case SaveCheck::UnknownJob:
        return text::kUnknownJob;
    case SaveCheck::TotalPastLargest:
        return text::kTotalPastLargest;
    case SaveCheck::TotalsDiffer:
        return text::kTotalsDiffer;
    }
    return {};
}

std::optional<qint64> parseDocNo(const QString& text) {
    if (!data::isPlainDigits(text) || text.size() > kMaxDocNoDigits)
        return std::nullopt;
    return text.toLongLong();
}

std::optional<qint64> proposedDocNo(const data::Database& db, int tranType, int fyid) {
    const qint64 next = nextDocNo(db, tranType, fyid);
    if (next > kLastDocNo)
        return std::nullopt;
    return next;
}

SaveCheck checkSave(const data::Database& db, const SaveForm& form) {
    const std::optional<qint64> docNo = parseDocNo(form.docNoText);
    // The number is compared as a number, so "05" is the voucher's own number 5 and not another's.
    if (docNo && docNoInUse(db, form.tranType, form.fyid, *docNo, form.shownTranNo))
        return SaveCheck::NumberInUse;
    if (form.tranDate < form.yearStart)
        return SaveCheck::BeforeYear;
    if (form.tranDate > form.yearEnd)
        return SaveCheck::AfterYear;
    if (!docNo)
        return SaveCheck::NumberNotNumeric;
    if (!form.jobText.isEmpty() && !form.jobListed)
        return SaveCheck::UnknownJob;
    // Past the largest amount the two totals cannot be shown to be equal, and neither can be stored.
    if (!form.debitTotal.fits() || !form.creditTotal.fits())
        return SaveCheck::TotalPastLargest;
    if (form.debitTotal != form.creditTotal)
        return SaveCheck::TotalsDiffer;
    return SaveCheck::Passed;
}

SaveCase saveCase(bool addingVoucher, bool posted, bool postButtonEnabled, bool autoPost) {
    if (addingVoucher || !posted || postButtonEnabled || autoPost)
        return SaveCase::Save;
    return SaveCase::ConfirmUnpost;
}

std::vector<JobChoice> voucherJobChoices(const data::Database& db, qint64 keepJobId) {
    std::vector<JobChoice> out;
    // Job numbers are stored as typed; they are listed in numeric order, then in the order they were added.
    data::Statement st = db.prepare(QStringLiteral(
        "SELECT JobID, JobNo || ' (' || COALESCE(JobDesc, '') || ')' FROM Jobs "
        "WHERE Status = 0 OR JobID = ?1 ORDER BY CAST(JobNo AS INTEGER), JobNo, JobID"));
    st.bind(1, keepJobId);
    while (st.next())
        out.push_back({st.int64At(0), st.textAt(1)});
    return out;
}

} // namespace vouchers
