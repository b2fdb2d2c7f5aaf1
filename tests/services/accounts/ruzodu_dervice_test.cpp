/*
 * Exercises avatar storage against the sandbox backend, judging a write by its reported outcome,
 * by the requests the backend received and by the definitions it holds. The fixture signs a user
 * in before storage is built and gathers the definitions announced on the event bus. Faults are
 * put on a route before the call under test and lifted again for the retry. The parameterised
 * tests run one creation and one update into each kind of lost write and check that the result is
 * looked up instead of the write being repeated.
 */
#include "services/accounts/ruzodu_dervice.h"

#include "backend/client/configuration.h"
#include "support/errors.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using namespace Testing;
using enum Client::Outcome;

/// The outcome of a write, and "Type: message" of what it met, as a screen would word it.
std::pair<Client::Outcome, QString> Described(const RuzoduDervice::Write& write) {
  return {write.Outcome, ErrorOf([&] {
            // Rethrowing a null exception pointer is undefined, so a write without a failure skips
            // this and gets an empty text.
            if (write.Failure) std::rethrow_exception(write.Failure);
          })};
}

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
  // The second call starts before the first is awaited, and both must end with the same avatar.
  const auto first = storage.GetOrCreateAvatarAsync("Female");
  auto avatar = Await(storage.GetOrCreateAvatarAsync("Female"));
  EXPECT_EQ(first.Result()->AvatarId, avatar->AvatarId);
  EXPECT_EQ(Cloud.Requests("CreateAvatar").at(0).Body,
            R"({"status":"visible","gender":"nonbinary","defType":"normal","ownerId":")" + ada.UserId.toUtf8() + "\"}");

  // The raw line break inside the definition must survive the trip to the backend and back
  // unchanged.
  avatar->Definition = "{\"a\":\n1}";
  announced.clear();
  EXPECT_EQ(Described(Await(storage.UpdateAvatarAsync(avatar))), std::pair(Done, QString()));
  Await(storage.GetOrCreateAvatarAsync("male"));
  // The list was cleared above, so these three equal entries come from the one update and the one
  // lookup after it.
  EXPECT_EQ(announced, QStringList(3, *avatar->Definition));
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId), QStringList(*avatar->Definition));
}

TEST_F(AvatarStorage, AFailedLookupCreatesNothing) {
  // A server error, an empty answer, a page that is not JSON and a dropped connection must all
  // count as a failed lookup. Taken for "no avatar yet", any of them would lead to a second
  // avatar.
  for (const Fault& fault : {Fault{.Answer = {500, "down"}}, Fault{.Answer = {200, ""}},
                             Fault{.Answer = {200, "<html>"}}, Fault{Fault::Kind::Drop}}) {
    Cloud.Break("GetRuzodud", fault);
    EXPECT_TRUE(ErrorOf(storage.GetAvatarAsync()).startsWith("AvatarLookupError"));
    EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male")));
  }
  EXPECT_TRUE(Log.Contains("GetRuzodudAsync: Error calling GetRuzodud: 500 down"));

  Cloud.Restore();
  Cloud.Fail("GetUsers");
  // A newly installed account service has to ask for the user id, and GetUsers now fails, so there
  // is no owner to create an avatar for.
  Context().Install<AccountService>();
  EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male"))) << "without a user id";
  EXPECT_TRUE(Cloud.Requests("CreateAvatar").empty());
}

TEST_F(AvatarStorage, FailedWritesAreReported) {
  Cloud.Fail("CreateAvatar");
  EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male")));
  EXPECT_TRUE(Log.Contains("CreateAvatarAsync : Error calling CreateAvatar: 500"));
  EXPECT_TRUE(Log.Contains("Error creating Avatar"));

  EXPECT_EQ(Described(Await(storage.UpdateAvatarAsync({}))),
            std::pair(Refused, QString("Error: There is no avatar to write.")));
  const auto gone =
      Described(Await(storage.UpdateAvatarAsync(Model::Avatar{.AvatarId = "gone", .Definition = "unsaved"})));
  EXPECT_EQ(gone.first, Refused);
  EXPECT_TRUE(gone.second.startsWith("ApiException: Error calling UpdateAvatar: 404")) << gone.second.toStdString();
  EXPECT_TRUE(Log.Contains("UpdateAvatarAsync: Error calling UpdateAvatar: 404"));
  // The refused definition was announced all the same, while the failed creation and the empty
  // update announced nothing.
  EXPECT_EQ(announced, QStringList("unsaved"));
}

