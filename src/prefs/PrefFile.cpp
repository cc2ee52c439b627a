#include "prefs/Prefs.h"

#include "prefs/PrefModule.h"
#include "text/QuotedText.h"
#include "text/SettingText.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <type_traits>

PrefModule prefModule;

namespace {

// A setting of either settings object (the sheet's, Module1, or prefModule) as the file writes it: text as it
// stands, a number in decimal, a switch as True or False.
template <auto &settings, auto setting>
QString valueText()
{
    using Value = std::remove_cvref_t<decltype(settings.*setting)>;
    const Value &value = settings.*setting;
    if constexpr (std::is_same_v<Value, bool>)
        return trueFalseText(value);
    else if constexpr (std::is_same_v<Value, int>)
        return QString::number(value);
    else
        return value;
}

// A value read back from the file applied to the setting: a number is its leading digits, a switch is on for
// any letter case of True.
template <auto &settings, auto setting>
void applyValue(const QString &text)
{
    using Value = std::remove_cvref_t<decltype(settings.*setting)>;
    Value &value = settings.*setting;
    if constexpr (std::is_same_v<Value, bool>)
        value = isTrueText(text);
    else if constexpr (std::is_same_v<Value, int>)
        value = leadingInteger(text);
    else
        value = text;
}

// Leading white space of a title is not kept; trailing spaces are.
template <QString SheetSettings::*title>
QString titleText()
{
    const QString &text = Module1.*title;
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

QString positionText()
{
    return QString::number(prefModule.Window1Top) + u',' + QString::number(prefModule.Window1Left);
}

void applyPosition(const QString &value)
{
    prefModule.Window1Top = leadingInteger(value.section(u',', 0, 0));
    prefModule.Window1Left = leadingInteger(value.section(u',', 1, 1));
}

// One key of the file, in the order they are written: the value it takes when there is no file, the value
// to write and how a value read back is applied. The defaults go through the same reading as the file.
struct PrefKey {
    const char *name;
    const char *defaultValue;
    QString (*value)();
    void (*apply)(const QString &);
    bool wordsShown = false; // the default is words on the sheet, in the user's language; the rest are keys
};

// The key of one setting, written and read back as its kind is.
template <auto &settings, auto setting>
constexpr PrefKey settingKey(const char *name, const char *defaultValue)
{
    return {name, defaultValue, valueText<settings, setting>, applyValue<settings, setting>};
}

template <QString SheetSettings::*title>
constexpr PrefKey titleKey(const char *name, const char *defaultValue)
{
    return {name, defaultValue, titleText<title>, applyValue<Module1, title>, true};
}

const PrefKey prefKeys[] = {
    {"Window1Position", "45,10", positionText, applyPosition},
    settingKey<Module1, &SheetSettings::FreeSPicture>("FreeSpacePicture", "Cross"),
    settingKey<Module1, &SheetSettings::Background>("Background", "Artistic"),
    titleKey<&SheetSettings::MyTitle1>("MyTitle1", QT_TRANSLATE_NOOP("Settings", "Title 1")),
    titleKey<&SheetSettings::MyTitle2>("MyTitle2", QT_TRANSLATE_NOOP("Settings", "Title 2")),
    settingKey<Module1, &SheetSettings::Title1C>("Title1Color", "Black"),
    settingKey<Module1, &SheetSettings::Title2C>("Title2Color", "Black"),
    settingKey<Module1, &SheetSettings::Title1FB>("Title1FontBold", "True"),
    settingKey<Module1, &SheetSettings::Title2FB>("Title2FontBold", "True"),
    settingKey<Module1, &SheetSettings::Title1FI>("Title1FontItalics", "False"),
    settingKey<Module1, &SheetSettings::Title2FI>("Title2FontItalics", "False"),
    settingKey<Module1, &SheetSettings::Title1FSize>("Title1FontSize", "40"),
    settingKey<Module1, &SheetSettings::Title2FSize>("Title2FontSize", "40"),
    settingKey<prefModule, &PrefModule::RetinaDisplay>("RetinaDisplay", "False"),
    settingKey<prefModule, &PrefModule::TraditionalCalls>("TraditionalCalls", "False"),
    settingKey<prefModule, &PrefModule::HallScreen>("HallDisplayScreen", ""),
    settingKey<prefModule, &PrefModule::HallLook>("HallDisplayLook", "Dark"),
    settingKey<prefModule, &PrefModule::PhonesPort>("PlayersPhonesPort", "8775"),
    settingKey<prefModule, &PrefModule::Language>("Language", ""),
};

// The file has no escapes, so a line break in a value would start a new line; write it as a space.
QString onOneLine(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

QByteArray preferenceText()
{
    QString text;
    for (const PrefKey &key : prefKeys)
        text += u'#' + QLatin1String(key.name) + u' ' + onOneLine(key.value()) + u'\n';
    for (const OwnPattern &pattern : std::as_const(prefModule.ownPatterns))
        text += QStringLiteral("#OwnPattern ") + onOneLine(ownPatternText(pattern)) + u'\n';
    return text.toUtf8();
}

// The own patterns the directives keep, in file order. One that cannot be read, or whose name is taken by a
// built-in pattern or one before it, is passed over: the rest are kept all the same.
QList<OwnPattern> ownPatternsIn(const QList<directiveClass> &directives)
{
    QList<OwnPattern> patterns;
    for (const directiveClass &directive : directives) {
        if (directive.name != u"ownpattern")
            continue;
        const std::optional<OwnPattern> pattern = readOwnPattern(directive.text);
        if (pattern && ownPatternNameProblem(pattern->name, ownPatternNames(patterns)).isEmpty())
            patterns << *pattern;
    }
    return patterns;
}

void tellOnStandardError(const QString &note)
{
    if (!note.isEmpty())
        std::fprintf(stderr, "quillbrook: %s\n", qPrintable(note));
}

} // namespace

QString preferenceFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/quillbrook.txt");
}

QString loadPrefsFrom(const QString &path)
{
    QString unreadable;
    if (!prefModule.extractDirectives(path, &unreadable)) {
        for (const PrefKey &key : prefKeys)
            key.apply(key.wordsShown ? QCoreApplication::translate("Settings", key.defaultValue)
                                     : QLatin1String(key.defaultValue));
        prefModule.ownPatterns.clear();
        if (unreadable.isEmpty())
            return {};
        return QCoreApplication::translate("Settings",
                                           "The settings could not be read from \"%1\": %2 The defaults are used.")
            .arg(quotablePath(path), unreadable);
    }
    // In file order, so a key given twice keeps its last value; a key not in the file keeps its value.
    QStringList keyNames;
    for (const PrefKey &key : prefKeys)
        keyNames << QLatin1String(key.name);
    for (const directiveClass &directive : std::as_const(prefModule.gDirectives)) {
        const QString match = matchName(directive.name, keyNames);
        for (const PrefKey &key : prefKeys) {
            if (!match.isEmpty() && match == QLatin1String(key.name)) {
                key.apply(directive.text);
                break;
            }
        }
    }
    prefModule.ownPatterns = ownPatternsIn(prefModule.gDirectives);
    return {};
}

SaveResult savePrefsTo(const QString &path)
{
    return saveWhole(path, preferenceText());
}

QString prefsSaveNote(const QString &path, const SaveResult &result)
{
    if (result.outcome == SaveOutcome::Saved)
        return {};
    if (result.outcome == SaveOutcome::SavedInPlace)
        return QCoreApplication::translate("Settings", "The settings were saved to \"%1\", but %2")
            .arg(quotablePath(path), result.reason);
    return QCoreApplication::translate("Settings", "The settings could not be saved to \"%1\": %2")
        .arg(quotablePath(path), result.reason);
}

void PrefModule::loadPrefs()
{
    tellOnStandardError(loadPrefsFrom(preferenceFilePath()));
}

void PrefModule::savePrefs()
{
    // Without a config folder at all there is nowhere to save, and nothing the user could do about it.
    const QString path = preferenceFilePath();
    if (!path.isEmpty())
        tellOnStandardError(prefsSaveNote(path, savePrefsTo(path)));
}
