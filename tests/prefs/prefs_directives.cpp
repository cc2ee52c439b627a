// The directive reader on real files: which lines give directives, how they are split, where reading stops.

#include "prefs/PrefModule.h"

#include "support/Files.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// "key=value" per directive, so a failure shows the spaces that were kept.
QStringList described(const QList<directiveClass> &directives)
{
    // Name and text are joined with '=' and nothing is trimmed, so spaces and tabs kept by the
    // reader show in a failure.
    QStringList out;
    for (const directiveClass &d : directives)
        out << d.name + u'=' + d.text;
    return out;
}

} // namespace

class PrefsDirectivesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFile_data();
    void readsFile();
    void unopenableFileLeavesListAlone_data();
    void unopenableFileLeavesListAlone();
    void secondFileAppends();
};

// Each row pairs raw file bytes with the directives read. A '#' line gives a directive, with the
// key up to its first space lower-cased and the rest kept as is. A line starting with a quote, or
// with no space, is skipped. An empty line or any other first character ends reading.
void PrefsDirectivesTest::readsFile_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    // An empty first line ends reading before any directive.
    QTest::newRow("first line empty") << QByteArray("\n#MyTitle1 Fair\n") << QStringList();
    QTest::newRow("blank line ends reading") << QByteArray("#a 1\n\n#b 2\n") << QStringList{"a=1"};
    QTest::newRow("no space: skipped") << QByteArray("#Background\n#MyTitle1 Fair\n") << QStringList{"mytitle1=Fair"};
    QTest::newRow("empty key") << QByteArray("# x\n") << QStringList{"=x"};
    QTest::newRow("empty value") << QByteArray("#MyTitle1 \n") << QStringList{"mytitle1="};
    QTest::newRow("only the first space separates")
        << QByteArray("#MyTitle1  Spring Fair \n") << QStringList{"mytitle1= Spring Fair "};
    QTest::newRow("key lower-cased") << QByteArray("#WINDOW1POSITION 45,10\n") << QStringList{"window1position=45,10"};
    QTest::newRow("value verbatim") << QByteArray("#k #'a,b\t\n") << QStringList{"k=#'a,b\t"};
    // The first line has a space after its tab, so the key keeps the tab; the second has no space
    // and is skipped.
    QTest::newRow("tab is no separator") << QByteArray("#Key\tvalue x\n#Key\tvalue\n") << QStringList{"key\tvalue=x"};
    QTest::newRow("comment skipped") << QByteArray("'#MyTitle1 Fair\n#b x\n") << QStringList{"b=x"};
    QTest::newRow("leading space ends reading") << QByteArray("#a 1\n #b 2\n") << QStringList{"a=1"};
    QTest::newRow("leading tab ends reading") << QByteArray("\t#b 2\n#c 3\n") << QStringList();
    QTest::newRow("other first character ends reading") << QByteArray("MyTitle1 Fair\n#b 2\n") << QStringList();
    QTest::newRow("same key twice, in file order") << QByteArray("#a 1\n#A 2\n") << QStringList{"a=1", "a=2"};
    QTest::newRow("last line without line end") << QByteArray("#a 1\n#b 2") << QStringList{"a=1", "b=2"};
    QTest::newRow("CRLF") << QByteArray("#a 1\r\n#b 2\r\n") << QStringList{"a=1", "b=2"};
    QTest::newRow("CR") << QByteArray("#a 1\r#b 2\r") << QStringList{"a=1", "b=2"};
    QTest::newRow("mixed line ends") << QByteArray("#a 1\r\n#b 2\r#c 3\n#d 4")
                                     << QStringList{"a=1", "b=2", "c=3", "d=4"};
    QTest::newRow("CRLF blank line ends reading") << QByteArray("#a 1\r\n\r\n#b 2\r\n") << QStringList{"a=1"};
    QTest::newRow("CR blank line ends reading") << QByteArray("#a 1\r\r#b 2\r") << QStringList{"a=1"};
    QTest::newRow("UTF-8") << QByteArray("#MyTitle1 F\xc3\xaate \xe2\x98\xba\n")
                           << QStringList{QStringLiteral("mytitle1=F\u00eate \u263a")};
    // Bytes that are not valid UTF-8 make the text read as Latin-1.
    QTest::newRow("not UTF-8: Latin-1") << QByteArray("#MyTitle1 Caf\xe9 Night\n#b \xbd\n")
                                        << QStringList{QStringLiteral("mytitle1=Caf\u00e9 Night"),
                                                       QStringLiteral("b=\u00bd")};
    // A letter cut at the end of the file fails UTF-8 decoding, so the whole file, even the valid
    // first line, is read as Latin-1.
    QTest::newRow("UTF-8 cut mid-letter: Latin-1") << QByteArray("#a \xc3\xa9\n#b \xc3")
        << QStringList{QStringLiteral("a=\u00c3\u00a9"), QStringLiteral("b=\u00c3")};
    // A real file is well under a kilobyte; nothing past the first MiB is read.
    const QByteArray comments = QByteArray("'") + QByteArray(1024 * 1024, 'x') + '\n';
    // The 5-byte first line plus a comment of 1 MiB and 2 bytes puts "#b 2" past the first MiB, so
    // it is not read.
    QTest::newRow("reading stops after 1 MiB") << QByteArray("#a 1\n") + comments + "#b 2\n" << QStringList{"a=1"};
    // clang-format on
}

// Each row writes its own preference file and reads it into prefModule.gDirectives; an empty file
// still counts as read.
void PrefsDirectivesTest::readsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    TestEnvironment env;
    QVERIFY(writeFile(env.preferenceFile(), file));

    QVERIFY(prefModule.extractDirectives(env.preferenceFile()));
    QCOMPARE(described(prefModule.gDirectives), expected);
}

void PrefsDirectivesTest::unopenableFileLeavesListAlone_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("quillbrook.txt");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("no file name") << QString();
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("link to a device") << QStringLiteral("zero");
    // clang-format on
}

// Each name is something extractDirectives cannot read as a file: it must return false and leave
// the directive already in the list untouched.
void PrefsDirectivesTest::unopenableFileLeavesListAlone()
{
    QFETCH(QString, name);
    TestEnvironment env;
    QVERIFY(QDir(env.configHome()).mkdir(QStringLiteral("folder")));
    // Opening a FIFO would wait for a writer forever; reading a device would never end.
    QCOMPARE(mkfifo(QFile::encodeName(env.configHome() + QStringLiteral("/fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), env.configHome() + QStringLiteral("/zero")));
    prefModule.gDirectives.append({QStringLiteral("a"), QStringLiteral("1")});

    // An empty name is passed as it stands, not joined to the config folder.
    QVERIFY(!prefModule.extractDirectives(name.isEmpty() ? name : env.configHome() + u'/' + name));
    QCOMPARE(described(prefModule.gDirectives), QStringList{"a=1"});
}

// A second read appends to the list rather than replacing it, so one key appears once per file, in
// read order.
void PrefsDirectivesTest::secondFileAppends()
{
    TestEnvironment env;
    const QString first = env.configHome() + QStringLiteral("/first.txt");
    const QString second = env.configHome() + QStringLiteral("/second.txt");
    QVERIFY(writeFile(first, "#a 1\n"));
    QVERIFY(writeFile(second, "#a 2\n"));

    QVERIFY(prefModule.extractDirectives(first));
    QVERIFY(prefModule.extractDirectives(second));
    QCOMPARE(described(prefModule.gDirectives), (QStringList{"a=1", "a=2"}));
}

QTEST_GUILESS_MAIN(PrefsDirectivesTest)
#include "prefs_directives.moc"
