// Runs the prediction window's test classes in one process on the
// offscreen platform.
#include <QApplication>
#include <QTest>

#include "simu_entry_test.h"
#include "simu_push_test.h"

// Each test class lives in its own block, so one object is destroyed before the next is built;
// every run gets the same argc and argv, so QTest options given on the command line apply to all
// four classes.
int main(int argc, char** argv) {
    // The offscreen platform is set only when QT_QPA_PLATFORM is unset or empty, so a platform
    // chosen in the environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    {
        kicktab::test::SimuEntryTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::SimuPushTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::SimuFilesTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::SimuLanguageTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    // QTest::qExec returns the number of failed tests, so the sum is folded to exit status 0 or 1.
    return failed == 0 ? 0 : 1;
}
