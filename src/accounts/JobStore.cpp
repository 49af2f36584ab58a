/*
 * Checks, reads, writes and interprets jobs. A static table gives each box its caption and length
 * limit; checkJob walks the job's texts against it, and save runs that check before writing inside
 * a transaction. The parsing helpers read amounts and dates out of free text. numberOf copies the
 * database's integer cast, so inJobListOrder sorts in memory as jobs() sorts in SQL. readJob and
 * kColumns share one column order, used by both reading queries.
 */
#include "accounts/JobStore.h"

#include <QLocale>
#include <QRegularExpression>

#include "data/Dates.h"
#include "data/Text.h"

namespace accounts {

using data::Statement;

namespace {

// One box's caption, used in refusal messages, and its character limit, where 0 means none.
struct FieldInfo {
    JobField field;
    const char* caption;
    int limit;
};

// Limits of the window's boxes; the customer's name has none.
constexpr FieldInfo kFields[] = {
    {JobField::JobNo, "Job No", 8},
    {JobField::JobDate, "Date", 0},
    {JobField::JobDesc, "Job Description", 250},
    {JobField::OrderRefDate, "Order No. & Date", 250},
    {JobField::ExpDeliveryDate, "Exp. Delivery Date", 250},
    {JobField::CustomerName, "Name", 0},
    {JobField::Address, "Address", 250},
    {JobField::Telephone, "Telephone", 100},
    {JobField::Contact, "Contact", 100},
    {JobField::EstimatedCost, "Estimated Cost", 250},
    {JobField::ValueofWork, "Value of Job", 250},
    {JobField::JobIncharge, "Job Incharge", 250},
    {JobField::CompletionDate, "Completion Date", 250},
    {JobField::DeliveryRefDate, "Delivery Ref. & Dt", 250},
    {JobField::Remarks, "Remarks", 250},
};

// A linear search over the fifteen entries; None, or any field not in the table, gives nullptr,
// which the callers turn into limit 0 and an empty caption.
const FieldInfo* info(JobField field) {
    for (const FieldInfo& f : kFields) {
        if (f.field == field)
            return &f;
    }
    return nullptr;
}

// This order fixes the indexes readJob uses: Status is index 14, between CompletionDate and
// DeliveryRefDate, so the two must change together.
const QString kColumns = QStringLiteral(
    "JobID, JobNo, JobDate, JobDesc, OrderRefDate, ExpDeliveryDate, CustomerName, Address, Telephone, Contact, "
    "EstimatedCost, ValueofWork, JobIncharge, CompletionDate, Status, DeliveryRefDate, Remarks");

Job readJob(const Statement& st) {
    Job j;
    j.jobId = st.int64At(0);
    j.jobNo = st.textAt(1);
    j.jobDate = st.dateAt(2);
    j.jobDesc = st.textAt(3);
    j.orderRefDate = st.textAt(4);
    j.expDeliveryDate = st.textAt(5);
    j.customerName = st.textAt(6);
    j.address = st.textAt(7);
    j.telephone = st.textAt(8);
    j.contact = st.textAt(9);
    j.estimatedCost = st.textAt(10);
    j.valueofWork = st.textAt(11);
    j.jobIncharge = st.textAt(12);
    j.completionDate = st.textAt(13);
    j.completed = st.boolAt(14);
    j.deliveryRefDate = st.textAt(15);
    j.remarks = st.textAt(16);
    return j;
}

// The texts of a job with the box each comes from, in the order of the window's boxes.
std::vector<std::pair<JobField, const QString*>> texts(const Job& j) {
    // JobDate and Status are left out, since the date is checked separately and a flag has no
    // length. The pointers point into j, so the list must not outlive the job passed in.
    return {{JobField::JobNo, &j.jobNo},
            {JobField::JobDesc, &j.jobDesc},
            {JobField::OrderRefDate, &j.orderRefDate},
            {JobField::ExpDeliveryDate, &j.expDeliveryDate},
            {JobField::CustomerName, &j.customerName},
            {JobField::Address, &j.address},
            {JobField::Telephone, &j.telephone},
            {JobField::Contact, &j.contact},
            {JobField::EstimatedCost, &j.estimatedCost},
            {JobField::ValueofWork, &j.valueofWork},
            {JobField::JobIncharge, &j.jobIncharge},
            {JobField::CompletionDate, &j.completionDate},
            {JobField::DeliveryRefDate, &j.deliveryRefDate},
            {JobField::Remarks, &j.remarks}};
}

// Two-digit years as the old platform read them: 30..99 are 1930..1999, 00..29 are 2000..2029.
int fullYear(int year, qsizetype digits) {
    // Example: "31.05.25" gives 25 with two digits, so 2025; "31.05.95" gives 1995; the four-digit
    // "0025" stays year 25.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

} // namespace

int jobFieldLimit(JobField field) {
    const FieldInfo* f = info(field);
    // An unknown field gets 0, which checkJob reads as no limit.
    return f ? f->limit : 0;
}

QString jobFieldCaption(JobField field) {
    const FieldInfo* f = info(field);
    return f ? QString::fromLatin1(f->caption) : QString();
}

bool isNumericJobNo(const QString& text) {
    // The limit comes from the table: "123456789" fails on length, while "00000001" passes and
    // keeps its zeros.
    return data::isPlainDigits(text) && text.size() <= jobFieldLimit(JobField::JobNo);
}

std::optional<JobRefusal> checkJob(const Job& job) {
    // A number of more than eight digits is as unusable as one with a letter in it.
    if (!isNumericJobNo(job.jobNo))
        return JobRefusal{kCannotSave, kJobNoNotNumeric, JobField::None}; // nothing else changes
    if (!job.jobDate.isValid())
        return JobRefusal{kCannotSave, QStringLiteral("The job date is not a valid date. Choose the date of the job."),
                          JobField::JobDate};
    for (const auto& [field, text] : texts(job)) {
        const int limit = jobFieldLimit(field);
        // The length is measured with data::characterCount, the same count the message reports.
        const qsizetype length = data::characterCount(*text);
        // A limit of 0 (JobDate, CustomerName) skips the check; the first text over its limit ends
        // the loop.
        if (limit > 0 && length > limit) {
            return JobRefusal{kCannotSave,
                              QStringLiteral("%1 can hold at most %2 characters; it has %3. Shorten it to save.")
                                  .arg(jobFieldCaption(field))
                                  .arg(limit)
                                  .arg(length),
                              field};
        }
    }
    return std::nullopt;
}

std::optional<data::Money> typedAmount(const QString& text) {
    // Trimming here makes " 12,500 " read the same as "12,500"; every other rule belongs to
    // Money::parse.
    return data::Money::parse(QStringView(text).trimmed(), true);
}

bool writtenAsFigure(const QString& text) {
    // The pattern has no limit on length or decimals, so long digit strings and extra decimals
    // such as "1.23456" still count as figures.
    static const QRegularExpression digits(QStringLiteral("^[-+]?[0-9,]*[0-9](\\.[0-9]*)?$"));
    return typedAmount(text).has_value() || digits.match(QStringView(text).trimmed()).hasMatch();
}

std::optional<QDate> typedDate(const QString& text) {
    // simplified collapses inner runs of blanks into one space, so "31  May 2025" matches the
    // single-space patterns below.
    const QString t = text.trimmed().simplified();
    if (t.isEmpty())
        return std::nullopt;
    // Numbers: ISO first, then day, month, year with one kind of separator.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // \2 makes the second separator equal the first: "31/05/2025" matches, "31/05-2025" does not;
    // the year must have two or four digits.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})([-/.])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    if (const auto m = iso.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // QDate rejects impossible days, so "2025-02-30" gives no date rather than a nearby one.
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    if (const auto m = dayFirst.match(t); m.hasMatch()) {
        const QString year = m.captured(4);
        // The captures come as day, separator, month, year, while QDate takes year, month, day.
        const QDate d(fullYear(year.toInt(), year.size()), m.captured(3).toInt(), m.captured(1).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    // English month names, long or short, day first or month first.
    static const char* const patterns[] = {"d MMMM yyyy", "d MMM yyyy", "MMMM d, yyyy", "MMM d, yyyy",
                                           "MMMM d yyyy", "MMM d yyyy", "d-MMM-yyyy",  "d-MMMM-yyyy"};
    // The C locale gives English month names whatever the user's locale is.
    const QLocale c = QLocale::c();
    // The formats are tried in order and the first valid date wins; "31 May 2025" is taken by "d
    // MMMM yyyy".
    for (const char* p : patterns) {
        const QDate d = c.toDate(t, QString::fromLatin1(p));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

QString jobAmountText(const QString& stored) {
    if (const auto m = typedAmount(stored))
        return m->format(data::fmt::Report);
    // Texts that are not an amount come back exactly as stored, blanks included.
    return stored;
}

QString jobDateText(const QString& stored, const QString& dateFormat) {
    if (const auto d = typedDate(stored))
        return data::formatDate(*d, dateFormat);
    // Texts that are not a date come back as stored, in the same way as amounts.
    return stored;
}

namespace {

// A job number taken as a number, as the list's CAST(JobNo AS INTEGER) takes it: its leading digits, with a
// sign, after any blanks; 0 when there are none.
qint64 numberOf(const QString& jobNo) {
    const QString t = jobNo.trimmed();
    // A leading sign is kept, so "-5" counts as -5, as the cast would read it.
    qsizetype end = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    // Only ASCII digits count, because isDigit also accepts digits of other scripts; at most the
    // first 19 characters, sign included, are read.
    while (end < t.size() && end < 19 && t[end].isDigit() && t[end].unicode() < 128)
        ++end;
    // Example: "  42abc" gives 42; "abc" gives an empty string, and toLongLong makes that 0.
    return t.left(end).toLongLong();
}

} // namespace

bool inJobListOrder(const Job& a, const Job& b) {
    const qint64 na = numberOf(a.jobNo);
    const qint64 nb = numberOf(b.jobNo);
    // Example: "9" (9) comes before "10" (10); "007" and "7" both give 7, so the text decides.
    if (na != nb)
        return na < nb;
    // Texts compare as the books compare them: byte by byte in UTF-8.
    const QByteArray ta = a.jobNo.toUtf8();
    const QByteArray tb = b.jobNo.toUtf8();
    // QByteArray compares byte by byte, so "007" comes before "7" because '0' is less than '7'.
    if (ta != tb)
        return ta < tb;
    // Equal numbers and equal texts fall back to the key, so no two stored jobs compare equal.
    return a.jobId < b.jobId;
}

std::vector<Job> JobStore::jobs() const {
    std::vector<Job> out;
    Statement st = db_.prepare(QStringLiteral("SELECT ") + kColumns +
                               QStringLiteral(" FROM Jobs ORDER BY CAST(JobNo AS INTEGER), JobNo, JobID"));
    // inJobListOrder follows this order.
    while (st.next())
        out.push_back(readJob(st));
    return out;
}

std::optional<Job> JobStore::job(qint64 jobId) const {
    Statement st = db_.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM Jobs WHERE JobID = ?1"));
    st.bind(1, jobId);
    // No row means the id is not stored; readJob is never called on an empty result.
    if (!st.next())
        return std::nullopt;
    return readJob(st);
}

JobSaveResult JobStore::save(const Job& job) const {
    // A refused job returns before the transaction starts, with key 0.
    if (auto refusal = checkJob(job))
        return {std::move(refusal), 0};

    // An empty box is stored as an empty text, never Null, so that queries joining the texts of a job
    // (the voucher window's "number (description)") never lose a job whose box was left empty.
    const auto text = [](const QString& t) { return QVariant(t.isNull() ? QStringLiteral("") : t); };
    // The order matches ?1 to ?16 in both statements; Status goes in as 1 or 0 and the date as ISO
    // text.
    const QVariantList values{text(job.jobNo),          data::toIsoDate(job.jobDate), text(job.jobDesc),
                              text(job.orderRefDate),   text(job.expDeliveryDate),    text(job.customerName),
                              text(job.address),        text(job.telephone),          text(job.contact),
                              text(job.estimatedCost),  text(job.valueofWork),        text(job.jobIncharge),
                              text(job.completionDate), job.completed ? 1 : 0,        text(job.deliveryRefDate),
                              text(job.remarks)};
    data::Transaction tx(db_);
    qint64 id = job.jobId;
    // jobId 0 inserts a new job, and its key is read with lastInsertId after exec.
    if (id == 0) {
        Statement st = db_.prepare(QStringLiteral(
            "INSERT INTO Jobs (JobNo, JobDate, JobDesc, OrderRefDate, ExpDeliveryDate, CustomerName, Address, "
            "Telephone, Contact, EstimatedCost, ValueofWork, JobIncharge, CompletionDate, Status, DeliveryRefDate, "
            "Remarks) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)"));
        st.bindAll(values);
        st.exec();
        id = db_.lastInsertId();
    } else {
        Statement st = db_.prepare(QStringLiteral(
            "UPDATE Jobs SET JobNo = ?1, JobDate = ?2, JobDesc = ?3, OrderRefDate = ?4, ExpDeliveryDate = ?5, "
            "CustomerName = ?6, Address = ?7, Telephone = ?8, Contact = ?9, EstimatedCost = ?10, ValueofWork = ?11, "
            "JobIncharge = ?12, CompletionDate = ?13, Status = ?14, DeliveryRefDate = ?15, Remarks = ?16 "
            "WHERE JobID = ?17"));
        st.bindAll(values);
        // The key is bound as ?17, after the sixteen values.
        st.bind(17, id);
        st.exec();
        // No row carries this key; the function returns before commit, with key 0.
        if (db_.changes() == 0) {
            return {JobRefusal{QStringLiteral("Record Not Found"),
                               QStringLiteral("This job is no longer in the database; it cannot be saved."),
                               JobField::None},
                    0};
        }
    }
    // Commit happens only after the insert or a matching update.
    tx.commit();
    return {std::nullopt, id};
}

} // namespace accounts
