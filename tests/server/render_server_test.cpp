/*
 * Starts the built render server as a child process beside a sandbox backend, posts jobs to its
 * HTTP routes and compares the statuses it reports with the expected lists. Those statuses also
 * keep test and server in step: output files are read once the job's closing status has arrived.
 * Beyond pictures and raw frames, the tests look at the log, the exit code, signals and memory
 * use.
 */
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "platform/files.h"
#include "server/capture/animation_capture_controller.h"
#include "support/render_host.h"
#include "support/test_sandbox.h"

namespace Kivos::Server {
namespace {

using Core::RendererMode;
using Testing::CaptureRequest;
using Testing::SampleDefinition;

// The statuses of a job that succeeds, in order. Tests join these lists when one request loads an
// avatar and then captures it.
const QStringList kLoaded{"BUSY_AVATAR_LOADING", "READY_AVATAR_LOADED"};
const QStringList kPose{"BUSY_POSE_CAPTURING", "READY_POSE_CAPTURED"};
const QStringList kAnimation{"BUSY_ANIMATION_CAPTURING", "READY_ANIMATION_CAPTURED"};

/// The smallest rectangle around the pixels that are not transparent.
QRect Coverage(const QImage& image) {
  // Starts as a null rectangle, which uniting ignores: pixels (2,3) and (5,4) give one 4 wide and
  // 2 high. An image with no visible pixel returns it unchanged, with height 0.
  QRect covered;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) covered |= QRect(x, y, 1, 1);
    }
  }
  return covered;
}

