#pragma once
// A clean start for each test: an empty temporary config home (where the preference file lives), an empty
// data home (where the game files live), an empty cache home (where a file rewritten in place keeps its old
// content) and the shared settings back at their process-start values.

#include <QTemporaryDir>

class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    QString configHome() const { return dir.path(); }
    QString dataHome() const { return dataDir.path(); }
    QString cacheHome() const { return cacheDir.path(); }
    // Where the program keeps its preference file under this config home.
    QString preferenceFile() const;

private:
    QTemporaryDir dir;
    QTemporaryDir dataDir;
    QTemporaryDir cacheDir;
    QByteArray previousConfigHome;
    QByteArray previousDataHome;
    QByteArray previousCacheHome;
};

// Module1 and prefModule as at process start.
void resetSharedState();
