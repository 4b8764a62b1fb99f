// Runs the widget test classes in one process on the offscreen platform.
#include <QApplication>
#include <QTest>

#include "grid_painting_test.h"
#include "qt_pieces_test.h"
#include "string_grid_test.h"

// Runs the three test classes one after another in a single QApplication, adding up each qExec
// failure count, and exits with 1 when any failed.
int main(int argc, char** argv) {
    // Set only when unset, so a platform chosen by the caller wins; it has to be set before
    // QApplication is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    {
        kicktab::test::StringGridTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::GridPaintingTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::QtPiecesTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
