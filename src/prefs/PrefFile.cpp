#include "prefs/Prefs.h"

#include "prefs/PrefModule.h"
#include "text/QuotedText.h"
#include "text/SettingText.h"

#include <QStandardPaths>

#include <cstdio>
#include <optional>

PrefModule prefModule;

namespace {

template <QString SheetSettings::*setting>
QString textValue()
{
    return Module1.*setting;
}

template <QString SheetSettings::*setting>
void applyText(const QString &value)
{
    Module1.*setting = value;
}

// Leading white space of a title is not kept; trailing spaces are.
template <QString SheetSettings::*setting>
QString titleValue()
{
    const QString &title = Module1.*setting;
    qsizetype start = 0;
    while (start < title.size() && title[start].isSpace())
        ++start;
    return title.mid(start);
}

template <int SheetSettings::*setting>
QString sizeValue()
{
    return QString::number(Module1.*setting);
}

template <int SheetSettings::*setting>
void applySize(const QString &value)
{
    Module1.*setting = leadingInteger(value);
}

QString positionValue()
{
    return QString::number(prefModule.Window1Top) + u',' + QString::number(prefModule.Window1Left);
}

void applyPosition(const QString &value)
{
    prefModule.Window1Top = leadingInteger(value.section(u',', 0, 0));
    prefModule.Window1Left = leadingInteger(value.section(u',', 1, 1));
}

QString retinaValue()
{
    return trueFalseText(prefModule.RetinaDisplay);
}

void applyRetina(const QString &value)
{
    prefModule.RetinaDisplay = isTrueText(value);
}

QString traditionalCallsValue()
{
    return trueFalseText(prefModule.TraditionalCalls);
}

void applyTraditionalCalls(const QString &value)
{
    prefModule.TraditionalCalls = isTrueText(value);
}

template <QString PrefModule::*setting>
QString prefText()
{
    return prefModule.*setting;
}

template <QString PrefModule::*setting>
void applyPrefText(const QString &value)
{
    prefModule.*setting = value;
}

// One key of the file, in the order they are written: the value it takes when there is no file, the value
// to write and how a value read back is applied. The defaults go through the same reading as the file.
struct PrefKey {
    const char *name;
    const char *defaultValue;
    QString (*value)();
    void (*apply)(const QString &);
};

const PrefKey prefKeys[] = {
    {"Window1Position", "45,10", positionValue, applyPosition},
    {"FreeSpacePicture", "Cross", textValue<&SheetSettings::FreeSPicture>, applyText<&SheetSettings::FreeSPicture>},
    {"Background", "Artistic", textValue<&SheetSettings::Background>, applyText<&SheetSettings::Background>},
    {"MyTitle1", "Title 1", titleValue<&SheetSettings::MyTitle1>, applyText<&SheetSettings::MyTitle1>},
    {"MyTitle2", "Title 2", titleValue<&SheetSettings::MyTitle2>, applyText<&SheetSettings::MyTitle2>},
    {"Title1Color", "Black", textValue<&SheetSettings::Title1C>, applyText<&SheetSettings::Title1C>},
    {"Title2Color", "Black", textValue<&SheetSettings::Title2C>, applyText<&SheetSettings::Title2C>},
    {"Title1FontBold", "True", textValue<&SheetSettings::Title1FB>, applyText<&SheetSettings::Title1FB>},
    {"Title2FontBold", "True", textValue<&SheetSettings::Title2FB>, applyText<&SheetSettings::Title2FB>},
    {"Title1FontItalics", "False", textValue<&SheetSettings::Title1FI>, applyText<&SheetSettings::Title1FI>},
    {"Title2FontItalics", "False", textValue<&SheetSettings::Title2FI>, applyText<&SheetSettings::Title2FI>},
    {"Title1FontSize", "40", sizeValue<&SheetSettings::Title1FSize>, applySize<&SheetSettings::Title1FSize>},
    {"Title2FontSize", "40", sizeValue<&SheetSettings::Title2FSize>, applySize<&SheetSettings::Title2FSize>},
    {"RetinaDisplay", "False", retinaValue, applyRetina},
    {"TraditionalCalls", "False", traditionalCallsValue, applyTraditionalCalls},
    {"HallDisplayScreen", "", prefText<&PrefModule::HallScreen>, applyPrefText<&PrefModule::HallScreen>},
    {"HallDisplayLook", "Dark", prefText<&PrefModule::HallLook>, applyPrefText<&PrefModule::HallLook>},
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
            key.apply(QLatin1String(key.defaultValue));
        prefModule.ownPatterns.clear();
        if (unreadable.isEmpty())
            return {};
        return QStringLiteral("The settings could not be read from \"%1\": %2 The defaults are used.")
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
        return QStringLiteral("The settings were saved to \"%1\", but %2").arg(quotablePath(path), result.reason);
    return QStringLiteral("The settings could not be saved to \"%1\": %2").arg(quotablePath(path), result.reason);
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
