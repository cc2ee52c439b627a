#pragma once

#include <QValidator>

// Keeps a line edit on one line: line breaks that arrive by pasting are dropped, so a title can never split
// a line of the preference file.
class SingleLineValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &text, int &cursor) const override;
};
