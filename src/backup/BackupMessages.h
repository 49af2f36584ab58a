#pragma once

#include <QString>

class QWidget;

namespace backup {

// The back-up program's message boxes, behind an interface so that tests can answer them. The
// back-up program links nothing of the accounting program's windows, so it keeps its own small one.
class Messages {
public:
    // The button Enter presses: No for a question whose Yes replaces the live data, so that Enter never
    // does; Yes for the others.
    enum class Default { Yes, No };

    virtual ~Messages() = default;
    // A notice or a refusal: a title, a text and the information icon.
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    // A confirmation with Yes and No, without an icon; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text, Default byDefault) = 0;
};

// Message boxes on the screen.
class MessageBoxes final : public Messages {
public:
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text, Default byDefault) override;
};

} // namespace backup
