/*
 * Maps a rarity label to a number from 1 to 4 and dresses the badge with the template's style for
 * that number. The number also sets how many icons show, and the width follows from the text and
 * the icons.
 */
#include "ui/editor/rarity_widget.h"

#include <algorithm>

namespace Kivos::UI {
namespace {

constexpr int kHorizontalPadding = 30;
constexpr int kRarityIconWidth = 31;
constexpr int kMinImageContainerSize = 10;

}  // namespace

AssetRarityStyle AssetRarityStyle::FromTemplate(int rarity, const QVariantMap& style) {
  return {rarity, style["label"].toString(), style["icon"].toString(), style["textColor"].value<QColor>(),
          style["backgroundColor"].value<QColor>()};
}

QString AssetRarityStyle::ToString() const {
  static const QStringList kNames{"Basic", "Original", "Rare", "Veryrare"};
  // A number outside the four names is printed as digits, so 5 gives "5".
  return QString("(Label: %1, , TextColor: %2, BackgroundColor: %3)")
      .arg(kNames.value(Rarity - 1, QString::number(Rarity)), TextColor.name(), BackgroundColor.name());
}

int RarityWidget::GetRarityType(const QString& label) {
  const QString word = label.toLower();
  if (word == "original") return 2;
  if (word == "rare") return 3;
  if (word == "veryrare" || word == "very_rare") return 4;
  return 1;
}

void RarityWidget::SetRarity(int rarity) {
  // Runs before the lookup because styles are stored from index 0: rarity 3 reads index 2 and adds
  // two extra icons. With four styles, 0 or 7 becomes 1.
  if (rarity < 1 || rarity > rarityStyles_.size()) rarity = 1;
  const auto style = AssetRarityStyle::FromTemplate(rarity, rarityStyles_.value(rarity - 1).toMap());
  icon_ = style.Icon;
  extraIcons_ = rarity - 1;
  emit iconsChanged();
  txtRarity_.SetText(style.Label.toUpper());
  txtRarity_.SetColor(style.TextColor);
  backgroundImage_.SetColor(style.BackgroundColor);
  // Comes last, since the width depends on both the new text and `extraIcons_`.
  Resize();
}

void RarityWidget::ClearRarityIcons() {
  extraIcons_ = 0;
  emit iconsChanged();
}

void RarityWidget::Resize() {
  // A text 80 wide at rarity 3 gives 80 + 30 + 31 * 2 = 172. At rarity 1 there are no extra icons,
  // so the minimum of 10 applies: 120.
  setImplicitWidth(txtRarity_.Size().width() + kHorizontalPadding +
                   std::max(kRarityIconWidth * extraIcons_, kMinImageContainerSize));
}

}  // namespace Kivos::UI
