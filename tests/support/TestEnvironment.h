#pragma once
// A clean start for each test: an empty temporary config home (where the preference file lives), an empty
// data home (where the game files live) and the shared settings back at their process-start values.

#include <QTemporaryDir>

class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    QString configHome() const { return dir.path(); }
    QString dataHome() const { return dataDir.path(); }
    // Where the program keeps its preference file under this config home.
    QString preferenceFile() const;

private:
    QTemporaryDir dir;
    QTemporaryDir dataDir;
    QByteArray previousConfigHome;
    QByteArray previousDataHome;
};

// Module1 and prefModule as at process start.
void resetSharedState();
