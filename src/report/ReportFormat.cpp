/*
 * Turns values into display text and fills codes into label text. formatValue() checks for money
 * first and then picks a format by the value's type. isTrueFlag() reads a flag from several
 * representations. Both code expanders share one scanner. Labels pass through expandDateCodes()
 * when laid out and through expandPageCodes() once pages are known, so a doubled percent sign
 * survives the first pass to become single in the second.
 */
#include "report/ReportFormat.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

#include "data/Dates.h"
#include "data/Money.h"
#include "report/ReportLayout.h"

namespace report {

namespace {

const QString kDefaultDate = QStringLiteral("dd/mm/yyyy");

// Any of the letters d, m or y in either case is enough.
bool isDateFormat(const QString& format) {
    for (QChar c : format) {
        const QChar l = c.toLower();
        if (l == u'd' || l == u'm' || l == u'y')
            return true;
    }
    return false;
}

bool isNumberFormat(const QString& format) { return format.contains(u'0') || format.contains(u'#'); }

// Counts the 0 and # digits after the point in the positive part. For "#,##0.00;(#,##0.00)" the
// part is "#,##0.00", which gives 2, while "0" gives 0 and "0.0%" gives 1.
int decimalsOf(const QString& format) {
    const qsizetype semi = format.indexOf(u';');
    const QString positive = semi < 0 ? format : format.left(semi);
    const qsizetype point = positive.indexOf(u'.');
    if (point < 0)
        return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < positive.size() && (positive[i] == u'0' || positive[i] == u'#'); ++i)
        ++n;
    return n;
}

// Replaces every two-character code "%x" that `expansion` knows (it gives the text for x); other text,
// unknown codes included, stays as it is.
template <typename Expansion> QString expandCodes(const QString& text, Expansion expansion) {
    // Text without a percent sign is returned unchanged, without being rebuilt.
    if (!text.contains(u'%'))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A trailing lone percent sign is copied as it is.
        if (c == u'%' && i + 1 < text.size()) {
            if (const std::optional<QString> expanded = expansion(text[i + 1])) {
                out += *expanded;
                // The code letter is consumed. For an unknown "%x", the percent sign is copied and
                // then x on the next pass of the loop.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

// Money is checked before the type switch, so any value that moneyOf() recognises takes the money
// format whatever its type.
QString formatValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull())
        return {};
    if (auto m = moneyOf(value))
        return m->format(format.isEmpty() ? data::fmt::Plain : QStringView(format));

    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return data::formatDate(value.toDate(), format.isEmpty() ? kDefaultDate : format);
    case QMetaType::QDateTime:
        return data::formatDate(value.toDateTime().date(), format.isEmpty() ? kDefaultDate : format);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qint64 n = value.toLongLong();
        if (format.isEmpty() || format == u"0" || !isNumberFormat(format))
            return QString::number(n);
        // Whole numbers count as currency units, so 1234 with "#,##0.00" is formatted from 123400
        // cents.
        return data::Money::fromCents(n * 100).format(format);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (format.isEmpty() || !isNumberFormat(format))
            return QString::number(d);
        // Digits are grouped only when the format has a comma. For example, 1234.5 with "0.00"
        // gives "1234.50".
        QLocale c = QLocale::c();
        if (!format.contains(u','))
            c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c.toString(d, 'f', decimalsOf(format));
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        // The text is reformatted only for a format with date letters and no digit placeholders,
        // and only when it is 10 or 19 characters long and parses as a date.
        if (!format.isEmpty() && isDateFormat(format) && !isNumberFormat(format)) {
            const QDate d = data::fromIsoDate(text);
            if (d.isValid() && (text.size() == 10 || text.size() == 19))
                return data::formatDate(d, format);
        }
        return text;
    }
    default:
        return value.toString();
    }
}

bool isTrueFlag(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        // Words match in any case after trimming, and "-1" and "1" must match exactly.
        const QString t = value.toString().trimmed();
        return t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"yes", Qt::CaseInsensitive) == 0 ||
               t == u"-1" || t == u"1";
    }
    default:
        // Other types are true when they convert to a non-zero integer, and false when they cannot
        // convert.
        if (value.canConvert<qlonglong>())
            return value.toLongLong() != 0;
        return false;
    }
}

QString expandDateCodes(const QString& text, const QDate& date, const QString& dateFormat,
                        const QString& longDateFormat) {
    return expandCodes(text, [&](QChar code) -> std::optional<QString> {
        switch (code.unicode()) {
        case u'd': return data::formatDate(date, dateFormat);
        case u'D': return data::formatDate(date, longDateFormat);
        // Kept doubled so that the page pass still sees a literal percent sign.
        case u'%': return QStringLiteral("%%");
        default: return std::nullopt;
        }
    });
}

// After the date pass, "100%% %p" on page 3 becomes "100% 3".
QString expandPageCodes(const QString& text, int page, int pageCount) {
    return expandCodes(text, [&](QChar code) -> std::optional<QString> {
        switch (code.unicode()) {
        case u'p': return QString::number(page);
        case u'P': return QString::number(pageCount);
        case u'%': return QStringLiteral("%");
        default: return std::nullopt;
        }
    });
}

} // namespace report
