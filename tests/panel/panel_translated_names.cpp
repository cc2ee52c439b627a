// The panel's lists in another language: the names are shown translated, the settings keep them in English,
// and a name typed in either language is taken.

#include "PanelFixture.h"

#include "panel/Window1.h"
#include "settings/Module1.h"
#include "sheet/Pictures.h"
#include "sheet/Window2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// A few names in French; everything else untranslated, as a partial translation leaves it.
class FrenchNames : public QTranslator
{
public:
    // The lookup key is context and source joined by '/': TitleStyle and "Red" give
    // "TitleStyle/Red", which maps to "Rouge". An unlisted key returns an empty string, which Qt
    // takes as no translation and so falls back to the English source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> names{
            {QStringLiteral("Pictures/Blue"), QStringLiteral("Bleu")},
            {QStringLiteral("Pictures/Water"), QStringLiteral("Eau")},
            {QStringLiteral("Pictures/Toy"), QStringLiteral("Jouet")},
            {QStringLiteral("Pictures/Custom"), QStringLiteral("Personnalisé")},
            {QStringLiteral("TitleStyle/Red"), QStringLiteral("Rouge")},
            {QStringLiteral("TitleStyle/Blue"), QStringLiteral("Bleu")},
        };
        return names.value(QLatin1String(context) + u'/' + QLatin1String(source));
    }
    // The translator loads no file, so this override keeps Qt from treating it as empty.
    bool isEmpty() const override { return false; }
};

// Item texts in list order.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Selecting all and then inserting replaces the whole text in one edit, as a paste does.
void type(QComboBox *box, const QString &text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    box->lineEdit()->insert(text);
}

} // namespace

class PanelTranslatedNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<PanelFixture>();
        // The translator is installed before any panel is opened, so the lists are built in
        // French.
        QVERIFY(QCoreApplication::installTranslator(&french));
    }
    void cleanup()
    {
        // The windows go first: their lists were made in French.
        f.reset();
        QCoreApplication::removeTranslator(&french);
    }

    void listsShowTranslatedNames();
    void storedNamesShownTranslated();
    void backgroundChoice_data();
    void backgroundChoice();
    void typedFreeSpaceName_data();
    void typedFreeSpaceName();
    void typedColour_data();
    void typedColour();

private:
    std::unique_ptr<PanelFixture> f;
    // A member, so it stays alive for as long as it is installed; cleanup removes it.
    FrenchNames french;
};

void PanelTranslatedNamesTest::listsShowTranslatedNames()
{
    Window1 &panel = f->openPanel();
    // Only the names the translator knows change; "White", "Green" and "Artistic" stay in English.
    QCOMPARE(items(panel.BCPicture), (QStringList{"White", "Green", "Bleu", "Eau", "Artistic"}));
    // Item 1 of the free-space list is "Toy".
    QCOMPARE(items(panel.FSPicture).at(1), QStringLiteral("Jouet"));
    // Both contexts translate "Blue" to the same "Bleu".
    QCOMPARE(items(panel.Title1Color), (QStringList{"Black", "Rouge", "Bleu", "Green", "Gray", "White"}));
    QCOMPARE(items(panel.Title2Color), items(panel.Title1Color));
}

void PanelTranslatedNamesTest::storedNamesShownTranslated()
{
    Module1.Background = QStringLiteral("water");
    Module1.FreeSPicture = QStringLiteral("Custom");
    Module1.Title1C = QStringLiteral("RED");
    Window1 &panel = f->openPanel();
    // Stored names in any letter case are matched and shown in their translated form.
    QCOMPARE(panel.BCPicture->currentText(), QStringLiteral("Eau"));
    QCOMPARE(panel.FSPicture->currentText(), QStringLiteral("Personnalisé"));
    QCOMPARE(panel.Title1Color->currentText(), QStringLiteral("Rouge"));
    // Opening leaves the settings in English (a free-space name in its table's spelling).
    QCOMPARE(Module1.Background, QStringLiteral("water"));
    QCOMPARE(Module1.FreeSPicture, QStringLiteral("Custom"));
    QCOMPARE(Module1.Title1C, QStringLiteral("RED"));
    // "water" selects the same picture as "Water".
    QCOMPARE(f->sheet().backdrop(), Pictures::background(QStringLiteral("Water")));
}

void PanelTranslatedNamesTest::backgroundChoice_data()
{
    // clang-format off
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("translated") << "Bleu" << "Blue";
    QTest::newRow("untranslated") << "Artistic" << "Artistic";
    // clang-format on
}

void PanelTranslatedNamesTest::backgroundChoice()
{
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    // Starting from White makes both rows real changes.
    Module1.Background = QStringLiteral("White");
    Window1 &panel = f->openPanel();
    // The box is searched by its translated text; the setting must still receive the English name.
    panel.BCPicture->setCurrentIndex(panel.BCPicture->findText(shown));
    QCOMPARE(Module1.Background, stored);
    const QImage expected = Pictures::background(stored);
    QVERIFY(!expected.isNull());
    QCOMPARE(f->sheet().backdrop(), expected);
}

void PanelTranslatedNamesTest::typedFreeSpaceName_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Both the French and the English names are accepted in any case and stored in English; an
    // unknown name falls back to "Cross".
    QTest::newRow("translated") << "JOUET" << "Toy";
    QTest::newRow("English") << "toy" << "Toy";
    QTest::newRow("custom translated") << "personnalisé" << "Custom";
    QTest::newRow("unknown") << "Dragon" << "Cross";
    // clang-format on
}

void PanelTranslatedNamesTest::typedFreeSpaceName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Window1 &panel = f->openPanel();
    type(panel.FSPicture, typed);
    QCOMPARE(Module1.FreeSPicture, stored);
}

void PanelTranslatedNamesTest::typedColour_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("translated") << "rouge" << "Red";
    QTest::newRow("English") << "Red" << "Red";
    // An unknown name leaves Title 2 with the colour it had on opening, which is Black here.
    QTest::newRow("unknown") << "Purple" << "Black";
    // clang-format on
}

void PanelTranslatedNamesTest::typedColour()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Window1 &panel = f->openPanel();
    type(panel.Title2Color, typed);
    QCOMPARE(Module1.Title2C, stored);
}

QTEST_MAIN(PanelTranslatedNamesTest)
#include "panel_translated_names.moc"
