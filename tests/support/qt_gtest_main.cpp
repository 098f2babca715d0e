#include <QApplication>
#include <gtest/gtest.h>

#ifdef ZORKUN_PROCESS_WIDE_VIEWS
#include "start/start_up.h"
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef ZORKUN_PROCESS_WIDE_VIEWS
    // The windows are seen and typed through what the program installs at
    // its start.
    zorkun::installProcessWideViews();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
