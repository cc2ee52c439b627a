#pragma once
// A clean start for each test: an empty temporary config home (where the preference file lives) and the
// shared settings back at their process-start values.

#include <QTemporaryDir>

class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    QString configHome() const { return dir.path(); }
    // Where the program keeps its preference file under this config home.
    QString preferenceFile() const;

private:
    QTemporaryDir dir;
    QByteArray previousConfigHome;
};

// Module1 and prefModule as at process start.
void resetSharedState();
