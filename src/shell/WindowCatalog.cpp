#include "shell/WindowCatalog.h"

namespace shell {

void WindowCatalog::add(const QString& name, WindowMode mode, std::function<QWidget*(Parent&)> create) {
    entries_[name] = WindowEntry{mode, std::move(create)};
}

const WindowEntry* WindowCatalog::find(const QString& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

QStringList WindowCatalog::names() const {
    QStringList out;
    for (const auto& [name, entry] : entries_)
        out << name;
    return out;
}

} // namespace shell
