// Entry points of the test sources that share one test executable: each source defines
// <name>::<name>_main (the source's code is all in namespace <name>: several sources compile as
// one unit), and the executable's generated main runs the one its first argument names.
// These stand where QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN would, with the same
// application object as each.
#pragma once

#include <QtTest>

#define DALVOR_TEST_MAIN(name, TestObject)                                                         \
    int name##_main(int argc, char* argv[]) {                                                      \
        QTEST_MAIN_IMPL(TestObject)                                                                \
    }

#define DALVOR_TEST_GUILESS_MAIN(name, TestObject)                                                 \
    int name##_main(int argc, char* argv[]) {                                                      \
        QCoreApplication app(argc, argv);                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define DALVOR_TEST_APPLESS_MAIN(name, TestObject)                                                 \
    int name##_main(int argc, char* argv[]) {                                                      \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
