// Loading and saving the preference file: the keys, their conversions, the defaults and a save that never
// loses the old file.

#include "prefs/PrefModule.h"
#include "prefs/Prefs.h"

#include "settings/Module1.h"
#include "text/SettingText.h"

#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/PermissionsEnforced.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Label and address of each integer setting, shared by currentSettings and setSettings so both
// walk the same settings. The labels are the test's own, not the file keys: Window1Top and
// Window1Left both come from one #Window1Position line.
const QList<std::pair<QString, int *>> numberSettings = {
    {QStringLiteral("Window1Top"), &prefModule.Window1Top}, {QStringLiteral("Window1Left"), &prefModule.Window1Left},
    {QStringLiteral("Title1FSize"), &Module1.Title1FSize},  {QStringLiteral("Title2FSize"), &Module1.Title2FSize},
    {QStringLiteral("PhonesPort"), &prefModule.PhonesPort},
};

// Label and address of each text setting, used like numberSettings; Title1FB and Title1FI are kept
// as text, so values such as "yes" stay as written.
const QList<std::pair<QString, QString *>> textSettings = {
    {QStringLiteral("FreeSPicture"), &Module1.FreeSPicture}, {QStringLiteral("Background"), &Module1.Background},
    {QStringLiteral("MyTitle1"), &Module1.MyTitle1},         {QStringLiteral("MyTitle2"), &Module1.MyTitle2},
    {QStringLiteral("Title1C"), &Module1.Title1C},           {QStringLiteral("Title2C"), &Module1.Title2C},
    {QStringLiteral("Title1FB"), &Module1.Title1FB},         {QStringLiteral("Title2FB"), &Module1.Title2FB},
    {QStringLiteral("Title1FI"), &Module1.Title1FI},         {QStringLiteral("Title2FI"), &Module1.Title2FI},
    {QStringLiteral("Language"), &prefModule.Language},
};

// Every saved setting as "name=value", in a fixed order, so a failure shows which one differs.
QStringList currentSettings()
{
    // Twenty entries: numbers, then texts, then the two booleans, then the two hall settings.
    // processStart and defaults must list them in this same order, since whole lists are compared.
    QStringList out;
    for (const auto &[name, value] : numberSettings)
        out << name + u'=' + QString::number(*value);
    for (const auto &[name, value] : textSettings)
        out << name + u'=' + *value;
    out << QStringLiteral("RetinaDisplay=") + trueFalseText(prefModule.RetinaDisplay);
    out << QStringLiteral("TraditionalCalls=") + trueFalseText(prefModule.TraditionalCalls);
    out << QStringLiteral("HallScreen=") + prefModule.HallScreen << QStringLiteral("HallLook=") + prefModule.HallLook;
    return out;
}

// The inverse of currentSettings: section(u'=', 1) keeps all after the first '=', so values may
// hold '='. A boolean is true only for exactly "True", and an unknown label changes nothing.
void setSettings(const QStringList &settings)
{
    for (const QString &setting : settings) {
        const QString name = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        for (const auto &[known, field] : numberSettings)
            if (known == name)
                *field = value.toInt();
        for (const auto &[known, field] : textSettings)
            if (known == name)
                *field = value;
        if (name == QLatin1String("RetinaDisplay"))
            prefModule.RetinaDisplay = value == QLatin1String("True");
        if (name == QLatin1String("TraditionalCalls"))
            prefModule.TraditionalCalls = value == QLatin1String("True");
        if (name == QLatin1String("HallScreen"))
            prefModule.HallScreen = value;
        if (name == QLatin1String("HallLook"))
            prefModule.HallLook = value;
    }
}

// `settings` with the named ones changed.
QStringList with(QStringList settings, const QStringList &changes)
{
    // The '=' added to the prefix keeps one label from matching a longer one that starts with it;
    // a change whose label is not in the list is dropped.
    for (const QString &change : changes) {
        const QString prefix = change.section(u'=', 0, 0) + u'=';
        for (QString &setting : settings)
            if (setting.startsWith(prefix))
                setting = change;
    }
    return settings;
}

