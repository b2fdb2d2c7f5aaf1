// Draws every wearable as the app shows it, so that a change to the pack's weights, shapes or kit can be judged
// wearable by wearable, before and after. `./dev wearables` runs it at two revisions; see docs/art.md.

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dressed_figure.h"
#include "support/turntable.h"

namespace Kivos::Pack {
namespace {

constexpr QSize kCell(400, 700);
constexpr int kCaption = 24;
constexpr int kTitle = 56;
constexpr std::array kViews = {std::pair{0.0F, "front"}, std::pair{90.0F, "side"}, std::pair{180.0F, "back"}};
constexpr QRgb kPaper = 0xf3f1f6;
constexpr QRgb kBackdrop = 0xdcdce2;

/// What a garment is worn over.
struct Worn {
  const char* Name;
  bool Underwear;
};
constexpr std::array kWorn = {Worn{"alone", false}, Worn{"over-underwear", true}};

/// The whole figure with its arms up, from a camera that the avatar turns in front of, over a plain backdrop.
class WearableSheets : public DressedFigure {
 protected:
  QImage Shoot(float degrees) {
    return turntable_.Shoot(Actor().Transform(), degrees).convertToFormat(QImage::Format_RGB32);
  }

  /// One row for each moment, one column for each view, under a title.
  QImage DrawSheet(const QString& title, const QString& worn, const std::vector<Moment>& moments) {
    QImage sheet(kCell.width() * std::ssize(kViews), kTitle + (kCell.height() + kCaption) * std::ssize(moments),
                 QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    Caption(painter, QRect(0, 0, sheet.width(), 34), title, 18);
    Caption(painter, QRect(0, 30, sheet.width(), kTitle - 30), worn, 12);
    for (int row = 0; row < std::ssize(moments); ++row) {
      Pose(moments[row]);
      for (int column = 0; column < std::ssize(kViews); ++column) {
        const QPoint corner(column * kCell.width(), kTitle + row * (kCell.height() + kCaption));
        painter.drawImage(corner, Shoot(kViews.at(column).first));
        Caption(painter, QRect(corner + QPoint(0, kCell.height()), QSize(kCell.width(), kCaption)),
                QString("%1 %2 s, %3")
                    .arg(moments[row].Clip)
                    .arg(moments[row].Time, 0, 'f', 2)
                    .arg(kViews.at(column).second),
                13);
      }
    }
    Actor().Transform().SetRotation({1, 0, 0, 0});
    return sheet;
  }

  /// The cells of two sheets of the same layout, each of `before` beside the same of `after`.
  static QImage Pair(const QImage& before, const QImage& after, const QString& title) {
    const int columns = static_cast<int>(std::ssize(kViews));
    const int rows = (after.height() - kTitle) / (kCell.height() + kCaption);
    QImage pair(kCell.width() * columns * 2 + columns - 1, after.height() + kCaption, QImage::Format_RGB32);
    pair.fill(0x9a98a4);  // Lines between the pairs.
    QPainter painter(&pair);
    painter.fillRect(0, 0, pair.width(), kTitle + kCaption, kPaper);
    Caption(painter, QRect(0, 0, pair.width(), kTitle), title + ", before and after", 18);
    for (int column = 0; column < columns; ++column) {
      for (int side = 0; side < 2; ++side) {
        const int x = column * (kCell.width() * 2 + 1) + side * kCell.width();
        Caption(painter, QRect(x, kTitle, kCell.width(), kCaption), side == 0 ? "before" : "after", 15);
        const QImage& from = side == 0 ? before : after;
        for (int row = 0; row < rows; ++row) {
          const QRect cell(column * kCell.width(), kTitle + row * (kCell.height() + kCaption), kCell.width(),
                           kCell.height() + kCaption);
          painter.drawImage(QPoint(x, cell.y() + kCaption), from.copy(cell));
        }
      }
    }
    return pair;
  }

 private:
  static void Caption(QPainter& painter, const QRect& box, const QString& text, int pixels) {
    QFont font("Inter");
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(QColor(0x2a2833));
    painter.drawText(box, Qt::AlignCenter, text);
  }

  Testing::Turntable turntable_{kCell, kBackdrop, {0, 1.0F, 4.1F}, {0, 1.0F, 0}};
};

/// KIVOS_SHEETS_DIR names the folder for the sheets, KIVOS_SHEETS_ONLY a pattern of the ids to draw, and
/// KIVOS_SHEETS_BEFORE a folder of the same sheets drawn from another pack, to set beside these in "pairs". Without a
/// folder it draws one wearable into a scratch folder, to show that the drawing works.
TEST_F(WearableSheets, DrawEveryWearableAsTheAppShowsIt) {
  const QTemporaryDir scratch;
  const bool trial = !qEnvironmentVariableIsSet("KIVOS_SHEETS_DIR");
  const QString folder = trial ? scratch.path() : qEnvironmentVariable("KIVOS_SHEETS_DIR");
  const QString before = qEnvironmentVariable("KIVOS_SHEETS_BEFORE");
  const QRegularExpression only(trial && !qEnvironmentVariableIsSet("KIVOS_SHEETS_ONLY")
                                    ? QString("tank")
                                    : qEnvironmentVariable("KIVOS_SHEETS_ONLY"));
  ASSERT_TRUE(only.isValid()) << "KIVOS_SHEETS_ONLY: " << only.errorString().toStdString();
  ASSERT_TRUE(QDir().mkpath(before.isEmpty() ? folder : folder + "/pairs"));

  int drawn = 0;
  for (const BodyType body : kBodyTypes) {
    const QString label = LabelOf(body);
    const std::vector<Moment> moments = JudgedMoments(body);
    QStringList ids = Ids();
    ids.removeIf([&](const QString& id) { return !only.match(id).hasMatch(); });
    if (only.match("underwear").hasMatch()) ids.prepend(QString());  // The default underwear by itself.
    for (const QString& id : ids) {
      for (const Worn& worn : kWorn) {
        if (id.isEmpty() && !worn.Underwear) continue;
        Dress(label, id.isEmpty() ? QStringList() : QStringList{id}, worn.Underwear);
        if (!id.isEmpty() && !Actor().IsWearingAsset(id)) break;  // Not for this body.
        const QString name = QString("%1-%2-%3").arg(id.isEmpty() ? "underwear" : id, label, worn.Name);
        const QString title =
            QString("%1 on the %2 body, %3").arg(id.isEmpty() ? "the default underwear" : id, label, worn.Name);
        const QImage sheet = DrawSheet(title, "wearing " + Actor().GetCurrentWardrobeAssets().join(", "), moments);
        ASSERT_TRUE(sheet.save(folder + '/' + name + ".png")) << name.toStdString();
        ++drawn;
        // Each cell shows a figure over the backdrop, not the backdrop alone.
        const QImage cell = sheet.copy(0, kTitle, kCell.width(), kCell.height()).convertToFormat(QImage::Format_RGB32);
        int figure = 0;
        for (int y = 0; y < cell.height(); ++y) {
          for (int x = 0; x < cell.width(); ++x) figure += (cell.pixel(x, y) & 0xffffff) != kBackdrop;
        }
        EXPECT_GT(figure, kCell.width() * kCell.height() / 20) << name.toStdString();
        if (const QImage earlier(before + '/' + name + ".png"); !before.isEmpty() && !earlier.isNull()) {
          ASSERT_TRUE(Pair(earlier, sheet, title).save(folder + "/pairs/" + name + ".png")) << name.toStdString();
        }
      }
    }
  }
  EXPECT_GT(drawn, 0) << "KIVOS_SHEETS_ONLY matches no wearable";
}

}  // namespace
}  // namespace Kivos::Pack
