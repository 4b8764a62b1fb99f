// Runs the chart and picture test classes in one process on the offscreen
// platform.
#include <QApplication>
#include <QTest>

#include "charts_test.h"
#include "pictures_test.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    {
        kicktab::test::ChartsTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        kicktab::test::PicturesTest t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
