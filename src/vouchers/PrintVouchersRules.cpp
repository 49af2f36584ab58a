/*
 * Validates and translates the printing form. Checks run only for a number range, parsing each box
 * as a whole number, and the same parse turns a passing form into the print criteria for its
 * selection.
 */
#include "vouchers/PrintVouchersRules.h"

#include "vouchers/VoucherSearchQuery.h"

#include <optional>

namespace vouchers {

namespace {

// A number box's value: a whole number, as the box's key filter lets only digits in; anything else that
// reached it (a paste from the box's menu) is not a number.
std::optional<qint64> docNoOf(const QString& text) {
    const std::optional<PlainDecimal> n = parsePlainDecimal(text);
    // A decimal that is not whole is rejected as well as text that does not parse, so both count
    // as NotNumeric.
    return n ? wholeNumberOf(*n) : std::nullopt;
}

} // namespace

PrintVouchersCheck checkPrintVouchers(const PrintVouchersForm& form) {
    if (form.selection != PrintSelection::SerialFrom)
        return PrintVouchersCheck::Passed;
    const std::optional<qint64> from = docNoOf(form.serialFrom);
    const std::optional<qint64> to = docNoOf(form.serialTo);
    if (!from || !to)
        return PrintVouchersCheck::NotNumeric;
    // Equal ends pass: 7 to 7 prints the one voucher numbered 7, while 9 to 7 fails.
    if (*to < *from)
        return PrintVouchersCheck::EndBeforeStart;
    return PrintVouchersCheck::Passed;
}

QString printVouchersCheckMessage(PrintVouchersCheck check) {
    switch (check) {
    case PrintVouchersCheck::NotNumeric: return QStringLiteral("The document no. must be a numeric.");
    case PrintVouchersCheck::EndBeforeStart:
        return QStringLiteral("The ending document no. cannot be smaller than the starting document no.");
    case PrintVouchersCheck::Passed: break;
    }
    return {};
}

VoucherPrintCriteria printVouchersCriteria(const PrintVouchersForm& form, int fyid) {
    switch (form.selection) {
    case PrintSelection::DateFrom:
        return VoucherPrintCriteria::byDate(form.tranType, fyid, form.dateFrom, form.dateTo);
    case PrintSelection::SerialFrom:
        // The fallbacks 0 and -1 are reached only for a form that would fail NotNumeric.
        return VoucherPrintCriteria::byNumber(form.tranType, fyid, docNoOf(form.serialFrom).value_or(0),
                                              docNoOf(form.serialTo).value_or(-1));
    case PrintSelection::AllRecords: break;
    }
    return VoucherPrintCriteria::allOfKind(form.tranType, fyid);
}

} // namespace vouchers
