#include "panel/SingleLineValidator.h"

QValidator::State SingleLineValidator::validate(QString &text, int &cursor) const
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    // The cursor keeps its place among the characters that stay.
    int removedBeforeCursor = 0;
    for (int i = 0; i < cursor && i < text.size(); ++i)
        if (isBreak(text[i]))
            ++removedBeforeCursor;
    text.removeIf(isBreak);
    cursor -= removedBeforeCursor;
    return Acceptable;
}