// What the settings hold before any load; loading an empty file changes none, so loading a file
// applies no defaults.
const QStringList processStart = {
    "Window1Top=0",
    "Window1Left=0",
    "Title1FSize=0",
    "Title2FSize=0",
    "PhonesPort=8775",
    "FreeSPicture=",
    "Background=",
    "MyTitle1=",
    "MyTitle2=",
    "Title1C=",
    "Title2C=",
    "Title1FB=",
    "Title2FB=",
    "Title1FI=",
    "Title2FI=",
    "Language=",
    "RetinaDisplay=False",
    "TraditionalCalls=False",
    "HallScreen=",
    "HallLook=",
};

// What the settings hold when no file could be read, and, saved, what defaultFile holds.
const QStringList defaults = {
    "Window1Top=45",      "Window1Left=10",      "Title1FSize=40",         "Title2FSize=40",   "PhonesPort=8775",
    "FreeSPicture=Cross", "Background=Artistic", "MyTitle1=Title 1",       "MyTitle2=Title 2", "Title1C=Black",
    "Title2C=Black",      "Title1FB=True",       "Title2FB=True",          "Title1FI=False",   "Title2FI=False",
    "Language=",          "RetinaDisplay=False", "TraditionalCalls=False", "HallScreen=",      "HallLook=Dark",
};

// The exact bytes saved for the defaults: 19 lines in a fixed key order, each ending in "\n", with
// an empty value still following its space.
const QByteArray defaultFile = "#Window1Position 45,10\n"
                               "#FreeSpacePicture Cross\n"
                               "#Background Artistic\n"
                               "#MyTitle1 Title 1\n"
                               "#MyTitle2 Title 2\n"
                               "#Title1Color Black\n"
                               "#Title2Color Black\n"
                               "#Title1FontBold True\n"
                               "#Title2FontBold True\n"
                               "#Title1FontItalics False\n"
                               "#Title2FontItalics False\n"
                               "#Title1FontSize 40\n"
                               "#Title2FontSize 40\n"
                               "#RetinaDisplay False\n"
                               "#TraditionalCalls False\n"
                               "#HallDisplayScreen \n"
                               "#HallDisplayLook Dark\n"
                               "#PlayersPhonesPort 8775\n"
                               "#Language \n";

// Each way failedSaveKeepsOldFile makes a save fail, set up in its own branch there.
enum class Obstacle {
    ReadOnlyFolderAndFile,
    ReadOnlyFolderFullDisk,
    FullDiskAtOnce,
    FullDisk,
    FolderInPlace,
    LinkInPlace
};

// Read and search for the owner stay in both cases; only the owner's write permission is switched.
void setFolderWritable(const QString &folder, bool writable)
{
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

} // namespace

class PrefsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsFile_data();
    void loadsFile();
    void noFileGivesDefaults_data();
    void noFileGivesDefaults();
    void savesDefaultLines();
    void roundTrip_data();
    void roundTrip();
    void saveCreatesConfigFolder();
    void noConfigLocationSavesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void readOnlyFolderSavesInPlace_data();
    void readOnlyFolderSavesInPlace();
    void saveCutShortInPlaceKeepsTheOldSettings();
};

