#pragma once

#include <QDialog>

namespace admin {

// The About box "Quorin General Ledgers": a picture and a few fixed lines about the program. It has no
// behaviour of its own and closes with its close box.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
};

} // namespace admin