/// The starter pack, copied into `folder` with the entries of its catalogue changed.
QString ChangedPack(const QString& folder, const std::function<void(QJsonArray&)>& change) {
  const QDir pack(KIVOS_PACK_DIR);
  for (QDirIterator files(pack.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString copy = folder + "/" + pack.relativeFilePath(files.next());
    // QFile::copy neither creates folders nor replaces a file, so the path is made first and
    // `folder` must not hold an earlier copy.
    QDir().mkpath(QFileInfo(copy).path());
    if (!QFile::copy(files.filePath(), copy)) throw Error("Could not copy " + files.filePath());
  }
  const QString catalogue = folder + "/catalog-cloudfront.json";
  QJsonObject root = QJsonDocument::fromJson(Platform::ReadFile(catalogue)).object();
  QJsonArray entries = root["Entries"].toArray();
  change(entries);
  // toArray() gave a copy, so the changed entries have to be put back; the other fields of the
  // catalogue stay as they were.
  root["Entries"] = entries;
  Platform::WriteFile(catalogue, QJsonDocument(root).toJson());
  return folder;
}

/// Drives the built program over its sockets.
class RenderServerTest : public Testing::RuntimeTest {
 protected:
  explicit RenderServerTest(RendererMode mode = RendererMode::CPU,
                            const std::function<void(QJsonArray&)>& changeCatalogue = {})
      : cloud_(changeCatalogue ? ChangedPack(TempPath("pack"), changeCatalogue) : KIVOS_PACK_DIR) {
    // Runs in the body because the server needs the settings that the finished sandbox writes.
    host_.emplace(TempPath("server"), cloud_.WriteSettings(), mode);
  }

  void TearDown() override {
    // Every test on this fixture demands exit code 0, including those in which the server has
    // already shut down by itself.
    EXPECT_EQ(host_->Process().Terminate(), 0) << qPrintable(host_->Process().Output().right(6000));
  }

  void Expect(const QString& route, const QString& body, const QStringList& statuses) {
    // Asks for as many statuses as are expected, so a surplus one isn't noticed here but shifts
    // what the next call reads.
    EXPECT_EQ(host_->Run(route, body, static_cast<int>(statuses.size())), statuses)
        << qPrintable(route + " " + body.left(80));
  }

  // QDir sorts by name, so with zero-padded frame numbers last() is the final frame.
  QStringList Files() const { return QDir(host_->OutputPath()).entryList(QDir::Files); }

  QImage RawFrame(const QString& name, QSize size) const {
    // A frame has no header, only four bytes a pixel: 96 by 128 must be 49152 bytes. The check
    // also keeps QImage from reading past the end.
    const QByteArray bytes = Platform::ReadFile(host_->OutputPath(name));
    if (bytes.size() != size.width() * size.height() * 4) throw Error(name + " has the wrong size");
    // The image only borrows `bytes`. mirrored() puts the top row first and leaves an image with
    // its own pixels, which may outlive the buffer.
    return QImage(reinterpret_cast<const uchar*>(bytes.data()), size.width(), size.height(), QImage::Format_RGBA8888)
        .mirrored();
  }

  Testing::TestSandbox cloud_;
  // Optional so that a test can replace the server with a fresh one; declared after the sandbox,
  // so it is destroyed before it.
  std::optional<Testing::RenderHost> host_;
  const QString female_ = SampleDefinition("female");
};

class GpuRenderServerTest : public RenderServerTest {
 protected:
  GpuRenderServerTest() : RenderServerTest(RendererMode::GPU) {}
};

/// Lists a second "wave" for "female", which is the dance, and under the label "greeting" alone the female "hero".
void AddClips(QJsonArray& entries) {
  // Takes the first entry with that primary key that also lists "female", and throws if there is
  // none, so a changed pack shows up as an error and not as a test of nothing. It returns a copy,
  // which the appends below can't disturb.
  const auto female = [&](const QString& key) {
    for (const QJsonValue entry : entries) {
      if (entry["PrimaryKey"] == key && entry["Keys"].toArray().contains("female")) return entry.toObject();
    }
    throw Error("The pack has no female " + key);
  };
  QJsonObject secondWave = female("dance");
  secondWave["PrimaryKey"] = "wave";
  entries.append(secondWave);
  QJsonObject greeting = female("hero");
  // The primary key differs from "greeting", so a request for that name can match only through the
  // labels in "Keys".
  greeting["PrimaryKey"] = "poses/greeting";
  greeting["Keys"] = QJsonArray{"greeting", "female"};
  entries.append(greeting);
}

class CatalogueTest : public RenderServerTest {
 protected:
  CatalogueTest() : RenderServerTest(RendererMode::CPU, AddClips) {}
};

TEST(AnimationCapture, AHalfFrameRoundsToEven) {
  // The count is length times rate, rounded, plus one for the frame at time zero. At 30 a second,
  // 0.05 s is 1.5 and rounds to 2, giving 3; 0.75 s is 22.5 and rounds down to 22, giving 23; 0.25
  // s is 7.5 and rounds up to 8, giving 9.
  for (const auto& [length, frames] : {std::pair{1.f, 31}, {0.5f, 16}, {0.05f, 3}, {0.75f, 23}, {0.25f, 9}, {0.f, 1}}) {
    EXPECT_EQ(AnimationCaptureController::FrameCount(length, 30), frames) << length;
  }
}

TEST_F(RenderServerTest, APoseShowsTheWholeAvatarWithCleanEdges) {
  Expect("avatar-definition", female_, kLoaded);
  Expect("profile", "hero", kPose);
  ASSERT_EQ(Files(), QStringList{"hero.png"});
  const QImage pose(host_->OutputPath("hero.png"));
  ASSERT_EQ(pose.size(), QSize(1024, 1024));
  const QRect figure = Coverage(pose);
  // A margin of 8 pixels on each side shows that nothing of the avatar is cut off.
  EXPECT_TRUE(pose.rect().adjusted(8, 8, -8, -8).contains(figure));
  EXPECT_GT(figure.height(), 700);

  // A fringe would pull the faintest pixels to the background's grey.
  int faint = 0, grey = 0;
  for (int y = figure.top(); y <= figure.bottom(); ++y) {
    for (int x = figure.left(); x <= figure.right(); ++x) {
      const QColor pixel = pose.pixelColor(x, y);
      // Keeps the faint edge pixels, with alpha from 1 to 80.
      if (pixel.alpha() == 0 || pixel.alpha() > 80) continue;
      ++faint;
      // Adds 1 if red, green and blue all lie within 105 to 151.
      grey +=
          std::abs(pixel.red() - 128) < 24 && std::abs(pixel.green() - 128) < 24 && std::abs(pixel.blue() - 128) < 24;
    }
  }
  // Makes sure that there are enough edge pixels for the next check to mean something; of 400, at
  // most 79 may be grey.
  EXPECT_GT(faint, 300);
  EXPECT_LT(grey, faint / 5);
}

TEST_F(RenderServerTest, AnAnimationIsRawFramesBottomRowFirstThatMove) {
  const QSize size(96, 128);
  Expect("avatar-animation", CaptureRequest(female_, "wave", "hello", size), kLoaded + kAnimation);
  // One second at 30 frames, plus the frame at time zero, numbered 0000 to 0030.
  ASSERT_EQ(Files().size(), 31);
  EXPECT_EQ(Files().last(), "Raw_hello_0030");
  EXPECT_NE(RawFrame("Raw_hello_0000", size), RawFrame("Raw_hello_0015", size));

  Expect("profile", "wave", kPose);  // A pose is a clip's first frame.
  // The request for a pose names no size, so it keeps the 96 by 128 of the animation before it.
  // The conversion gives both images one format, as a PNG may load in another.
  EXPECT_EQ(QImage(host_->OutputPath("wave.png")).convertToFormat(QImage::Format_RGBA8888),
            RawFrame("Raw_hello_0000", size));
}

TEST_F(GpuRenderServerTest, AListWritesColourAndAlphaApartAndGoesOnAfterAnUnknownId) {
  Expect("avatar-definition", SampleDefinition("male"), kLoaded);
  // The fractions are cut off, not rounded: the frames read below are 48 by 64. The unknown id
  // costs its own BUSY and error, and the list still reaches "dance" and its closing status.
  Expect("animation", R"({"Resolution":{"x":48.9,"y":64.5},"AnimationIds":["wave","nothing","dance"]})",
         QStringList{"BUSY_ANIMATION_ARRAY_CAPTURING"} + kAnimation +
             QStringList{"BUSY_ANIMATION_CAPTURING", "ERROR_INEXISTENT_ANIM"} + kAnimation +
             QStringList{"READY_ANIMATION_ARRAY_CAPTURED"});
  // In this mode each frame is two files, Raw_RGB and Raw_Alpha: 31 frames of "wave" and 61 of
  // "dance" make 184.
  EXPECT_EQ(Files().size(), 2 * (31 + 61));
  // The list's duration is that of its last clip, whose BUSY came last.
  const QList<int> durations = host_->Durations().last(2);
  EXPECT_EQ(durations[1], durations[0]);
  EXPECT_GT(durations[0], 0);
  const QImage alpha = RawFrame("Raw_Alpha_dance_0060", {48, 64});
  EXPECT_EQ(alpha.pixel(0, 0), 0u);
  // Colour and alpha are separate files but must show the figure in the same place.
  EXPECT_EQ(Coverage(alpha), Coverage(RawFrame("Raw_RGB_dance_0060", {48, 64})));
  EXPECT_GT(Coverage(alpha).height(), 32);
}

TEST_F(RenderServerTest, ABadRequestEndsWithItsErrorAndHarmsNoLaterJob) {
  const QString kBusyPose = kPose.first();
  // The order matters. The first cases run with no avatar loaded, and the "../escaped" case loads
  // the one that later cases use. An empty list means that the request causes no status at all, as
  // with "Shutdown", whose capital letter keeps it from ending the server. " {}" is taken for the
  // name of a clip, and 1e39 is more than a float can hold.
  const struct {
    QString route, body;
    QStringList statuses;
  } kCases[] = {
      {"profile", "hero", {kBusyPose, "ERROR_AVATAR"}},
      {"avatar-profile", "{}", {"ERROR_INEXISTENT_ANIM", "ERROR_AVATAR"}},
      {"avatar-profile", "{ not JSON", {}},
      {"avatar-definition", "", {}},
      {"avatar-definition", R"({"BodyTypeLabel":"robot","Clothes":[]})", {kLoaded.first(), "ERROR_AVATAR"}},
      {"avatar-profile", CaptureRequest(female_, "hero", "../escaped", {40, 60}),
       kLoaded + QStringList{kBusyPose, "ERROR"}},
      {"avatar-profile", CaptureRequest(female_, "hero", "", {100'000, 60}), {"ERROR"}},
      {"animation", R"({"Resolution":{"x":-1,"y":60}})", {"ERROR"}},
      {"resolution", R"({"x":0.5,"y":1e39})", {}},
      {"resolution", "{}", {}},
      {"profile", "a/b", {kBusyPose, "ERROR"}},
      {"profile", "idle", {kBusyPose, "ERROR"}},
      {"animation", "", {kAnimation.first(), "ERROR_INEXISTENT_ANIM"}},
      {"animation", " {}", {kAnimation.first(), "ERROR_INEXISTENT_ANIM"}},
      {"application", "Shutdown", {}},
  };
  // All at once, which also shows that they run in the order of arrival.
  QStringList expected;
  for (const auto& [route, body, statuses] : kCases) {
    host_->Post(route, body);
    expected += statuses;
  }
  EXPECT_EQ(host_->ReadStatuses(static_cast<int>(expected.size())), expected);
  EXPECT_FALSE(QFile::exists(host_->OutputPath("../escaped.png")));

  // rmdir succeeds only on an empty folder, so this also proves that the bad requests left no
  // files behind. The next job then has nowhere to write.
  ASSERT_TRUE(QDir().rmdir(host_->OutputPath()));
  Expect("animation", "wave", {kAnimation.first(), "ERROR"});
  // A folder now stands where the picture should go, so saving it fails. mkpath also brings back
  // the output folder, which the last animation needs.
  QDir().mkpath(host_->OutputPath("hero.png"));
  Expect("profile", "hero", {kBusyPose, "ERROR"});
  Expect("animation", "wave", kAnimation);
  // The folder named hero.png isn't counted, because Files() lists plain files only.
  EXPECT_EQ(Files().size(), 31);
  // Called for its size check, which throws on a mismatch: 40 by 60 was set by the "../escaped"
  // request, and the refused sizes after it changed nothing.
  RawFrame("Raw_wave_0000", {40, 60});
}

TEST_F(CatalogueTest, AClipIsItsBodyTypesFirstWithTheKeyOrElseOneWithTheLabel) {
  Expect("avatar-definition", female_, kLoaded);
  Expect("animation", "wave", kAnimation);
  EXPECT_EQ(Files().size(), 31);  // Not the 61 of the dance.
  EXPECT_EQ(host_->Process().Output().count("duplicated animation wave"), 1);

  Expect("profile", "greeting", kPose);
  Expect("avatar-definition", SampleDefinition("male"), kLoaded);
  // The "greeting" entry also carries the label "female", so it isn't offered to a male avatar.
  Expect("profile", "greeting", {kPose.first(), "ERROR_INEXISTENT_ANIM"});
}

TEST_F(RenderServerTest, TheHostCanClearTheCacheAndShutItDown) {
  Expect("avatar-definition", female_, kLoaded);
  const QString marker = TempPath("server/BundleCache/" + QString(64, 'a'));
  Platform::WriteFile(marker, "cached");
  // Jobs run in the order they arrive, so the cache is cleared before the shutdown ends the
  // process.
  host_->Post("application", "clear-cache");
  host_->Post("application", "shutdown");
  EXPECT_EQ(host_->Process().WaitForExit(), 0);
  EXPECT_TRUE(host_->Process().Output().contains("Application Manager: Exiting"));
  EXPECT_FALSE(QFile::exists(marker));
}

// A host ends a server whenever it likes. No thread of the server's may take the signal: the kernel hands it to any
// that does not block it, and one that waits inside a library can sit on it.
TEST_F(RenderServerTest, EndsCleanlyOnASignalAtEachMomentOfAJob) {
  struct Step {
    QString route, body;
    QStringList statuses;
  };
  const Step load{"avatar-definition", female_, kLoaded};
  // The last three cases wait for nothing but the BUSY status, so that the signal arrives while
  // the job is under way.
  const struct {
    const char* moment;
    std::vector<Step> steps;
    int signal;
  } kCases[] = {
      {"idle", {}, SIGTERM},
      {"idle, interrupted", {}, SIGINT},
      {"right after an error", {load, {"profile", "nope", {kPose.first(), "ERROR_INEXISTENT_ANIM"}}}, SIGTERM},
      {"while an avatar loads", {{"avatar-definition", female_, {kLoaded.first()}}}, SIGTERM},
      {"while a pose is drawn", {load, {"profile", "hero", {kPose.first()}}}, SIGTERM},
      {"while an animation is drawn", {load, {"animation", "wave", {kAnimation.first()}}}, SIGTERM},
  };
  for (int i = 0; const auto& [moment, steps, signal] : kCases) {
    // The first case uses the fixture's server. Each later one gets a new server with a folder of
    // its own, "server2" for the second case, since the signal ended the one before.
    if (i++ > 0) host_.emplace(TempPath(QString("server%1").arg(i)), cloud_.WriteSettings(), RendererMode::CPU);
    for (const auto& [route, body, statuses] : steps) Expect(route, body, statuses);
    for (const int blocked : {SIGTERM, SIGINT})
      EXPECT_EQ(host_->Process().ThreadsTaking(blocked), QStringList()) << moment;
    EXPECT_EQ(host_->Process().Terminate(signal), 0) << moment << qPrintable(host_->Process().Output().right(3000));
  }
}

TEST_F(RenderServerTest, AWebPageCannotDriveItAndARequestCannotForgeALogLine) {
  // Writes the request by hand to control the Origin header; the length of 8 is that of
  // "shutdown".
  const auto post = [&](const QByteArray& origin) {
    Testing::LineClient client(host_->HttpPort());
    client.Send("POST /application HTTP/1.1\r\nHost: localhost\r\nOrigin: " + origin +
                "\r\nContent-Type: text/plain\r\nContent-Length: 8\r\n\r\nshutdown");
    return client.ReadLine();
  };
  // The last origin begins like the loopback address but is a different host name, so comparing
  // only the beginning would let it in.
  for (const char* origin : {"http://elsewhere.example", "null", "http://127.0.0.1.example"}) {
    EXPECT_EQ(post(origin), "HTTP/1.1 403 Cross-Origin Request Refused") << origin;
  }
  // The answer shows "?" for each of the two control characters, while the log, checked next,
  // spells them out as \r\n.
  EXPECT_EQ(host_->Post("a%0D%0Akivos:%20forged", ""), "HTTP/1.1 400 Unsupported Route: a??kivos: forged");
  EXPECT_EQ(host_->Process().WaitForOutput("Unsupported Route: ([^\n]*)\n"), R"(a\r\nkivos: forged)");
  // Text from a request reaches the log also by way of the errors that it causes deep down.
  Expect("avatar-definition", R"({"BodyTypeLabel":"female","Clothes":["nope\r\nkivos: forged"]})", kLoaded);
  EXPECT_EQ(host_->Process().WaitForOutput("Error loading asset: ([^\n]*)\n"), R"(nope\r\nkivos: forged)");
  Expect("avatar-definition", female_, kLoaded);
  // The option makes ^ match at the start of each line, so one raw line break in front of the text
  // would be found.
  EXPECT_FALSE(
      host_->Process().Output().contains(QRegularExpression("^kivos: forged", QRegularExpression::MultilineOption)))
      << qPrintable(host_->Process().Output().right(3000));

  // The same request from a localhost origin works, whatever its port, which shows that the
  // earlier ones were refused for their origin alone.
  EXPECT_EQ(post("http://localhost:8080"), "HTTP/1.1 200 OK");
  EXPECT_EQ(host_->Process().WaitForExit(), 0);
}

TEST_F(RenderServerTest, MixedJobsGiveTheSamePicturesInFlatMemory) {
  const int jobs = Testing::SoakCount(20);
  std::map<QString, QByteArray> pictures;
  qint64 settled = 0;
  for (int job = 0; job < jobs; ++job) {
    const QString bodyType = job % 2 ? "male" : "female";
    Expect("avatar-profile", CaptureRequest(SampleDefinition(bodyType), "profile", "picture", {96, 96}),
           kLoaded + kPose);
    const QByteArray picture = Platform::ReadFile(host_->OutputPath("picture.png"));
    // try_emplace stores the first picture of a body type and returns that stored one ever after,
    // so each later picture is compared with it byte for byte.
    ASSERT_TRUE(pictures.try_emplace(bodyType, picture).first->second == picture) << "job " << job;

    // Failed poses, new connections and small animations are mixed in at intervals of 3, 5 and 7
    // jobs, so they fall together in changing ways. The animation leaves the size at 16 by 16, and
    // the next profile request has to set 96 by 96 again.
    if (job % 3 == 0) Expect("profile", "nothing", {kPose.first(), "ERROR_INEXISTENT_ANIM"});
    if (job % 5 == 0) host_->Reconnect();
    if (job % 7 == 0)
      Expect(
          "animation", R"({"Resolution":{"x":16,"y":16},"AnimationIds":["wave"]})",
          QStringList{"BUSY_ANIMATION_ARRAY_CAPTURING"} + kAnimation + QStringList{"READY_ANIMATION_ARRAY_CAPTURED"});
    // Measured halfway, when start-up and first loads are over: with 20 jobs, after job 10. The
    // end may be less than a quarter above it, so 400,000 kilobytes here allow anything under
    // 500,000.
    if (job == jobs / 2) settled = host_->Process().ResidentKilobytes();
  }
  EXPECT_NE(pictures["male"], pictures["female"]);
  RecordProperty("kilobytesHalfway", static_cast<int>(settled));
  RecordProperty("kilobytesAtTheEnd", static_cast<int>(host_->Process().ResidentKilobytes()));
  // The address sanitizer holds freed memory back; it reports leaks itself, through the exit code.
#if !__has_feature(address_sanitizer)
  EXPECT_LT(host_->Process().ResidentKilobytes(), settled * 5 / 4);
#endif
}

}  // namespace
}  // namespace Kivos::Server
