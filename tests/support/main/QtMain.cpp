#include "tests/support/scene/HeadlessApplication.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

/// A warning of Qt, which is how every fault in QML shows, fails the test that causes it.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Testing::UseHeadlessQt();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
