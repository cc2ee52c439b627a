// The program speaks the desktop's language: its help on the command line and the sheets it prints, in every
// shipped language, as the translation files say them.

#include "support/Pdf.h"
#include "support/ProgramRun.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// `source` as the translation file of `language` says it; the English itself for English.
QString translated(const QString &language, const char *context, const char *source)
{
    // English texts are the source and are returned as they are.
    if (language == u"en")
        return QString::fromUtf8(source);
    QTranslator translator;
    // An empty string means either that the file did not load or that the file lacks this text,
    // since QTranslator::translate returns an empty string for a text it does not have.
    if (!translator.load(QStringLiteral("quillbrook_") + language,
                         qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES") + QStringLiteral("/translations")))
        return {};
    return translator.translate(context, source);
}

QString oneLine(QString text)
{
    // Help output may wrap a text across lines. Line breaks become spaces and runs of whitespace
    // collapse, so "write,\n  1 to" compares as "write, 1 to".
    return text.replace(u'\n', u' ').simplified();
}

} // namespace

class LanguageProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void helpAndSheetsSpeakTheLanguage_data();
    void helpAndSheetsSpeakTheLanguage();
    void settingOutranksTheDesktop();

private:
    std::unique_ptr<QTemporaryDir> home;
    QProcessEnvironment environment(const QString &language) const;
};

void LanguageProgramTest::init()
{
    // Each test gets its own temporary home, removed together with the QTemporaryDir.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

QProcessEnvironment LanguageProgramTest::environment(const QString &language) const
{
    // The environment starts empty, so the set holds only these three variables. Config and data
    // go into the temporary home, and LANGUAGE carries the desktop's list.
    QProcessEnvironment set;
    set.insert(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral("config")));
    set.insert(QStringLiteral("XDG_DATA_HOME"), home->filePath(QStringLiteral("data")));
    set.insert(QStringLiteral("LANGUAGE"), language);
    return set;
}

void LanguageProgramTest::helpAndSheetsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("desktop"); // as LANGUAGE names it
    for (const char *language : {"en", "de", "es", "fr", "it", "nl", "pt_BR"})
        QTest::newRow(language) << language << language;
    // The desktop asks for de_AT, and the German translation is expected.
    QTest::newRow("a region of its own") << "de"
                                         << "de_AT";
    // LANGUAGE is a colon-separated list: pl is not shipped, so fr, the next entry, is expected.
    QTest::newRow("the first of the desktop's that is shipped") << "fr"
                                                                << "pl:fr:de";
}

void LanguageProgramTest::helpAndSheetsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, desktop);

    const QString sheetsHelp = translated(language, "CommandLine", "how many sheets to write, 1 to 10000 (default 10)");
    QVERIFY2(!sheetsHelp.isEmpty(), "no translation file, or the text is not translated");
    const ProgramRun help = runProgram({QStringLiteral("--help")}, environment(desktop));
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(oneLine(help.out).contains(oneLine(sheetsHelp)), qPrintable(help.out));

    const QString file = home->filePath(QStringLiteral("sheets.pdf"));
    const ProgramRun cards = runProgram({"--export", file, "--sheets", "1", "--game", "ABC234"}, environment(desktop));
    QCOMPARE(cards.exitCode, 0);
    const QString sheetLine = translated(language, "PrintedSheet", "Game %1 \u00b7 Sheet %2").arg("ABC234").arg(1);
    QVERIFY2(oneLine(Pdf::text(file, 1)).contains(oneLine(sheetLine)), qPrintable(Pdf::text(file, 1)));
    // A first start's titles are words on the sheet, in the language too.
    QVERIFY(Pdf::text(file, 1).contains(translated(language, "Settings", "Title 1")));

    // The same file is written again, this time with a 90-ball game, whose sheets carry a "Strip"
    // line.
    const ProgramRun strips =
        runProgram({"--export", file, "--sheets", "1", "--game", "DEF567", "--balls", "90"}, environment(desktop));
    QCOMPARE(strips.exitCode, 0);
    const QString stripLine = translated(language, "PrintedSheet", "Game %1 \u00b7 Strip %2").arg("DEF567").arg(1);
    QVERIFY2(oneLine(Pdf::text(file, 1)).contains(oneLine(stripLine)), qPrintable(Pdf::text(file, 1)));
}

void LanguageProgramTest::settingOutranksTheDesktop()
{
    // A settings file holding "#Language it" is written where the program looks for its config.
    // The desktop says de, but the help must come out in Italian.
    QDir().mkpath(home->filePath(QStringLiteral("config")));
    QFile settings(home->filePath(QStringLiteral("config/quillbrook.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("#Language it\n");
    settings.close();

    const ProgramRun help = runProgram({QStringLiteral("--help")}, environment(QStringLiteral("de")));
    QCOMPARE(help.exitCode, 0);
    const QString italian =
        translated(QStringLiteral("it"), "CommandLine", "how many sheets to write, 1 to 10000 (default 10)");
    QVERIFY(!italian.isEmpty());
    QVERIFY2(oneLine(help.out).contains(oneLine(italian)), qPrintable(help.out));
}

QTEST_GUILESS_MAIN(LanguageProgramTest)
#include "language_program.moc"
