// Runs the prediction window's test classes in one process on the
// offscreen platform.
#include <QApplication>
#include <QTest>

#include "test_simu_entry.h"
#include "test_simu_push.h"

int main(int argc, char** argv) {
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
    return failed == 0 ? 0 : 1;
}