// Each row lists only the settings the file changes from processStart.
void PrefsFileTest::loadsFile_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("changed"); // from the process-start values

    QTest::newRow("empty file: no defaults") << QByteArray() << QStringList();
    QTest::newRow("one key only") << QByteArray("#Title1FontSize 28\n") << QStringList{"Title1FSize=28"};
    QTest::newRow("every key") << QByteArray("#Window1Position 200,-300\n#FreeSpacePicture Toy\n#Background Water\n"
                                             "#MyTitle1 A\n#MyTitle2 B\n#Title1Color Red\n#Title2Color Blue\n"
                                             "#Title1FontBold False\n#Title2FontBold True\n"
                                             "#Title1FontItalics True\n#Title2FontItalics False\n"
                                             "#Title1FontSize 28\n#Title2FontSize 32\n#RetinaDisplay True\n"
                                             "#TraditionalCalls True\n")
                               << QStringList{"Window1Top=200",   "Window1Left=-300", "FreeSPicture=Toy",
                                              "Background=Water", "MyTitle1=A",       "MyTitle2=B",
                                              "Title1C=Red",      "Title2C=Blue",     "Title1FB=False",
                                              "Title2FB=True",    "Title1FI=True",    "Title2FI=False",
                                              "Title1FSize=28",   "Title2FSize=32",   "RetinaDisplay=True",
                                              "TraditionalCalls=True"};
    QTest::newRow("the players' phones' port") << QByteArray("#PlayersPhonesPort 8800\n") << QStringList{"PhonesPort=8800"};
    QTest::newRow("the language") << QByteArray("#Language pt_BR\n") << QStringList{"Language=pt_BR"};
    // Without a comma only the top is set; the left keeps its start value of 0.
    QTest::newRow("position without comma") << QByteArray("#Window1Position 120\n") << QStringList{"Window1Top=120"};
    QTest::newRow("third position field ignored")
        << QByteArray("#Window1Position 120,300,5\n") << QStringList{"Window1Top=120", "Window1Left=300"};
    QTest::newRow("negative position") << QByteArray("#Window1Position -1200,-30\n")
                                       << QStringList{"Window1Top=-1200", "Window1Left=-30"};
    // An empty top field leaves the top at 0 and still sets the left.
    QTest::newRow("empty top") << QByteArray("#Window1Position ,7\n") << QStringList{"Window1Left=7"};
    // The later unreadable value wins over the earlier 28, leaving the size at its start value of
    // 0.
    QTest::newRow("size not a number") << QByteArray("#Title1FontSize 28\n#Title1FontSize abc\n") << QStringList();
    // Leading digits are taken: "36pt" gives 36 and "3.7" gives 3.
    QTest::newRow("size with trailing text")
        << QByteArray("#Title1FontSize 36pt\n#Title2FontSize 3.7\n") << QStringList{"Title1FSize=36", "Title2FSize=3"};
    // Two spaces leave the value starting with a space, which gives no number, so the size stays
    // at 0.
    QTest::newRow("size with leading space") << QByteArray("#Title1FontSize  36\n") << QStringList();
    QTest::newRow("32-bit extremes exact") << QByteArray("#Window1Position 2147483647,-2147483648\n")
                                           << QStringList{"Window1Top=2147483647", "Window1Left=-2147483648"};
    // Values past the 32-bit range are clamped to its ends, not wrapped.
    QTest::newRow("beyond 32 bits clamped") << QByteArray("#Window1Position 99999999999,-99999999999\n")
                                            << QStringList{"Window1Top=2147483647", "Window1Left=-2147483648"};
    for (const char *value : {"true", "TRUE", "True"})
        QTest::addRow("RetinaDisplay %s", value) << QByteArray("#RetinaDisplay ") + value + '\n'
                                                 << QStringList{"RetinaDisplay=True"};
    // Only a case-blind "true" means true: after an earlier True, "yes", "1" or an empty value
    // leaves RetinaDisplay False.
    for (const char *value : {"yes", "1", ""})
        QTest::addRow("RetinaDisplay '%s'", value) << QByteArray("#RetinaDisplay True\n#RetinaDisplay ") + value + '\n'
                                                   << QStringList();
    QTest::newRow("keys in any letter case") << QByteArray("#mytitle1 A\n#MYTITLE2 B\n#tItLe1CoLoR Red\n")
                                             << QStringList{"MyTitle1=A", "MyTitle2=B", "Title1C=Red"};
    // Keys are the file's own names, so "#Title1C", the test's label, is unknown and ignored.
    QTest::newRow("unknown key ignored") << QByteArray("#Colour Red\n#Title1C Red\n#MyTitle1 A\n")
                                         << QStringList{"MyTitle1=A"};
    QTest::newRow("key twice: last wins") << QByteArray("#MyTitle1 A\n#MyTitle1 B\n") << QStringList{"MyTitle1=B"};
    // Values are neither trimmed nor checked: "yes" and "artistic" are kept as written, and two
    // spaces keep a leading space.
    QTest::newRow("values taken as they stand")
        << QByteArray("#Title1FontBold yes\n#Background artistic\n#MyTitle1  Fair \n")
        << QStringList{"Title1FB=yes", "Background=artistic", "MyTitle1= Fair "};
    QTest::newRow("stops at a line that is no directive")
        << QByteArray("#MyTitle1 A\nMyTitle2 B\n#Background Blue\n") << QStringList{"MyTitle1=A"};
    QTest::newRow("CRLF") << QByteArray("#MyTitle1 A\r\n#Title1FontSize 28\r\n")
                          << QStringList{"MyTitle1=A", "Title1FSize=28"};
    QTest::newRow("CR") << QByteArray("#MyTitle1 A\r#Title1FontSize 28\r")
                        << QStringList{"MyTitle1=A", "Title1FSize=28"};
    QTest::newRow("Latin-1 file keeps its letters")
        << QByteArray("#MyTitle1 Caf\xe9 Night\n#MyTitle2 Gr\xfc\xdf"
                      "e\n")
        << QStringList{QStringLiteral("MyTitle1=Caf\u00e9 Night"), QStringLiteral("MyTitle2=Gr\u00fc\u00dfe")};
    // clang-format on
}

