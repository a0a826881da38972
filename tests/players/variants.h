// The four boards as a test's data rows: the columns ySetup and borderless.
#pragma once

#include <QtTest>

inline void variants() {
    QTest::addColumn<bool>("ySetup");
    QTest::addColumn<bool>("borderless");
    QTest::newRow("Y, border") << true << false;
    QTest::newRow("Y, borderless") << true << true;
    QTest::newRow("T, border") << false << false;
    QTest::newRow("T, borderless") << false << true;
}
