#include "store_journey.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;

/// A request on a new user's road.
struct Step {
  const char* Name;
  const char* Route;
  /// How many times a road without a fault sends it; a read is not counted, as a screen may read again.
  std::size_t Sent = 1;
  /// What a lost answer adds. The confirmation is settled by sending it again, which the provider refuses as made
  /// already. Any other change is settled by a read: the sign-up by a password check, a deposit by the wallet.
  std::size_t SettledBySending = 0;
  /// The screen on which the road meets the request that is hit: its first one from there on.
  const char* From = "";
};
constexpr std::size_t kRead = 0;
constexpr Step kSteps[] = {
    {"SignUp", "Identity.SignUp"},
    {"ConfirmSignUp", "Identity.ConfirmSignUp", 1, 1},
    {"SignIn", "Identity.InitiateAuth", kRead},
    {"SetBirthday", "Identity.UpdateUserAttributes"},
    {"ReadAccount", "GetUsers", kRead},
    {"ReadAvatars", "GetRuzodud", kRead},
    {"CreateAvatar", "CreateAvatar"},
    {"UpdateNewAvatar", "UpdateAvatar", 2},
    {"ReadCloset", "GetCloset", kRead},
    {"ReadContentIndex", "ContentIndex", kRead},
    {"ReadCatalogue", "GetAssetsByFilter", kRead},
    {"SaveAvatar", "UpdateAvatar", 2, 0, "AtelixRuzoduDcreen"},
    {"ReadWallet", "GetWallet", kRead},
    {"ReadUserAttributes", "Identity.GetUser", kRead},
    {"DepositCoins", "DepositCoins"},
    {"StoreTransaction", "StoreTransaction"},
};

void PrintTo(const Step& step, std::ostream* out) {
  *out << step.Name;
}

/// What a hit does to the request's job.
enum class Effect {
  Lost,      ///< It was done, and its answer lost or not the backend's: the outcome is unknown.
  NotDone,   ///< Nothing was done, and the user tries again.
  Held,      ///< Held, and served a few seconds later.
  Followed,  ///< Sent on with its own method and body, which does it.
};

/// What befalls the first request of a step.
struct Hit {
  const char* Name;
  Fault Once;
  Effect Does;
  bool ChangesOnly = false;  ///< A read redirected elsewhere, throttled or refused is another road.
};
const Sandbox::Response kThrottled{429, R"({"__type":"TooManyRequestsException","message":"Rate exceeded"})"};
/// The service's own refusal, in the words of both: the backend reads its "message", the provider its "__type".
const Sandbox::Response kRefused{400, R"({"__type":"InvalidParameterException","message":"Please try again."})"};
constexpr auto kElsewhere = "/v1/elsewhere";  ///< Answers a GET with 200.
const Hit kHits[] = {
    {"CutAnswer", {.What = Fault::Kind::CutAnswer, .Times = 1}, Effect::Lost},
    {"DropAnswer", {.What = Fault::Kind::DropAnswer, .Times = 1}, Effect::Lost},
    {"GatewayTimeOut", {.What = Fault::Kind::AnswerAfter, .Answer = kGatewayTimeOut, .Times = 1}, Effect::Lost},
    {"Drop", {.What = Fault::Kind::Drop, .Times = 1}, Effect::NotDone},
    {"Stall", {.What = Fault::Kind::Stall, .Times = 1}, Effect::Held},
    {"Refused", {.Answer = kRefused, .Times = 1}, Effect::NotDone, true},
    {"TooManyRequests", {.Answer = kThrottled, .Times = 1}, Effect::NotDone, true},
    {"RedirectedBack", {.What = Fault::Kind::RedirectBack, .Answer = {307, {}}, .Times = 1}, Effect::Followed, true},
    {"FoundUndone", {.Answer = {302, {}}, .Times = 1}, Effect::NotDone, true},
    {"FoundAfter", {.What = Fault::Kind::AnswerAfter, .Answer = {302, {}}, .Times = 1}, Effect::Lost, true},
    {"FoundAfterToAPage",
     {.What = Fault::Kind::AnswerAfter, .Answer = {302, {}, {{"Location", kElsewhere}}}, .Times = 1},
     Effect::Lost,
     true},
    {"SeeOtherAfterToNothing",
     {.What = Fault::Kind::AnswerAfter, .Answer = {303, {}, {{"Location", "/v1/gone"}}}, .Times = 1},
     Effect::Lost,
     true},
};

void PrintTo(const Hit& hit, std::ostream* out) {
  *out << hit.Name;
}

/// A new user's whole road, from the welcome page to a wearable bought with coins from a pack.
class Road : public StoreJourney {
 protected:
  static constexpr auto kNewcomer = "grace@example.com";  // The fixture's own user is somebody else.
  static constexpr auto kPassword = "correct-horse-2";
  static constexpr auto kBirthday = "2006-05-15";

