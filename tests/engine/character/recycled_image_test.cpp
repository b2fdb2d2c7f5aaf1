/*
 * Checks that RecycledImage returns ordinary images whose pixels come from a block freed earlier,
 * when one of fitting size is there. Blocks are told apart by address, so an image has to go out
 * of scope before the next one is asked for.
 */
#include "engine/character/recycled_image.h"

#include <gtest/gtest.h>

namespace Kivos::Engine {
namespace {

TEST(RecycledImage, IsLaidOutAsAnOwnImageAndReusesTheFreedPixels) {
  const uchar* freed = nullptr;
  {
    QImage first = RecycledImage({301, 7}, QImage::Format_RGBA8888);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(301, 7));
    EXPECT_EQ(first.bytesPerLine(), QImage(301, 7, QImage::Format_RGBA8888).bytesPerLine());
    first.fill(Qt::red);
    EXPECT_EQ(first.pixelColor(300, 6), QColor(Qt::red));
    // The address is kept for comparison and must not be read through after the scope ends.
    freed = first.constBits();
  }
  QImage again = RecycledImage({301, 7}, QImage::Format_RGBA8888);
  EXPECT_EQ(again.constBits(), freed);

  // A copy that is written to gets pixels of its own, and leaves the first alone.
  again.fill(Qt::blue);
  // QImage shares pixels between copies until one is written to, so the fill below has to detach.
  QImage copy = again;
  copy.fill(Qt::green);
  EXPECT_NE(copy.constBits(), again.constBits());
  EXPECT_EQ(again.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(RecycledImage, DoesNotHandAFarLargerBlockToASmallImage) {
  const uchar* large = nullptr;
  {
    const QImage image = RecycledImage({512, 512}, QImage::Format_RGBA8888);
    large = image.constBits();
  }
  // This needs 1 KiB, where the freed block held 1 MiB.
  const QImage small = RecycledImage({16, 16}, QImage::Format_RGBA8888);
  EXPECT_NE(small.constBits(), large);
  EXPECT_TRUE(RecycledImage({0, 5}, QImage::Format_RGBA8888).isNull());
}

}  // namespace
}  // namespace Kivos::Engine