// All twenty settings are compared, so a change to any setting the row does not name also fails.
void PrefsFileTest::loadsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, changed);
    TestEnvironment env;
    QVERIFY(writeFile(env.preferenceFile(), file));

    prefModule.loadPrefs();
    QCOMPARE(currentSettings(), with(processStart, changed));
}

void PrefsFileTest::noFileGivesDefaults_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told"); // why the file there could not be read; empty when there is none
    QTest::newRow("no file") << QStringLiteral("quillbrook.txt") << QString();
    QTest::newRow("folder in its place") << QStringLiteral("folder") << QStringLiteral("it is not a regular file.");
    QTest::newRow("FIFO in its place") << QStringLiteral("fifo") << QStringLiteral("it is not a regular file.");
    QTest::newRow("link to a device in its place")
        << QStringLiteral("zero") << QStringLiteral("it is not a regular file.");
    QTest::newRow("file that cannot be read") << QStringLiteral("locked.txt") << QStringLiteral("Permission denied.");
    QTest::newRow("in a folder that cannot be read")
        << QStringLiteral("locked/quillbrook.txt") << QStringLiteral("Permission denied.");
    QTest::newRow("no config location") << QString() << QString();
    // clang-format on
}

// Every kind of unreadable target is made in the config folder, and the row picks one to load
// from. Each must leave all settings at defaults. Only a target that exists but cannot be read
// gives a note, while a missing file or empty path gives none.
void PrefsFileTest::noFileGivesDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    TestEnvironment env;
    const QDir config(env.configHome());
    QVERIFY(config.mkdir(QStringLiteral("folder")));
    QCOMPARE(mkfifo(QFile::encodeName(config.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), config.filePath(QStringLiteral("zero"))));
    QVERIFY(writeFile(config.filePath(QStringLiteral("locked.txt")), "#MyTitle1 Locked\n"));
    // Write-only for the owner, so the file exists but cannot be read; the folder below is made
    // the same way.
    QFile::setPermissions(config.filePath(QStringLiteral("locked.txt")), QFile::WriteOwner);
    QVERIFY(config.mkdir(QStringLiteral("locked")));
    QVERIFY(writeFile(config.filePath(QStringLiteral("locked/quillbrook.txt")), "#MyTitle1 Locked\n"));
    QFile::setPermissions(config.filePath(QStringLiteral("locked")), QFile::WriteOwner);

    // An empty name stands for no config location and is passed empty, not joined to the folder.
    const QString path = name.isEmpty() ? name : config.filePath(name);
    QString note;
    {
        const PermissionsEnforced asAnyUser;
        note = loadPrefsFrom(path);
    }
    // The folder's permissions come back before any check, since a failed check returns at once
    // and the environment must still be able to remove it.
    QFile::setPermissions(config.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(currentSettings(), defaults);
    QCOMPARE(
        note,
        told.isEmpty()
            ? QString()
            : QStringLiteral("The settings could not be read from \"%1\": %2 The defaults are used.").arg(path, told));
}

