/*
 * Keeps each distinct ordered list of field names once, in a mutex-guarded registry whose entries
 * never move or die, so rows hold a plain pointer to their RowFields and an array of values. Rows
 * given named values go through fieldsOfNamed, which drops repeated names and finds the shared
 * RowFields. set() moves a row to a wider RowFields when it gains a field.
 */
#include "report/ReportRow.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <deque>

namespace report {

namespace {

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Every RowFields the program has made, by their names.
struct Registry {
    QMutex mutex;
    QHash<QStringList, const RowFields*> byNames;
    // Owning pointers in a deque keep every RowFields at one address for the program's life;
    // byNames points into them.
    std::deque<std::unique_ptr<const RowFields>> all;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The RowFields of the names of named values (a name given twice counts once, with its last value), and the
// values in its order.
template <typename Named> const RowFields& fieldsOfNamed(const Named& named, std::unique_ptr<QVariant[]>& values) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(named.size()));
    std::vector<const QVariant*> given;
    given.reserve(named.size());
    for (const auto& [name, value] : named) {
        // A name given again replaces the earlier value in its first place:
        // {{"a",1},{"b",2},{"a",3}} gives names a, b and values 3, 2.
        const qsizetype at = names.indexOf(name);
        if (at >= 0) {
            given[static_cast<std::size_t>(at)] = &value;
            continue;
        }
        names.push_back(name);
        given.push_back(&value);
    }
    // Rows of one kind mostly come one after another: the last kind made on this thread is looked at first.
    thread_local const RowFields* last = nullptr;
    const RowFields& fields = last && last->names() == names ? *last : RowFields::of(names);
    last = &fields;
    // The values are copied here, while the pointers in `given` still point into `named`.
    values = std::make_unique<QVariant[]>(given.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        values[i] = *given[i];
    return fields;
}

} // namespace

RowFields::RowFields(QStringList names) : names_(std::move(names)) {}

const RowFields& RowFields::of(const QStringList& names) {
    Registry& r = registry();
    const QMutexLocker lock(&r.mutex);
    // The key is exact: names in another order or case make another RowFields.
    if (const auto it = r.byNames.constFind(names); it != r.byNames.cend())
        return *it.value();
    const RowFields* made = r.all.emplace_back(new RowFields(names)).get();
    r.byNames.insert(names, made);
    return *made;
}

int RowFields::indexOf(QStringView fieldName) const {
    // With fields "Debit" and "debit", looking up "debit" gives index 1, as the exact pass runs
    // before the case-blind one.
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (names_[i] == fieldName)
            return static_cast<int>(i);
    }
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (sameName(names_[i], fieldName))
            return static_cast<int>(i);
    }
    return -1;
}

ReportRow::ReportRow(std::initializer_list<std::pair<QString, QVariant>> named) {
    if (named.size() > 0)
        fields_ = &fieldsOfNamed(named, values_);
}

ReportRow::ReportRow(const QVariantHash& named) {
    if (named.isEmpty())
        return;
    // In the order of their names, so that hashes of the same names make one kind of row.
    std::vector<std::pair<QString, QVariant>> sorted;
    sorted.reserve(static_cast<std::size_t>(named.size()));
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        sorted.emplace_back(it.key(), it.value());
    // QHash order is not fixed, so sorting by name gives hashes of the same names one RowFields.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    fields_ = &fieldsOfNamed(sorted, values_);
}

ReportRow::ReportRow(const RowFields& fields, std::initializer_list<QVariant> values)
    : ReportRow(fields, QList<QVariant>(values)) {}

ReportRow::ReportRow(const RowFields& fields, QList<QVariant> values) : fields_(&fields) {
    if (values.size() != fields.size())
        throw std::invalid_argument("a report row takes one value for each of its fields");
    values_ = std::make_unique<QVariant[]>(static_cast<std::size_t>(fields.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        values_[static_cast<std::size_t>(i)] = std::move(values[i]);
}

// Children are copied with the vector; the values are copied element by element because the
// array's owner cannot be copied; the RowFields is shared.
ReportRow::ReportRow(const ReportRow& other) : children(other.children), fields_(other.fields_) {
    if (fields_) {
        values_ = std::make_unique<QVariant[]>(static_cast<std::size_t>(fields_->size()));
        std::copy_n(other.values_.get(), fields_->size(), values_.get());
    }
}

ReportRow& ReportRow::operator=(const ReportRow& other) {
    // The copy is made before this row changes, so a copy that throws leaves it as it was.
    if (this != &other)
        *this = ReportRow(other);
    return *this;
}

QVariant ReportRow::value(const QString& fieldName) const {
    if (!fields_)
        return {};
    const int at = fields_->indexOf(fieldName);
    return at >= 0 ? values_[static_cast<std::size_t>(at)] : QVariant();
}

bool ReportRow::has(const QString& fieldName) const { return fields_ && fields_->indexOf(fieldName) >= 0; }

void ReportRow::set(const QString& fieldName, const QVariant& value) {
    if (fields_) {
        if (const int at = fields_->indexOf(fieldName); at >= 0) {
            values_[static_cast<std::size_t>(at)] = value;
            return;
        }
    }
    // A new field goes last: a row of a, b set with "c" to x becomes a row of a, b, c holding its
    // old values and x.
    QStringList names = fields_ ? fields_->names() : QStringList();
    names.push_back(fieldName);
    const RowFields& wider = RowFields::of(names);
    auto values = std::make_unique<QVariant[]>(static_cast<std::size_t>(wider.size()));
    for (int i = 0; fields_ && i < fields_->size(); ++i)
        values[static_cast<std::size_t>(i)] = std::move(values_[static_cast<std::size_t>(i)]);
    values[static_cast<std::size_t>(wider.size() - 1)] = value;
    fields_ = &wider;
    values_ = std::move(values);
}

std::optional<data::MoneySum> moneyOf(const QVariant& value) {
    // An amount is widened to a sum so callers handle one type; any other value, null included,
    // gives none.
    if (value.metaType() == QMetaType::fromType<data::Money>())
        return data::MoneySum(*static_cast<const data::Money*>(value.constData()));
    if (value.metaType() == QMetaType::fromType<data::MoneySum>())
        return *static_cast<const data::MoneySum*>(value.constData());
    return std::nullopt;
}

} // namespace report
