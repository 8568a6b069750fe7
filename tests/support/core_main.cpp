/*
 * Runs the tests without a GUI, creating the sandbox before the application.
 */
#include "support/sandbox.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    const test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
