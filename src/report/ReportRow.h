#pragma once

// The rows a report prints: a tree of rows, each holding its values in the order of its kind's field names.
//
// A report of a year's lines holds millions of rows, so a row holds its values and no more: the names of its
// fields live once, in a RowFields that every row of its kind shares, and the engine looks a layout's field up
// in it once per kind of row, not per row. Builders of large reports name their fields once and add each row
// as its values in that order:
//
//     static const report::RowFields& line = report::RowFields::of({"trandate", "desc", "debit"});
//     group.addChild(line, l.tranDate, l.desc, report::ReportRow::money(l.debit));
//
// Small reports may still give each row its named values; rows with the same names share one RowFields:
//
//     root.addChild({{"typeid", 1}, {"type", "Assets"}});

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantHash>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/Money.h"

namespace report {

// The names of the fields of one kind of row, in the order its rows hold their values. Made once for each list
// of names and kept for the program's life (a program has a few dozen kinds of row); safe on any thread.
class RowFields {
public:
    // The one RowFields of these names, in this order.
    static const RowFields& of(const QStringList& names);
    static const RowFields& of(std::initializer_list<QString> names) { return of(QStringList(names)); }

    int size() const { return static_cast<int>(names_.size()); }
    const QString& name(int index) const { return names_[index]; }
    const QStringList& names() const { return names_; }
    // The index of a field: the exact name first, then a name that differs only in case; -1 when absent.
    int indexOf(QStringView fieldName) const;

    RowFields(const RowFields&) = delete;
    RowFields& operator=(const RowFields&) = delete;

private:
    explicit RowFields(QStringList names);
    QStringList names_;
};

// One row of the report's data and the rows of the next level under it. The root row holds the rows of the
// first level (group level 0, or the detail rows of a flat report); its own fields can feed the report and
// page sections. Money is a data::Money in the QVariant (use money()); a Null amount is a null QVariant.
// Dates are QDate, flags bool (or 0/1).
class ReportRow {
public:
    std::vector<ReportRow> children;

    ReportRow() = default;
    // A row of named values, as a small report's builder writes them: {{"acccode", code}, {"accname", name}}.
    ReportRow(std::initializer_list<std::pair<QString, QVariant>> named);
    explicit ReportRow(const QVariantHash& named);
    // A row of the values of `fields`, one for each in their order.
    ReportRow(const RowFields& fields, std::initializer_list<QVariant> values);
    ReportRow(const RowFields& fields, QList<QVariant> values);

    ReportRow(const ReportRow& other);
    ReportRow& operator=(const ReportRow& other);
    ReportRow(ReportRow&&) noexcept = default;
    ReportRow& operator=(ReportRow&&) noexcept = default;
    ~ReportRow() = default;

    // Appends a child row; the reference is valid until the next child is added.
    ReportRow& addChild(std::initializer_list<std::pair<QString, QVariant>> named) { return children.emplace_back(named); }
    ReportRow& addChild(const QVariantHash& named) { return children.emplace_back(named); }
    // A row of the values of `fields`, one for each in their order, each made in its place: the way to make the
    // millions of rows of a long report.
    template <typename... Values> static ReportRow of(const RowFields& fields, Values&&... values) {
        if (fields.size() != static_cast<int>(sizeof...(Values)))
            throw std::invalid_argument("a report row takes one value for each of its fields");
        ReportRow row;
        row.fields_ = &fields;
        row.values_.reset(new QVariant[sizeof...(Values)]{QVariant(std::forward<Values>(values))...});
        return row;
    }
    template <typename... Values> ReportRow& addChild(const RowFields& fields, Values&&... values) {
        return children.emplace_back(of(fields, std::forward<Values>(values)...));
    }

    // The kind of row: the names of its fields; none for a row without fields.
    const RowFields* fields() const { return fields_; }
    // The value at an index of fields(); a row holds a value for each of its fields.
    const QVariant& at(int index) const { return values_[index]; }

    // The field's value: the exact name first, then a name that differs only in case; null when absent.
    QVariant value(const QString& fieldName) const;
    bool has(const QString& fieldName) const;
    // Sets a field's value, adding the field when the row has none of that name.
    void set(const QString& fieldName, const QVariant& value);

    static QVariant money(data::Money m) { return QVariant::fromValue(m); }
    static QVariant money(const std::optional<data::Money>& m) { return m ? money(*m) : QVariant(); }
    static QVariant moneyCents(qint64 cents) { return money(data::Money::fromCents(cents)); }
    // A sum is held as the amount it is when it fits, so that a report reads the same field either way.
    static QVariant money(const data::MoneySum& s) {
        if (const std::optional<data::Money> m = s.value())
            return money(*m);
        return QVariant::fromValue(s);
    }
    static QVariant money(const std::optional<data::MoneySum>& s) { return s ? money(*s) : QVariant(); }

private:
    const RowFields* fields_ = nullptr;
    std::unique_ptr<QVariant[]> values_;
};

// The money value in a report value, if it holds an amount (data::Money) or a sum (data::MoneySum): a field
// that may pass the largest amount the books hold, such as a running balance, carries a sum.
std::optional<data::MoneySum> moneyOf(const QVariant& value);

} // namespace report
