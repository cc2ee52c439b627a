#pragma once
// The languages Quillbrook speaks, English (its source language) first, and which of them a run or a phone
// gets. Plain logic: the translators themselves are put in place by Translations.h.

#include <QList>
#include <QString>
#include <QStringList>

struct ShippedLanguage {
    QString code;       // as its translation file is named: "de", "pt_BR"
    QString nativeName; // as its speakers write it, for the language menu
};

const QList<ShippedLanguage> &shippedLanguages();

// The shipped language that best matches languages wanted in order of preference, written as
// QLocale::uiLanguages() or an Accept-Language header writes them ("de-DE", "pt-BR", "fr", "en"); empty when
// none does. A language matches on its first part when its region has no translation of its own ("de-AT" is
// German, "pt-PT" the one Portuguese there is).
QString matchingLanguage(const QStringList &wanted);
// The same among `offered` ("en", "de", "pt_BR"), such as the languages a page has translations for.
QString matchingLanguage(const QStringList &wanted, const QStringList &offered);

// The language of a run: the one the settings name when it is shipped, else the desktop's, else English.
QString runLanguage(const QString &setting, const QStringList &desktopLanguages);
