/*
 * Checks how a link text is cut into segments, how its second segment becomes the context's
 * DeepLinkOrigin, and how links reach the handler subscribed under that name. Links come in by
 * three routes: opened directly, set as the launch link before the service exists, or handed over
 * while a receiver lives. The handler's work is seen through the log, one second of advanced time
 * after the link.
 */
#include "core/deep_links.h"

#include "platform/links.h"
#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

using DeepLinksTest = Testing::ContextTest;

TEST_F(DeepLinksTest, TheSecondSegmentNamesThePartner) {
  DeepLinkListenerService links(Context());
  // The cases share one service, so their order matters: "not a link" still expects "other"
  // because it leaves the previous origin alone, while a link without a second segment empties it.
  const std::pair<QString, QString> kCases[] = {
      {"app://host/other/x", "other"},   {"not a link", "other"}, {"app://host/", ""},
      {"app://host/giphy?a=b", "giphy"}, {"app://host", ""},
  };
  for (const auto& [link, origin] : kCases) {
    links.OpenDeepLink(link);
    EXPECT_EQ(Context().DeepLinkOrigin, origin) << qPrintable(link);
  }
  EXPECT_TRUE(Log.Messages().contains(R"(Host: host\nSegment 0 : /\nSegment 1 : other/\nSegment 2 : x)"));
  EXPECT_EQ(Log.Errors().size(), 1);
}

TEST_F(DeepLinksTest, TheLaunchLinkAndALaterLaunchBothReachTheFirstHandler) {
  EXPECT_FALSE(Platform::LinkReceiver::HandOver("app://host/giphy"));
  Platform::SetLaunchLink("app://host/giphy/abc");
  DeepLinkListenerService links(Context());
  links.Subscribe("giphy", std::make_unique<PartnerDeepLink>("first"));
  links.Subscribe("giphy", std::make_unique<PartnerDeepLink>("second"));
  EXPECT_TRUE(Log.Contains("Deep Link already subscribed: giphy"));
  links.OpenLaunchLink();
  EXPECT_EQ(Context().DeepLinkOrigin, "giphy");
  EXPECT_FALSE(Log.Contains("not subscribed"));
  Testing::Advance(1000ms);
  EXPECT_EQ(Log.Count("Got Partner Deep Link: first"), 1);

  const Platform::LinkReceiver receiver;
  ASSERT_TRUE(Platform::LinkReceiver::HandOver("app://host/giphy/later"));
  // The frozen clock keeps this wait from eating into the handler's delay, so 900 ms still shows
  // one message and the next 100 ms bring the second.
  ASSERT_TRUE(Testing::WaitUntil([&] { return Log.Contains("later"); }, Testing::Clock::Frozen));
  Testing::Advance(900ms);
  EXPECT_EQ(Log.Count("Got Partner Deep Link: first"), 1);
  Testing::Advance(100ms);
  EXPECT_EQ(Log.Count("Got Partner Deep Link: first"), 2);
  EXPECT_FALSE(Log.Contains("second"));
}

}  // namespace
}  // namespace Kivos::Core