// The load finds no file, so the settings are the defaults. The 2000 bytes of comment lines are
// longer than the new content, so the save must replace the file whole and leave no old bytes
// after it.
void PrefsFileTest::savesDefaultLines()
{
    TestEnvironment env;
    QCOMPARE(preferenceFilePath(), env.preferenceFile());
    prefModule.loadPrefs();
    QVERIFY(writeFile(env.preferenceFile(), QByteArray(2000, '\'')));

    prefModule.savePrefs();
    QCOMPARE(fileBytes(env.preferenceFile()), defaultFile);
}

void PrefsFileTest::roundTrip_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("saved");  // changed from the defaults
    QTest::addColumn<QStringList>("loaded"); // changed from what was saved

    // Trailing spaces survive the round trip, but the leading space, tab and space of MyTitle2 do
    // not: it loads as "Fair".
    QTest::newRow("own choices") << QStringList{"Window1Top=-1200",  "Window1Left=-30",  "MyTitle1=Spring Fair  ",
                                                "MyTitle2= \t Fair", "Title1C=Red",      "Title2FB=False",
                                                "Title1FI=True",     "Background=Water", "FreeSPicture=Custom",
                                                "Title1FSize=28",    "Title2FSize=32",   "RetinaDisplay=True",
                                                "TraditionalCalls=True"}
                                 << QStringList{"MyTitle2=Fair"};
    QTest::newRow("empty titles") << QStringList{"MyTitle1=", "MyTitle2=   "} << QStringList{"MyTitle2="};
    QTest::newRow("hall display") << QStringList{"HallScreen=HDMI-2", "HallLook=Light"} << QStringList();
    QTest::newRow("language") << QStringList{"Language=pt_BR"} << QStringList();
    QTest::newRow("32-bit extremes") << QStringList{"Window1Top=-2147483648", "Window1Left=2147483647",
                                                    "Title1FSize=-2147483648", "Title2FSize=2147483647"}
                                     << QStringList();
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("MyTitle1=F\u00eate \u263a \U0001F389")} << QStringList();
    // Each CR or LF is written as one space, so CRLF gives two, and text after a line break cannot
    // become a directive of its own.
    QTest::newRow("line breaks written as spaces")
        << QStringList{"MyTitle1=Spring\nFair", "MyTitle2=A\r\nB", "Title1C=Red\r", "Background=\n#Title1FontSize 1"}
        << QStringList{"MyTitle1=Spring Fair", "MyTitle2=A  B", "Title1C=Red ", "Background= #Title1FontSize 1"};
    // clang-format on
}

void PrefsFileTest::roundTrip()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, loaded);
    TestEnvironment env;
    // The row's changes on top of the defaults are set and checked first, so a failure after the
    // load points at saving or loading.
    const QStringList settings = with(defaults, saved);
    setSettings(settings);
    QCOMPARE(currentSettings(), settings);

    prefModule.savePrefs();
    const QList<QByteArray> lines = fileBytes(env.preferenceFile()).split('\n');
    // This also shows that line breaks inside values were not written as line breaks.
    QCOMPARE(lines.size(), 20); // nineteen lines, each ended by "\n"
    resetSharedState();
    prefModule.loadPrefs();
    // Only the row's loaded changes may differ from what was saved.
    QCOMPARE(currentSettings(), with(settings, loaded));
}

// XDG_CONFIG_HOME names a path two folders deep that does not exist yet; the save must make both
// and write defaultFile there.
void PrefsFileTest::saveCreatesConfigFolder()
{
    TestEnvironment env;
    const QString configHome = env.configHome() + QStringLiteral("/not/yet");
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    prefModule.loadPrefs();

    prefModule.savePrefs();
    QCOMPARE(fileBytes(configHome + QStringLiteral("/quillbrook.txt")), defaultFile);
}

