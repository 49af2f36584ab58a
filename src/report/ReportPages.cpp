#include "report/ReportPages.h"

namespace report {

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
    // Metrics must not depend on the screen's hinting, or a measured line would not fit when printed.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

} // namespace report
