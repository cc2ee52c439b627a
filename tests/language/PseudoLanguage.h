#pragma once
// A made-up language for the layout tests: every text about 40% longer, its vowels accented, as translations
// into German or French come out. What the program fills in or reads back stays as it is: %1..%99, %L1, %n,
// the one '&' of an accelerator, markup and entities, the line breaks and the spaces around each line.
// Installed like any translation, so a translated text the program uses as a key breaks where it is used.

#include <QTranslator>

QString pseudoText(const QString &english);

class PseudoTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
