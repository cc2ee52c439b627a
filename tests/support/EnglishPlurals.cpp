// Every test speaks English as the program does: with the English plural forms ("1 phone", "2 phones"), which
// come from the English translation file like any other language's. Compiled into each test program, it runs
// when the test makes its application object.

#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("quillbrook_en"),
                      qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES") + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