  /// Walks the road with the step's first request hit by `hit`.
  void Walk(const Step& step = {}, const std::optional<Fault>& hit = {}) {
    Cloud.Answer(kElsewhere, 200, "{}");
    const auto breakOn = [&](const QString& screen) {
      if (!hit || screen != step.From) return;
      Cloud.Break(step.Route, *hit);
      if (hit->What == Fault::Kind::Stall) {
        held_ = step.Route;
        heldBefore_ = Cloud.Requests(held_).size();
      }
    };
    breakOn("");
    const Asset& cap = Offer("Cap", 250);
    PublishOffers();
    Core::KivosAppStateManager::Instance().SetPermanentState(StateNames::StoreTooltipShown, QString(""));
    Engine::FrameLoop::Instance().SetUtcNow(QDateTime({2026, 5, 15}, {12, 0}));
    Launch();
    WaitForScreen(ScreenNames::WelcomeScreen);
    Tap("Get started");
    WaitForScreen(ScreenNames::SignUpScreen);
    Tap("Email");
    Fill("emailField", kNewcomer);
    Fill("passwordField", kPassword);
    Go(ScreenNames::ConfirmationCodeScreen, [this] { Tap("nextButton"); });

    Fill("codeField", Cloud.LastCode(kNewcomer));
    Go(ScreenNames::BirthdayScreen, [this] { Tap("nextButton"); });
    Tap("2006");
    Advance(1s);
    Go(ScreenNames::GenderScreen, [this] { Tap("Continue"); });
    // Past the choice, the preload page tries again by itself.
    Go(ScreenNames::AtelixRuzoduDcreen, [this] {
      if (CurrentScreen() == ScreenNames::GenderScreen) Tap("Female");
    });
    WaitForGrid();
    breakOn(ScreenNames::AtelixRuzoduDcreen);

    Jacket = ChooseAnother("Tops", "jacket");
    Save();
    Until(
        "the saved Kivo", [this] { return Shows("Kivo saved"); },
        [this] {
          BackToEditor();
          Save();
        });
    BackToEditor();

    // A pack that was paid for waits, and is deposited once its buyer changes screen; one that was not is bought again.
    LetGo();
    EnterStore();
    LetGo();  // The balance is read on the way in.
    // One that cannot be read is said in a toast over the header, and read again.
    Until("the balance", [this] { return dynamic_cast<UI::CoinWidget&>(Item("storeBalance")).Text() == "500"; }, [] {});
    const auto buyPack = [this] {
      ChoosePack("Get more coins");
      // A store that cannot sell says so in place of asking.
      WaitOrLetGo("the purchase's dialog", [this] { return Shows("Buy for $9.99") || Shows("errorToast"); });
      if (!Shows("Buy for $9.99")) return;
      Tap("Buy for $9.99");
      ++PacksPaid;
    };
    buyPack();
    Until(
        "the coins", [this] { return Cloud.Coins(NewcomerId()) == 1650; },
        [&] {
          if (PendingPacks().empty()) return buyPack();
          Tap("storeClose");
          WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
          EnterStore();
        });
    // After a deposit that failed, the header shows what the wallet holds.
    WaitFor("the wallet's balance", [&] {
      return dynamic_cast<UI::CoinWidget&>(Item("storeBalance")).Text() ==
             QLocale(QLocale::English).toString(Cloud.Coins(NewcomerId()));
    });

    LetGo();
    View("Cap");
    Go(ScreenNames::AssetPurchasedScreen, [this] {
      WaitFor("Buy", [] { return ButtonState() == UI::BuyAssetButtonState::Normal; });
      Tap("buyButton");
    });
    WaitFor("the cap on the avatar", [&] { return IsWorn(cap); });
    Advance(3s);  // Anything still on its way lands.
  }

  /// What the backend and the provider hold at the end of the road: nothing lost, nothing twice.
  void ExpectOneOfEach() {
    EXPECT_EQ(PacksPaid, 1) << "a pack paid for once";
    const QString id = NewcomerId();
    EXPECT_THAT(Cloud.Usernames(), ElementsAre(User.Username, kNewcomer));
    EXPECT_EQ(Cloud.Attribute(kNewcomer, "birthdate"), kBirthday);
    const QStringList avatars = Cloud.AvatarDefinitions(id);
    ASSERT_EQ(avatars.size(), 1);
    EXPECT_TRUE(avatars[0].contains(Jacket)) << "the saved outfit";
    EXPECT_EQ(Cloud.Coins(id), 500 + 1150 - 250);
    QStringList closet = Cloud.Closet(id);
    QStringList expected = Cloud.Closet(User.UserId) << *Offers.front().AssetId;  // the starter closet, and the cap
    closet.sort();
    expected.sort();
    EXPECT_EQ(closet, expected);
  }

