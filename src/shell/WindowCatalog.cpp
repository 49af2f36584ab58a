/*
 * Keeps window factories keyed by name, each paired with the mode taken from its ui::WindowRow
 * when it is registered.
 */
#include "shell/WindowCatalog.h"

#include <QtGlobal>

namespace shell {

void WindowCatalog::add(const QString& name, std::function<QWidget*(Parent&)> create) {
    const ui::WindowRow* row = ui::findWindowRow(name);
    // qFatal ends the program, so every stored entry has a row's mode.
    if (!row)
        qFatal("the window %s has no row in ui/WindowTable.cpp", qPrintable(name));
    // Assigning replaces any earlier factory of that name.
    entries_[name] = WindowEntry{row->mode, std::move(create)};
}

const WindowEntry* WindowCatalog::find(const QString& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

QStringList WindowCatalog::names() const {
    QStringList out;
    // std::map walks in key order, so the names come out sorted.
    for (const auto& [name, entry] : entries_)
        out << name;
    return out;
}

} // namespace shell
