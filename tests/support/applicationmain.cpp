// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests run inside an application object, on the offscreen platform with a desktop's screen
// unless a test run chooses another, with the program's French system locale.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", WIDGET_TEST_PLATFORM);
    }
    platform::makeSystemLocaleFrench();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