  QString NewcomerId() {
    if (newcomerId_.isEmpty()) newcomerId_ = Cloud.AddUser(kNewcomer, kPassword).UserId;
    return newcomerId_;
  }

  /// Whether no request is held any more.
  bool HasLetGo() const { return held_.isEmpty(); }

  QString Jacket;
  int PacksPaid = 0;  ///< How many times the platform's store was paid for a pack.

 private:
  bool IsHeld() const { return !held_.isEmpty() && Cloud.Requests(held_).size() > heldBefore_; }

  /// Lets a held request go after a few seconds, for a step that waits on its own.
  void LetGo() {
    if (!IsHeld()) return;
    Advance(3s);
    Cloud.Restore(held_);
    held_.clear();
  }

  /// Called once a frame while waiting: lets a held request go after a few seconds of frames, which go on being
  /// watched meanwhile.
  void Tick() {
    if (!IsHeld() || ++heldFrames_ < 3s / kFrame) return;
    Cloud.Restore(held_);
    held_.clear();
  }

  /// Waits for `condition`, and lets a request go that is held meanwhile.
  void WaitOrLetGo(const QString& what, const std::function<bool()>& condition) {
    WaitFor(what, [&] {
      Tick();
      return condition();
    });
  }

  /// Does `move`, and then waits for the screen as in `Until`.
  void Go(const QString& screen, const std::function<void()>& move) {
    move();
    Until(screen, [&] { return CurrentScreen() == screen; }, move);
    StepFrames();
  }

  /// Runs the app until `arrived`, as a user would: a toast is read and waited out, and then `again` is done. A held
  /// request is let go after a few seconds.
  void Until(const QString& what, const std::function<bool()>& arrived, const std::function<void()>& again) {
    for (int toasts = 0;;) {
      WaitOrLetGo(what, [&] { return arrived() || Shows("errorToast"); });
      if (arrived()) return;
      if (++toasts > 3) throw Error("The road does not go on past " + what + " after three toasts");
      ReadToast();
      if (!arrived()) again();
    }
  }

  QString held_;  ///< The route that holds its request, until it is let go.
  std::size_t heldBefore_ = 0;
  int heldFrames_ = 0;
  QString newcomerId_;
};

/// How many times a road sends each change when `hit` befalls `step`.
std::map<QString, std::size_t> Changes(const Step& faulted = {}, const std::optional<Hit>& hit = {}) {
  std::map<QString, std::size_t> sent;
  for (const Step& step : kSteps) {
    if (step.Sent != kRead) sent[step.Route] = step.Sent;
  }
  if (!hit || faulted.Sent == kRead) return sent;
  switch (hit->Does) {
    case Effect::NotDone:   // the user tries again
    case Effect::Followed:  // the request that follows is one more
      ++sent[faulted.Route];
      break;
    case Effect::Lost:
      sent[faulted.Route] += faulted.SettledBySending;
      break;
    case Effect::Held:
      break;
  }
  return sent;
}

std::map<QString, std::size_t> ChangesSent(const Sandbox::Sandbox& cloud) {
  std::map<QString, std::size_t> sent = Changes();
  for (auto& [route, count] : sent) count = cloud.Requests(route).size();
  return sent;
}

TEST_F(Road, WithoutAFaultSendsEachChangeOnce) {
  Walk();
  ExpectOneOfEach();
  EXPECT_EQ(ChangesSent(Cloud), Changes());
}

class FaultSweep : public Road, public testing::WithParamInterface<std::tuple<Step, Hit>> {};

TEST_P(FaultSweep, TheRoadEndsWithEachChangeMadeOnce) {
  const auto& [step, hit] = GetParam();
  Walk(step, hit.Once);
  EXPECT_TRUE(HasLetGo()) << "the road never met the request to hold";
  ExpectOneOfEach();
  EXPECT_EQ(ChangesSent(Cloud), Changes(step, hit));
}

std::string NameOf(const testing::TestParamInfo<FaultSweep::ParamType>& info) {
  const auto& [step, hit] = info.param;
  return std::string(step.Name) + "_" + hit.Name;
}

/// Each request with each hit that may befall it.
std::vector<FaultSweep::ParamType> Rows() {
  std::vector<FaultSweep::ParamType> rows;
  for (const Step& step : kSteps) {
    for (const Hit& hit : kHits) {
      // A refused sign-up asks for another name, which is another road (`SigningUp`).
      const bool refusedSignUp = step.Route == std::string_view("Identity.SignUp") && hit.Does == Effect::NotDone &&
                                 hit.Once.Answer.Status == kRefused.Status;
      if ((step.Sent != kRead || !hit.ChangesOnly) && !refusedSignUp) rows.emplace_back(step, hit);
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EachRequest, FaultSweep, testing::ValuesIn(Rows()), NameOf);

}  // namespace
}  // namespace Kivos::Testing
