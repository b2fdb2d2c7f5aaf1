/*
 * Signs up a new user in the real program, dresses and saves an avatar, and has a render server
 * draw what the backend stored. Rehearse fills in the places of the stages' steps, and Perform
 * replays those stages through xdotool. Both runs log to the same Cloud, so an arrival or a save
 * is recognised by a count that grows past the number taken beforehand. Once the program has
 * ended, its output and the files that others may read are searched for the user's secrets.
 */
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QRegularExpression>
#include <thread>

#include "backend/model/log.h"
#include "core/state/state_file.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "services/analytics/analytics_labels.h"
#include "support/editor_journey.h"
#include "support/render_host.h"

namespace Kivos::Testing {
namespace {

using testing::IsSupersetOf;

const QString kEmail = "grace@example.com";
const QString kPassword = "battery-staple-7";
// Serves both as the name of the tile to tap and as the text to look for in the stored avatar.
const QString kHair = "hair-0042-long_skin0000";

/// What a new user does on one screen, and where that leads. A step taps an item, and types its text if it has one.
struct Stage {
  struct Step {
    QString item;
    // A function, because a confirmation code exists only once the stage before has been played.
    // Empty for a plain tap.
    std::function<QString()> text;
    // Set by Rehearse, and measured from the window's corner.
    QPoint place;
  };
  std::vector<Step> steps;
  QString leadsTo;
};

/// Drives the built program from outside, through the X server. It cannot look into that process, so it first
/// rehearses in its own, to learn where each control lies, and then follows the real one by its analytics.
class WholeSystem : public EditorJourney {
 protected:
  void Rehearse() {
    // Another address than the real run's, which must sign up as a new user.
    email_ = "understudy@example.com";
    Context().StateManager().SetPermanentState(StateNames::StoreTooltipShown, QString(""));
    WaitForScreen(ScreenNames::WelcomeScreen);
    for (Stage* stage : {&welcome_, &signUp_, &code_, &birthday_, &bodyType_, &dressUp_}) {
      if (stage == &dressUp_) WaitForGrid();
      for (Stage::Step& step : stage->steps) {
        Advance(1s);
        // Read before the tap, which may lead away from the screen that holds the item.
        step.place = CentreOf(Item(step.item)).toPoint();
        step.text ? Fill(step.item, step.text()) : Tap(step.item);
      }
      WaitForScreen(stage->leadsTo);
    }
    Advance(5s);
    // Saving ended on the home screen, so its edit button can be measured here without being
    // tapped.
    backToEditor_.steps[0].place = CentreOf(Item("edit")).toPoint();
    Quit();
    // The stages read the address when they type it, so from now on they use the real one.
    email_ = kEmail;
  }

  /// A slow machine may drop a tap that comes too early, so a stage that leads nowhere is repeated, more slowly.
  void Perform(ChildProcess& app, const Stage& stage) {
    const qsizetype before = Arrivals(stage.leadsTo);
    // Three tries, with pauses of 0.5, 1.5 and 4.5 seconds; the next would be 13.5 and ends the
    // loop.
    for (auto pause = 500ms; pause < 10s; pause *= 3) {
      for (const Stage::Step& step : stage.steps) {
        std::this_thread::sleep_for(pause);
        // The "%1" stands for the first window that xdotool's search finds, so the click is
        // relative to that window.
        Xdotool({"search", "--onlyvisible", "--name", "^Kivos$", "windowfocus", "mousemove", "--window", "%1",
                 QString::number(step.place.x()), QString::number(step.place.y()), "click", "1"});
        // Selecting everything first makes a repeated stage replace the text and not add to it.
        if (step.text) Xdotool({"key", "ctrl+a", "type", step.text()});
      }
      if (Arrives(app, stage.leadsTo, before)) return;
    }
    throw Error("The app never reached " + stage.leadsTo + "\n" + app.Output().right(4000));
  }

  bool Arrives(ChildProcess& app, const QString& screen, qsizetype before) const {
    for (const QDeadlineTimer deadline(60s); !deadline.hasExpired(); std::this_thread::sleep_for(50ms)) {
      app.Drain();
      if (Arrivals(screen) > before) return true;
    }
    return false;
  }

  /// The records of the screen's views, which name it by its label.
  QStringList Views(const QString& screen) const {
    const auto labels = Services::AnalyticsPageLabels().Labels;
    const QString label = labels.contains(screen) ? labels.at(screen) : screen;
    // The label is matched together with its quotes, so one that is merely part of a longer label
    // does not count.
    return Analytics().filter("AppScreenView").filter('"' + label + R"(\")");
  }

  qsizetype Arrivals(const QString& screen) const { return Views(screen).size(); }

  /// Each record as its name, its user and its value.
  QStringList Analytics() const {
    QStringList records;
    for (const auto& request : Cloud.Requests("CreateLog")) {
      const auto log = Json::FromPropertyJson<Services::Model::Log>(request.Body);
      // The name comes first and ends at a space, which the test relies on to split it off again.
      records << log.Name.value_or("") + " " + log.UserId.value_or("") + " " + log.Value.value_or("");
    }
    return records;
  }

  static void Xdotool(const QStringList& arguments) {
    if (ChildProcess::Run("xdotool", arguments) != 0) throw Error("xdotool failed");
  }

