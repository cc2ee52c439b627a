#pragma once
// Every word the players' page shows, one table translated here as the rest of the program is, so that a phone
// gets the page in its own language. "{name}" in a text marks a value the page puts in.

#include <QByteArray>

class QTranslator;

// The page's script module of texts: `export const texts = {...}`, each text translated by `translator` (none:
// English), keyed as the page reads them ("refused.take.code" is texts.refused.take.code), and say().
QByteArray phoneTextsModule(const QTranslator *translator);
