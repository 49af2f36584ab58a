#pragma once

#include <QValidator>

class QLineEdit;

namespace ui {

// The length limit of a text box, counted in characters as a reader sees them (data::characterCount), where
// QLineEdit's own maximum length counts UTF-16 units and so takes an emoji from outside the basic plane for
// two characters. Typing past the limit types nothing more; a paste or a text set by the window keeps the
// characters that fit, as the box's own limit does.
class TextLimit : public QValidator {
    Q_OBJECT
public:
    TextLimit(int limit, QObject* parent);

    // Limits the box to `limit` characters; the box owns the limit.
    static TextLimit* install(QLineEdit* box, int limit);

    int limit() const { return limit_; }

    State validate(QString& input, int& pos) const override;

private:
    int limit_;
};

} // namespace ui
