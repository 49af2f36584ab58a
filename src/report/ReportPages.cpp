#include "report/ReportPages.h"

#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QRawFont>

#include <array>

namespace report {

namespace {

QFont plainFont(const QString& family, bool bold, bool italic) {
    QFont f(family);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

// Whether `face` has a glyph for every character `upright` has (private use aside: no typed text means those).
bool hasEveryCharacterOf(const QRawFont& face, const QRawFont& upright) {
    if (face.familyName() == upright.familyName() && face.styleName() == upright.styleName())
        return true;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c) || QChar::category(c) == QChar::Other_PrivateUse)
            continue;
        if (upright.supportsCharacter(c) && !face.supportsCharacter(c))
            return false;
    }
    return true;
}

// The face a bold or italic text is drawn from, by its style name; empty for the face the style itself picks.
// A styled face may lack whole scripts its upright face has (DejaVu Sans Oblique has no Arabic), and Qt's
// fallback for a missing letter looks only in other families, in the same style: the letter would print as an
// empty box. Such a style is drawn from the upright face of its weight instead, or from the regular one, which
// Qt slants and emboldens itself, as it does wherever the styled face is not installed.
QString styledFace(const QString& family, bool bold, bool italic) {
    static QMutex mutex;
    static QHash<QString, QString> known;
    const QString key = family + u'|' + QString::number(int(bold) * 2 + int(italic));
    const QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(key); it != known.cend())
        return it.value();
    const QRawFont upright = QRawFont::fromFont(plainFont(family, false, false));
    // The face the style picks, the upright face of its weight, the regular face: the first with every letter.
    const std::array<std::pair<bool, bool>, 3> faces{{{bold, italic}, {bold, false}, {false, false}}};
    QString chosen;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (i > 0 && faces[i] == faces[i - 1])
            continue;
        const QFont face = plainFont(family, faces[i].first, faces[i].second);
        if (hasEveryCharacterOf(QRawFont::fromFont(face), upright)) {
            if (i > 0)
                chosen = QFontInfo(face).styleName();
            break;
        }
    }
    known.insert(key, chosen);
    return chosen;
}

} // namespace

QStringList Page::texts() const {
    QStringList out;
    for (const PlacedItem& it : items) {
        if (it.kind == PlacedItem::Kind::Text)
            out << it.text;
    }
    return out;
}

const PlacedItem* Page::findText(const QString& text) const {
    for (const PlacedItem& it : items) {
        if (it.kind == PlacedItem::Kind::Text && it.text == text)
            return &it;
    }
    return nullptr;
}

const PlacedItem* Page::findTextContaining(const QString& part) const {
    for (const PlacedItem& it : items) {
        if (it.kind == PlacedItem::Kind::Text && it.text.contains(part))
            return &it;
    }
    return nullptr;
}

const PlacedItem* Page::findNamed(const QString& itemName) const {
    for (const PlacedItem& it : items) {
        if (!it.name.isEmpty() && it.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return &it;
    }
    return nullptr;
}

QSizeF Pages::paperSize() const {
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QFont reportFont(const QString& family, const ReportFont& font) {
    QFont f(family);
    f.setPointSizeF(font.pointSize > 0 ? font.pointSize : 9.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    if (font.bold || font.italic) {
        if (const QString face = styledFace(family, font.bold, font.italic); !face.isEmpty())
            f.setStyleName(face);
    }
    // Metrics must not depend on the screen's hinting, or a measured line would not fit when printed.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

} // namespace report
