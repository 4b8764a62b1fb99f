// Runs the main window's interaction test classes in one process on the
// offscreen platform.
#include <QApplication>
#include <QTest>

#include "tests/gui/interaction_test.h"

int main(int argc, char** argv) {
    // The offscreen platform is set only when the caller named none, so a run can still be pointed
    // at a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    {
        // Each class runs in its own block, so its object is destroyed before the next one starts.
        // qExec returns that class's failure count, and any nonzero sum exits with 1.
        kicktab::test::InteractionTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::ResultFilesTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::AnalysisViewsTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::PictureSaveTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::ChartHighlightTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
