// The USB watch's messages and what each makes of them, shared by the tests of the dispatcher
// and of the application interface that forwards to it.
#pragma once

#include <QtTest>

// Columns "message", "added" and "removed": arrival adds, termination removes, every other
// message does nothing.
inline void AddDeviceMessageRows() {
    QTest::addColumn<qulonglong>("message");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed");
    QTest::newRow("arrival") << qulonglong(0xE0000101) << 1 << 0;
    QTest::newRow("terminated") << qulonglong(0xE0000010) << 0 << 1;
    QTest::newRow("suspended") << qulonglong(0xE0000020) << 0 << 0;
    QTest::newRow("requesting close") << qulonglong(0xE0000100) << 0 << 0;
    QTest::newRow("generic matched") << qulonglong(0xAA1) << 0 << 0;
    QTest::newRow("generic removed") << qulonglong(0xAA2) << 0 << 0;
    QTest::newRow("zero") << qulonglong(0) << 0 << 0;
}
