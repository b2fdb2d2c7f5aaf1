#include "services/accounts/ruzodu_dervice.h"

#include "support/errors.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using namespace Testing;

class AvatarStorage : public SandboxTest {
 protected:
  AvatarStorage() {
    Context().EventBus().Subscribe(EventTypes::SyncAvatarCloudDefinition, &storage,
                                   [this](const QString& json) { announced << json; });
  }

  const Account ada = SignIn(Cloud.AddUser());
  RuzoduDervice storage;
  QStringList announced;
};

TEST_F(AvatarStorage, CreatesOneAvatarAndSavesIntoIt) {
  const auto first = storage.GetOrCreateAvatarAsync("Female");
  auto avatar = Await(storage.GetOrCreateAvatarAsync("Female"));
  EXPECT_EQ(first.Result()->AvatarId, avatar->AvatarId);
  EXPECT_EQ(Cloud.Requests("CreateAvatar").at(0).Body,
            R"({"status":"visible","gender":"nonbinary","defType":"normal","ownerId":")" + ada.UserId.toUtf8() + "\"}");

  avatar->Definition = "{\"a\":\n1}";
  announced.clear();
  EXPECT_TRUE(Await(storage.UpdateAvatarAsync(avatar)));
  Await(storage.GetOrCreateAvatarAsync("male"));
  EXPECT_EQ(announced, QStringList(3, *avatar->Definition));
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId), QStringList(*avatar->Definition));
}

TEST_F(AvatarStorage, AFailedLookupCreatesNothing) {
  for (const Fault& fault : {Fault{.Answer = {500, "down"}}, Fault{.Answer = {200, ""}},
                             Fault{.Answer = {200, "<html>"}}, Fault{Fault::Kind::Drop}}) {
    Cloud.Break("GetRuzodud", fault);
    EXPECT_TRUE(ErrorOf(storage.GetAvatarAsync()).startsWith("AvatarLookupError"));
    EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male")));
  }
  EXPECT_TRUE(Log.Contains("GetRuzodudAsync: Error calling GetRuzodud: 500 down"));

  Cloud.Restore();
  Cloud.Fail("GetUsers");
  Context().Install<AccountService>();
  EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male"))) << "without a user id";
  EXPECT_TRUE(Cloud.Requests("CreateAvatar").empty());
}

TEST_F(AvatarStorage, FailedWritesAreReported) {
  Cloud.Fail("CreateAvatar");
  EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male")));
  EXPECT_TRUE(Log.Contains("CreateAvatarAsync : Error calling CreateAvatar: 500"));
  EXPECT_TRUE(Log.Contains("Error creating Avatar"));

  EXPECT_FALSE(Await(storage.UpdateAvatarAsync({})));
  EXPECT_FALSE(Await(storage.UpdateAvatarAsync(Model::Avatar{.AvatarId = "gone", .Definition = "unsaved"})));
  EXPECT_TRUE(Log.Contains("UpdateAvatarAsync: Error calling UpdateAvatar: 404"));
  EXPECT_EQ(announced, QStringList("unsaved"));
}

}  // namespace
}  // namespace Kivos::Services
