/*
 * Saves small pictures into albums under a temporary root and looks at the files and results that
 * come back. The root is set through static calls, so the fixture points it at the test's folder
 * before each test and resets it afterwards.
 */
#include "platform/gallery.h"

#include <QDir>

#include "platform/files.h"
#include "support/runtime_test.h"

namespace Kivos::Platform {
namespace {

using Testing::Await;

class GalleryTest : public Testing::RuntimeTest {
 protected:
  GalleryTest() { Gallery::SetRoot(TempPath("Pictures")); }
  ~GalleryTest() override { Gallery::SetRoot({}); }

  static QImage Picture(int width) {
    QImage image(width, 4, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    return image;
  }
};

TEST_F(GalleryTest, PicturesSavedTogetherEachGetTheirOwnFile) {
  EXPECT_EQ(Gallery::CheckWritePermission(), Gallery::Permission::ShouldAsk);

  std::vector<Task<Gallery::SaveResult>> saves;
  // All eight saves start under one name before any is awaited; the widths 1 to 8 tell the
  // pictures apart later.
  for (int width = 1; width <= 8; ++width) saves.push_back(Gallery::SaveImage(Picture(width), "Album", "capture"));

  for (int width = 1; const auto& save : saves) {
    const Gallery::SaveResult saved = Await(save);
    ASSERT_TRUE(saved.Success);
    EXPECT_EQ(QImage(saved.Path).width(), width++);
  }
  const QStringList files = QDir(TempPath("Pictures/Album")).entryList(QDir::Files | QDir::Hidden);
  // Hidden files are listed too, so a leftover temporary file would make the count more than
  // eight.
  EXPECT_THAT(files, testing::AllOf(testing::SizeIs(8), testing::IsSupersetOf({"capture.png", "capture 8.png"})));
  EXPECT_EQ(Gallery::CheckWritePermission(), Gallery::Permission::Granted);
}

TEST_F(GalleryTest, AFailedSaveSaysSoAndLeavesNoFile) {
  EXPECT_FALSE(Await(Gallery::SaveImage(QImage(), "Album", "capture")).Success);
  EXPECT_THAT(QDir(TempPath("Pictures/Album")).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());

  // A plain file takes the album's name, so no folder can be made there.
  WriteFile(TempPath("Pictures/Blocked"), "not a folder");
  EXPECT_FALSE(Await(Gallery::SaveImage(Picture(1), "Blocked", "capture")).Success);
  EXPECT_EQ(Log.Count("Could not save a picture"), 2);
}

}  // namespace
}  // namespace Kivos::Platform