void PrefsFileTest::noConfigLocationSavesNothing()
{
    TestEnvironment env;
    // A config home that cannot become a folder: the save gives up, leaving nothing behind.
    QVERIFY(writeFile(env.configHome() + QStringLiteral("/file"), "x"));
    const QString configHome = env.configHome() + QStringLiteral("/file/config");
    qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
    prefModule.savePrefs();
    QVERIFY(!QFileInfo::exists(configHome));

    // An empty path fails too and creates nothing: only the file made above remains.
    QVERIFY(!savePrefsTo(QString()).saved());
    QCOMPARE(QDir(env.configHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

void PrefsFileTest::failedSaveKeepsOldFile_data()
{
    // clang-format off
    // Failures that hold for every user, root included.
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("told"); // why, as the user is told
    const QString fullDisk = QStringLiteral("it could not be written completely. Is the disk full?");
    QTest::newRow("read-only folder and file") << Obstacle::ReadOnlyFolderAndFile << "Permission denied.";
    QTest::newRow("read-only folder, disk full while rewritten in place")
        << Obstacle::ReadOnlyFolderFullDisk << fullDisk;
    QTest::newRow("disk full at the first byte") << Obstacle::FullDiskAtOnce << fullDisk;
    QTest::newRow("disk full mid-save") << Obstacle::FullDisk << fullDisk;
    QTest::newRow("folder where the new file goes") << Obstacle::FolderInPlace << "it is not a regular file.";
    QTest::newRow("link where the file goes") << Obstacle::LinkInPlace << "it is a link.";
    // clang-format on
}

// Each row loads defaultFile, changes MyTitle1 and makes the save fail in one way. It then checks
// the note, that the preference file's bytes are untouched, that nothing new is left in the config
// folder or in "folder", and that a fresh load still gives defaults.
void PrefsFileTest::failedSaveKeepsOldFile()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, told);
    TestEnvironment env;
    QString path = env.preferenceFile();
    // For LinkInPlace the preference path is a symbolic link to a copy in the data folder; the
    // save must refuse it and leave the link in place.
    if (obstacle == Obstacle::LinkInPlace) {
        const QString elsewhere = env.dataHome() + QStringLiteral("/settings.txt");
        QVERIFY(writeFile(elsewhere, defaultFile));
        QVERIFY(QFile::link(elsewhere, path));
    } else {
        QVERIFY(writeFile(path, defaultFile));
    }
    prefModule.loadPrefs();
    Module1.MyTitle1 = QStringLiteral("Changed title"); // longer than what it replaces
    QVERIFY(QDir(env.configHome()).mkdir(QStringLiteral("folder")));

    SaveResult result;
    if (obstacle == Obstacle::ReadOnlyFolderAndFile || obstacle == Obstacle::ReadOnlyFolderFullDisk) {
        if (obstacle == Obstacle::ReadOnlyFolderAndFile)
            QFile::setPermissions(path, QFile::ReadOwner);
        setFolderWritable(env.configHome(), false);
        {
            const PermissionsEnforced asAnyUser;
            // Room for a copy of the old file, not for all of the new one.
            const FileSizeLimit fullDisk(obstacle == Obstacle::ReadOnlyFolderFullDisk ? defaultFile.size() + 2
                                                                                      : RLIM_INFINITY);
            // With the folder read-only no new file can be made beside the old one; a read-only
            // file refuses the in-place write, and the size limit of defaultFile.size() + 2 bytes
            // stops it partway.
            result = savePrefsTo(path);
        }
        setFolderWritable(env.configHome(), true);
    } else if (obstacle == Obstacle::FolderInPlace) {
        // The target is the empty folder made above; the save must report it as not a regular file
        // and put nothing in it.
        path = env.configHome() + QStringLiteral("/folder");
        result = savePrefsTo(path);
    } else if (obstacle == Obstacle::LinkInPlace) {
        result = savePrefsTo(path);
        QVERIFY(QFileInfo(path).isSymLink());
    } else {
        // A limit of 0 bytes makes the new file fail at its first byte, and 64 bytes partway; the
        // temporary file must be gone afterwards.
        const FileSizeLimit fullDisk(obstacle == Obstacle::FullDisk ? 64 : 0);
        QVERIFY(fullDisk.active());
        result = savePrefsTo(path);
    }

    QVERIFY(!result.saved());
    QCOMPARE(prefsSaveNote(path, result),
             QStringLiteral("The settings could not be saved to \"%1\": %2").arg(path, told));
    // Checked at the preference file even when the save aimed at the folder; in the link case this
    // reads through the link to the copy.
    QCOMPARE(fileBytes(env.preferenceFile()), defaultFile);
    // Only the original file and the test's folder may remain, so any temporary file a failed save
    // made was removed.
    QCOMPARE(QDir(env.configHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{"folder", "quillbrook.txt"}));
    QVERIFY(QDir(env.configHome() + QStringLiteral("/folder")).isEmpty());
    // Reloading shows the longer title never reached the file.
    resetSharedState();
    prefModule.loadPrefs();
    QCOMPARE(currentSettings(), defaults);
}

void PrefsFileTest::readOnlyFolderSavesInPlace_data()
{
    // clang-format off
    QTest::addColumn<bool>("fifo"); // a FIFO in place of the file
    QTest::addColumn<QString>("told");
    QTest::newRow("writable file") << false
                                   << "The settings were saved to \"%1\", but its folder is read-only, so it was "
                                      "rewritten in place.";
    QTest::newRow("FIFO, never opened") << true
                                        << "The settings could not be saved to \"%1\": it is not a regular "
                                           "file.";
    // clang-format on
}

void PrefsFileTest::readOnlyFolderSavesInPlace()
{
    // No temporary file can be made beside a writable file: the file itself is written.
    QFETCH(bool, fifo);
    QFETCH(QString, told);
    TestEnvironment env;
    QVERIFY(writeFile(env.preferenceFile(), defaultFile));
    prefModule.loadPrefs();
    Module1.MyTitle1 = QStringLiteral("Changed");
    // A FIFO in place of the file must never be opened, since opening it would wait for a reader;
    // it is reported as not a regular file.
    if (fifo) {
        QVERIFY(QFile::remove(env.preferenceFile()));
        QCOMPARE(mkfifo(QFile::encodeName(env.preferenceFile()).constData(), 0600), 0);
    }
    setFolderWritable(env.configHome(), false);
    SaveResult result;
    {
        const PermissionsEnforced asAnyUser;
        result = savePrefsTo(env.preferenceFile());
    }
    setFolderWritable(env.configHome(), true);

    QCOMPARE(result.saved(), !fifo);
    // told holds %1, so the path is filled in here for each row.
    QCOMPARE(prefsSaveNote(env.preferenceFile(), result), told.arg(env.preferenceFile()));
    // The in-place write changes only the title line; every other byte matches defaultFile.
    if (!fifo)
        QCOMPARE(fileBytes(env.preferenceFile()),
                 QByteArray(defaultFile).replace("#MyTitle1 Title 1", "#MyTitle1 Changed"));
    // QDir::System also lists the FIFO, so this shows that only the preference file, or the FIFO
    // in its place, is left in the read-only folder.
    QCOMPARE(QDir(env.configHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
             QStringList{"quillbrook.txt"});
}

// Stops an in-place rewrite partway: with the folder read-only the save writes the file itself,
// and FileSizeLimit::stopsChildAt ends it at defaultFile.size() + 10 bytes. The file is then cut
// short, yet loading it must still give every default and none of the new title.
void PrefsFileTest::saveCutShortInPlaceKeepsTheOldSettings()
{
    TestEnvironment env;
    QVERIFY(writeFile(env.preferenceFile(), defaultFile));
    prefModule.loadPrefs();
    // 500 characters make the new content far longer than the old, so the cut lands inside it.
    Module1.MyTitle1 = QString(500, u'x');
    setFolderWritable(env.configHome(), false);
    {
        const PermissionsEnforced asAnyUser;
        QVERIFY(FileSizeLimit::stopsChildAt(defaultFile.size() + 10, [&] { savePrefsTo(env.preferenceFile()); }));
    }
    setFolderWritable(env.configHome(), true);
    // The file is exactly at the limit, so the stop came during the write and not after it.
    QCOMPARE(fileBytes(env.preferenceFile()).size(), defaultFile.size() + 10); // cut short

    resetSharedState();
    prefModule.loadPrefs();
    QCOMPARE(currentSettings(), defaults);
}

QTEST_GUILESS_MAIN(PrefsFileTest)
#include "prefs_file.moc"
