#pragma once

#include <QStringView>

namespace data {

// True when the text is one or more of the digits 0 to 9 and nothing else: no sign, point, blank or
// digits of another script. Codes, voucher and job numbers are typed this way.
inline bool isPlainDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace data
