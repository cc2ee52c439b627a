#pragma once
// A phone's Accept-Language field read, bounded (it is network input), and the language it wants most among
// those the program has.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace AcceptLanguage {

// Only this many ranges are read, and a range longer than this is no language.
constexpr int maxRanges = 32;
constexpr qsizetype maxRangeLength = 35;

// The language ranges of the field, most wanted first (equal weights in the order sent), in lower case ("de-at",
// "*"); those weighted q=0 and those not well formed are left out.
QList<QByteArray> ranges(QByteArrayView field);

// The one of `available` ("de", "pt_BR", "en") that the field wants most, or empty when it wants none of them. A
// range that is none of them exactly names a language by its first subtag ("de-AT" is "de", "pt" and "pt-PT"
// are "pt_BR"); "*" stops the search, as any language will do.
QString best(QByteArrayView field, const QStringList &available);

// "pt-BR" for "pt_BR": the language as HTML and HTTP name it.
QByteArray tag(const QString &language);

} // namespace AcceptLanguage