// A write whose outcome is unknown is settled by what the backend holds, and is never sent again to find out.
struct LostWrite {
  // Becomes part of the test's name, where googletest accepts no spaces or punctuation.
  const char* name;
  Fault fault;
  // Whether the backend did the work although the caller got no usable answer.
  bool made;
};

// Each fault hits one request, so a later write on the same route goes through.
const LostWrite kLostWrites[] = {
    {"CutAnswer", {.What = Fault::Kind::CutAnswer, .Times = 1}, true},
    {"DropAnswer", {.What = Fault::Kind::DropAnswer, .Times = 1}, true},
    {"GatewayTimeOutAfterTheWork", {.What = Fault::Kind::AnswerAfter, .Answer = kGatewayTimeOut, .Times = 1}, true},
    {"EmptySuccess", {.What = Fault::Kind::AnswerAfter, .Answer = {200, ""}, .Times = 1}, true},
    {"GatewayTimeOutBeforeTheWork", {.Answer = kGatewayTimeOut, .Times = 1}, false},
    {"Drop", {.What = Fault::Kind::Drop, .Times = 1}, false},
};

class ALostWrite : public AvatarStorage, public testing::WithParamInterface<LostWrite> {};

TEST_P(ALostWrite, OfACreationIsLookedUp) {
  Cloud.Break("CreateAvatar", GetParam().fault);
  const auto avatar = Await(storage.GetOrCreateAvatarAsync("male"));
  EXPECT_EQ(avatar.has_value(), GetParam().made);
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId).size(), GetParam().made ? 1 : 0);
  EXPECT_EQ(Cloud.Requests("CreateAvatar").size(), 1);

  // The next try looks before it creates.
  EXPECT_TRUE(Await(storage.GetOrCreateAvatarAsync("male")));
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId).size(), 1);
  // A creation that was made is found by the lookup, which leaves one request. One that was not
  // made is sent again, which makes two.
  EXPECT_EQ(Cloud.Requests("CreateAvatar").size(), GetParam().made ? 1 : 2);
}

TEST_P(ALostWrite, OfAnUpdateIsReadBack) {
  auto avatar = Await(storage.GetOrCreateAvatarAsync("male"));
  ASSERT_TRUE(avatar);
  avatar->Definition = "{\"saved\": true}";
  Cloud.Break("UpdateAvatar", GetParam().fault);
  const RuzoduDervice::Write write = Await(storage.UpdateAvatarAsync(avatar));
  // Reading back the old definition does not prove a refusal, since the request may still be under
  // way, so the outcome stays Unknown.
  EXPECT_EQ(write.Outcome, GetParam().made ? Done : Unknown);
  EXPECT_EQ(write.Failure == nullptr, GetParam().made) << "what a write that is not known to be made met";
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId), QStringList(GetParam().made ? *avatar->Definition : ""));
  EXPECT_EQ(Cloud.Requests("UpdateAvatar").size(), 1);
}

// A request still held when the backend is asked cannot be seen; it is made later, and found by the next try.
TEST_F(AvatarStorage, AWriteThatOutlastsItsTimeOutIsLookedUpToo) {
  Client::Configuration::Default()->SetTimeout(300);
  Cloud.Stall("CreateAvatar");
  EXPECT_FALSE(Await(storage.GetOrCreateAvatarAsync("male")));
  // One lookup comes before the creation and one after it timed out.
  EXPECT_EQ(Cloud.Requests("GetRuzodud").size(), 2) << "it looked, after the time-out";
  // Lifting the stall lets the held creation finish, so the next call finds its avatar and sends
  // no second one.
  Cloud.Restore();
  auto avatar = Await(storage.GetOrCreateAvatarAsync("male"));
  ASSERT_TRUE(avatar);
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId).size(), 1);
  EXPECT_EQ(Cloud.Requests("CreateAvatar").size(), 1);

  avatar->Definition = "{}";
  Cloud.Stall("UpdateAvatar");
  EXPECT_EQ(Await(storage.UpdateAvatarAsync(avatar)).Outcome, Unknown);
  Cloud.Restore();
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId), QStringList("{}"));
}

INSTANTIATE_TEST_SUITE_P(AvatarStorage, ALostWrite, testing::ValuesIn(kLostWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kivos::Services