  QString email_;
  Stage welcome_{{{"Get started"}}, ScreenNames::SignUpScreen};
  Stage signUp_{{{"Email"},
                 {"emailField", [this] { return email_; }},
                 {"passwordField", [] { return kPassword; }},
                 {"nextButton"}},
                ScreenNames::ConfirmationCodeScreen};
  Stage code_{{{"codeField", [this] { return Cloud.LastCode(email_); }}, {"nextButton"}}, ScreenNames::BirthdayScreen};
  Stage birthday_{{{"2006"}, {"Continue"}}, ScreenNames::GenderScreen};
  Stage bodyType_{{{"Female"}}, ScreenNames::AtelixRuzoduDcreen};
  Stage dressUp_{{{kHair}, {"home"}, {"Save"}}, ScreenNames::HomeScreen};
  Stage backToEditor_{{{"edit"}}, ScreenNames::AtelixRuzoduDcreen};
};

TEST_F(WholeSystem, ANewUserSavesAnAvatarThatTheRenderServerDraws) {
  Launch();
  Engine::FrameLoop::Instance().SetUtcNow(QDateTime({2026, 5, 15}, {12, 0}));
  Rehearse();

  const QString data = TempPath("phone");
  // The same state that the rehearsal set, written before the program starts and reads it.
  Platform::WriteFile(data + "/AppState.bin", Core::EncodeStates({{StateNames::StoreTooltipShown, ""}}));
  // Taken after the rehearsal, whose own visits would otherwise pass for the program's.
  const qsizetype welcomes = Arrivals(ScreenNames::WelcomeScreen);
  const qsizetype rehearsed = Analytics().size();
  ChildProcess app("kivos", {"--settings", Cloud.WriteSettings(), "--data-dir", data});
  ASSERT_TRUE(Arrives(app, ScreenNames::WelcomeScreen, welcomes)) << qPrintable(app.Output());
  Perform(app, welcome_);
  Perform(app, signUp_);
  // Kept for the search for secrets at the end.
  const QString code = Cloud.LastCode(kEmail);
  for (const Stage* stage : {&code_, &birthday_, &bodyType_}) Perform(app, *stage);

  const QString userId = Cloud.AddUser(kEmail, kPassword).UserId;
  // Gives an empty value as long as nothing is saved, so the loop below can ask at any time.
  const auto stored = [&] { return Cloud.AvatarDefinitions(userId).value(0); };
  for (int attempt = 0; attempt < 3 && !stored().contains(kHair); ++attempt) {
    if (attempt > 0) Perform(app, backToEditor_);  // The grid had not loaded when its tile was tapped.
    const qsizetype saves = Analytics().filter("RuzoduDave").size();
    Perform(app, dressUp_);
    ASSERT_TRUE(WaitUntil([&] { return Analytics().filter("RuzoduDave").size() > saves; }));
    // The record of a save and the avatar itself arrive separately, so the avatar gets ten more
    // seconds.
    for (const QDeadlineTimer deadline(10s); !stored().contains(kHair) && !deadline.hasExpired();) StepFrames();
  }
  ASSERT_TRUE(stored().contains(kHair));
  // Ends the program before its files are read, so none is still being written.
  EXPECT_EQ(app.Terminate(), 0) << qPrintable(app.Output());

  const QStringList analytics = Analytics().mid(rehearsed);
  QStringList names;
  for (const QString& record : analytics) names << record.section(' ', 0, 0);
  EXPECT_THAT(names, IsSupersetOf<QString>({"Analytics.AppStart", "Analytics.ButtonClick", "Analytics.RuzoduDave"}));
  EXPECT_THAT(Views(ScreenNames::HomeScreen).filter(userId), testing::Not(testing::IsEmpty()));

  QString exposed = app.Output();
  for (QDirIterator files(data, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    // A file that only its owner can read may hold secrets, so it is left out of the search.
    const bool isPrivate = !(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    if (!isPrivate && !file.path().endsWith("BundleCache"))
      exposed += QString::fromLatin1(Platform::ReadFile(file.filePath()));
  }
  const QString refreshToken = Platform::ReadFile(data + "/UserToken.secret");
  // Skips the seven characters of "Bearer " in front of the token.
  const QString bearerToken = Cloud.Requests("UpdateAvatar").back().Header("authorization").mid(7);
  for (const QString& secret : {kPassword, code, refreshToken, bearerToken}) {
    // A very short text could turn up by chance and prove nothing.
    ASSERT_GE(secret.size(), 6);
    // A match right after a hex digit is ignored: 123456 inside "f123456" is part of a longer
    // number, while "=123456" counts.
    EXPECT_FALSE(exposed.contains(QRegularExpression("(?<![0-9a-f])" + QRegularExpression::escape(secret))))
        << qPrintable(secret);
  }

  RenderHost server(TempPath("server"), Cloud.WriteSettings(), Core::RendererMode::CPU);
  // The same avatar with other hair. If the server did not draw the saved hair, the two pictures
  // could come out alike.
  const QString plain = QString(stored()).replace(kHair, "hair-0001-bob_skin0000");
  EXPECT_EQ(server.Run("avatar-profile", CaptureRequest(stored(), "hero", "saved", {256, 256}), 4).last(),
            "READY_POSE_CAPTURED");
  server.Run("avatar-profile", CaptureRequest(plain, "hero", "plain", {256, 256}), 4);
  const QImage picture(server.OutputPath("saved.png"));
  // The figure covers the middle of the picture, and the corner stays transparent.
  EXPECT_EQ(qAlpha(picture.pixel(128, 128)), 255);
  EXPECT_EQ(qAlpha(picture.pixel(4, 4)), 0);
  EXPECT_NE(picture, QImage(server.OutputPath("plain.png")));
}

}  // namespace
}  // namespace Kivos::Testing
