#include <vector>

#include <gtest/gtest.h>

#include "InProcessApp.h"
#include "LocalNotificationCenter.h"

USING_NS_CC;

namespace {

// Going to the background schedules one local notification per row of the
// notification table; coming back cancels them and clears the badge.
TEST(LifecycleTest, BackgroundSchedulesTheTableNotificationsAndForegroundCancelsThem)
{
    LocalNotificationCenter center;
    LocalNotificationCenter::Install(&center);
    InProcessApp run;
    ASSERT_TRUE(run.Start());
    CCFrameDriver::runFrames(3, 1.0f / 30);

    run.App()->applicationDidEnterBackground();
    const std::vector<LocalNotification>& pending = center.GetPending();
    ASSERT_EQ(2u, pending.size());
    EXPECT_EQ(LocalNotification::DAILY_AT_TIME, pending[0].kind);
    EXPECT_EQ(12, pending[0].hour);
    EXPECT_EQ("Lunch time: your energy has been restored!", pending[0].alertBody);
    EXPECT_EQ(LocalNotification::ONCE_AT_DATE, pending[1].kind);

    const int cancelsBefore = center.GetCancelCount();
    run.App()->applicationWillEnterForeground();
    EXPECT_TRUE(center.GetPending().empty());
    EXPECT_EQ(cancelsBefore + 1, center.GetCancelCount());
    EXPECT_EQ(0, center.GetBadgeNumber());

    run.Stop();
    LocalNotificationCenter::Install(nullptr);
}

} // namespace
