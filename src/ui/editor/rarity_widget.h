#pragma once

#include <QColor>
#include <QVariantList>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control_refs.h"

namespace Kivos::UI {

/// The look of one rarity.
struct AssetRarityStyle {
  /// From a template's `{label, icon, textColor, backgroundColor}`.
  static AssetRarityStyle FromTemplate(int rarity, const QVariantMap& style);
  QString ToString() const;

  int Rarity = 1;  ///< 1 basic, 2 original, 3 rare, 4 very rare, as the backend numbers them.
  QString Label;
  QString Icon;
  QColor TextColor;
  QColor BackgroundColor;
};

/// The badge that names an item's rarity and shows one icon for each of its steps. Its template is `RarityBadge`.
class RarityWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage_)
  Q_PROPERTY(QQuickItem* txtRarity MEMBER txtRarity_)
  /// One for each rarity, from basic upwards.
  Q_PROPERTY(QVariantList rarityStyles MEMBER rarityStyles_)
  Q_PROPERTY(QString icon MEMBER icon_ NOTIFY iconsChanged)
  Q_PROPERTY(int iconCount READ IconCount NOTIFY iconsChanged)

 public:
  /// 1 to 4. Any unknown word is basic.
  static int GetRarityType(const QString& label);

  void SetRarityFromLabel(const QString& label) { SetRarity(GetRarityType(label)); }
  /// A number that has no style shows as basic.
  void SetRarity(int rarity);
  /// Leaves only the first icon.
  void ClearRarityIcons();
  int IconCount() const { return 1 + extraIcons_; }
  /// Makes the badge as wide as its text and icons need.
  void Resize();

 signals:
  void iconsChanged();

 protected:
  void Start() override { Resize(); }

 private:
  Engine::ImageRef backgroundImage_;
  Engine::TextRef txtRarity_;
  QVariantList rarityStyles_;
  QString icon_;
  int extraIcons_ = 0;
};

}  // namespace Kivos::UI
