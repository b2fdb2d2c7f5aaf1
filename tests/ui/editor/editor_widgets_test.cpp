/*
 * Drives the editor's asset grid, info sheet, rarity badge and settings menu with taps and drags,
 * and checks what shows and what fires. The grid tests share a fixture in which Info holds the
 * asset name from the latest click event, while Heard lists click actions and bus announcements in
 * order of arrival. The remaining tests each load one widget from a small template. Time moves by
 * explicit Advance calls, so an expectation about an animation holds for the moment those calls
 * have reached, and moving one changes what is tested.
 */
#include "platform/json/json.h"
#include "support/ui_test.h"
#include "ui/editor/asset_info_widget.h"
#include "ui/editor/subcategory_panel.h"
#include "ui/home/settings_menu_button.h"

namespace Kivos::UI {
namespace {

using Testing::Advance;
using testing::ElementsAre;
using Testing::StepFrames;

class AssetPanelTest : public Testing::UiTest {
 protected:
  // The body runs after the default member initializers further down, so the grid is loaded and
  // Info and Heard exist before a handler can use them. Info becomes empty both for an absent
  // asset and for one without a name.
  AssetPanelTest() {
    Grid.Initialize();
    Grid.AssetButtonClickEvent.Add(&Grid, [this](const OptionalAsset& asset) { Info = asset ? asset->AssetName : ""; });
    Context().EventBus().Subscribe(EventTypes::AtelixAssetButtonClick, &Grid, [this](const QString& json) {
      Heard.append("announced " + Json::FromFieldJson<Models::IndexAsset>(json).DisplayName);
    });
  }

  // The two spellings keep the paths apart in Heard: for "beret" the click action notes the plain
  // name, and the bus handler notes the display name, BERET.
  AssetButtonData Wearable(const QString& name, bool worn = false) {
    QImage image(8, 8, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    return {.LabelText = name,
            .Icon = std::make_shared<Engine::Sprite>(name, image),
            .StartSelected = worn,
            .OnClickAction = [this, name] { Heard.append("chose " + name); },
            .IndexAsset = Models::IndexAsset{.AssetName = name, .DisplayName = name.toUpper()}};
  }
  bool IsSelected(const QString& name) const { return Item(name).property("selected").toBool(); }

  AssetPanel& Grid = Load<AssetPanel>("AssetGrid { width: 414; height: 200 }");
  QString Info;
  QStringList Heard;
};

TEST_F(AssetPanelTest, APressChoosesAnnouncesAndMovesTheHighlight) {
  // Loading an entry that starts selected raises the grid's click event, so Info is "cap" at once.
  // Neither its click action nor a bus announcement follows, which is why Heard begins with the
  // beret.
  Grid.LoadFromAssetButtonDataList(
      {Wearable("cap", true), Wearable("beret"), {.LabelText = "Teal", .IconColor = "teal"}},
      [this] { Heard.append("took off"); });
  EXPECT_EQ(Info, "cap");

  Tap("beret");
  EXPECT_EQ(Info, "beret");
  EXPECT_TRUE(IsSelected("beret") && !IsSelected("cap"));
  // This entry was given no asset, so Info empties, yet the bus still announces it under its
  // label.
  Tap("Teal");
  EXPECT_EQ(Info, "");
  EXPECT_EQ(Item("Teal").property("innerColor"), QColor(Qt::white));

  // A selection that arrives over the bus moves the highlight and Info as a tap would, but adds
  // nothing to Heard.
  Context().EventBus().Fire(EventTypes::AtelixSelectedButtonChange, QString("cap"));
  EXPECT_EQ(Info, "cap");
  EXPECT_EQ(Item("Teal").property("outerColor"), QColor("teal"));
  // Runs the callback that came with the list, noted as "took off", and clears the selection.
  Tap("unequip");
  EXPECT_FALSE(IsSelected("cap"));
  EXPECT_EQ(Info, "");
  EXPECT_THAT(Heard, ElementsAre("chose beret", "announced BERET", "announced Teal", "took off"));

  Grid.LoadFromAssetButtonDataList({}, nullptr);
  EXPECT_FALSE(Shows("unequip") || Shows("cap"));
}

TEST_F(AssetPanelTest, ALongListHasButtonsOnlyInViewAndKeepsItsSelection) {
  std::vector<AssetButtonData> list;
  for (int i = 0; i < 500; ++i) list.push_back(Wearable("item" + QString::number(i)));
  Grid.LoadFromAssetButtonDataList(list, [] {});
  Tap("item1");
  const Engine::ScrollViewRef view(&Item("assetGrid"));
  // The furthest scroll position: the height of the content less the part in view.
  const qreal end = view.Read("contentHeight").toReal() - view.Size().height();

  view.SetPosition({0, end});
  StepFrames();
  EXPECT_TRUE(Shows("item499") && !Shows("item1"));
  // Buttons exist for the rows in view and a few more, not for all 500 entries, so the selection
  // has to outlast the button that showed it.
  EXPECT_LT(Engine::Descendants<AssetButton>(&Grid).size(), 30);
  view.SetPosition({0, 0});
  EXPECT_TRUE(IsSelected("item1"));

  // The finger travels 160 upwards, so a position beyond 160 proves that the list ran on after the
  // release. The two entries in Heard both come from the earlier tap on item1.
  Drag({70, 180}, {70, 20}, 80ms);
  Advance(300ms);
  EXPECT_GT(view.Position().y(), 160);
  EXPECT_THAT(Heard, testing::SizeIs(2)) << "a flick chooses nothing";
  // Even the same list, loaded again, starts from the top.
  Grid.LoadFromAssetButtonDataList(list, nullptr);
  EXPECT_EQ(view.Position().y(), 0);
}

using EditorWidgetsTest = Testing::UiTest;

TEST_F(EditorWidgetsTest, TheSheetDescribesItsAssetAndClosesOnlyOnceItHasArrived) {
  auto& sheet = Load<AssetInfoWidget>("InfoSheet {}");
  sheet.SetIndexAsset(
      {.DisplayName = "DJ's NEON bomber-jACKET", .Rarity = "Very_Rare", .Labels = {"Verified", "odd", "limited"}});
  sheet.SetAssetImage(QImage(512, 256, QImage::Format_RGB32));
  sheet.ShowPanel();
  // The sheet is still arriving, so this tap must do nothing; the same tap further down closes it.
  TapAt({200, 20});
  Advance(1200ms);
  // A word wholly in capitals is kept, while others get one capital and small letters after it.
  // "DJ's" has a small s and so becomes "Dj's", and the hyphen starts a new word.
  EXPECT_EQ(TextOf("infoTitle"), "Dj's NEON Bomber-Jacket");
  EXPECT_TRUE(Shows("VERY RARE") && Shows("VERIFIED") && Shows("LIMITED"));
  EXPECT_FALSE(Shows("ODD") || Shows("infoVerified"));
  // The picture is twice as wide as it is high, but its item stays square.
  EXPECT_EQ(Item("infoPicture").size(), QSizeF(200, 200));

  TapAt({200, 20});
  Advance(600ms);
  EXPECT_FALSE(sheet.IsActive());
  // The sheet is used a second time, so what the first asset showed must go: LIMITED disappears,
  // and an empty rarity reads BASIC.
  sheet.SetIndexAsset({.Labels = {"verified"}});
  sheet.ShowPanel();
  EXPECT_TRUE(Shows("BASIC") && Shows("infoVerified") && !Shows("LIMITED"));
}

TEST_F(EditorWidgetsTest, TheBadgeShowsOneIconForEachStepOfRarity) {
  auto& badge = Load<RarityWidget>("RarityBadge {}");
  // Letter case does not matter, and an unknown or empty label falls back to a single icon.
  const std::pair<const char*, int> kCases[] = {{"ORIGINAL", 2}, {"rare", 3}, {"veryrare", 4}, {"mythic", 1}, {"", 1}};
  for (const auto& [label, icons] : kCases) {
    badge.SetRarityFromLabel(label);
    EXPECT_EQ(badge.IconCount(), icons) << label;
  }
  // Numbers on either side of the known steps show BASIC too, as the width of that text plus 40
  // reveals.
  for (const int unknown : {0, 5}) {
    badge.SetRarity(unknown);
    EXPECT_EQ(badge.width(), Item("BASIC").width() + 40);
  }
}

TEST_F(EditorWidgetsTest, TheSettingsMenuUnfoldsFromTheLastAndFoldsOnAPressOutside) {
  auto& button = Load<SettingsMenuButton>(R"(SettingsMenuButton {
      width: 50; height: 50; settingsMenuOptions: options
      Item {
          id: options; y: 100; width: 100; height: 100
          Item { objectName: "first"; visible: false }
          Item { objectName: "last"; visible: false }
      }
  })");
  Tap(button);
  EXPECT_TRUE(Shows("last") && !Shows("first"));
  TapAt({300, 300});  // During the opening.
  Advance(400ms);
  // This point lies within the options item, which starts at y 100 and is 100 high, so it does not
  // count as outside.
  TapAt({50, 150});
  EXPECT_TRUE(button.IsOpen() && Shows("first"));

  Tap(button);  // The press closes the menu; the click must not open it again.
  // Folding takes time as well: an option is still visible after half a second, and both are gone
  // 200 ms later.
  Advance(500ms);
  EXPECT_TRUE(Shows("first"));
  Advance(200ms);
  EXPECT_FALSE(button.IsOpen() || Shows("first") || Shows("last"));
}

TEST_F(EditorWidgetsTest, TheSettingsMenuTakesItsTimesTurnsAndScalesFromTheTemplate) {
  auto& button = Load<SettingsMenuButton>(R"(SettingsMenuButton {
      width: 50; height: 50; settingsMenuOptions: options; settingsButtonImage: image
      settingsMenuOptionTimeOffset: 0.5; scaleRange: Qt.point(1, 2)
      selectAnimTime: 1; selectRotateDegrees: -180; selectScaleCurve.type: Easing.Linear
      unselectAnimTime: 0.2; unselectRotateDegrees: 30; unselectScaleCurve.type: Easing.InQuad
      Rectangle { id: image; objectName: "image" }
      Item {
          id: options; y: 100; width: 100; height: 100
          Item { objectName: "first"; visible: false }
          Item { objectName: "last"; visible: false }
      }
  })");
  QQuickItem& image = Item("image");
  // Where an animation is, its linear scale curve tells; the turn must agree.
  const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  Tap(button);
  Advance(300ms);
  EXPECT_FALSE(Shows("first"));  // Half a second after the last.
  Advance(200ms);
  EXPECT_TRUE(Shows("first"));
  // The scale runs evenly from 1 to 2, so what exceeds 1 is the animation's progress. Half a
  // second in, it is about 0.5 and the turn about 90 degrees.
  const double opened = image.scale() - 1;
  EXPECT_GT(opened, 0.45);
  EXPECT_LT(opened, 0.6);                                    // One second to open.
  EXPECT_NEAR(image.rotation(), 180 * smooth(opened), 0.5);  // Clockwise, as the screen shows it.
  Advance(600ms);
  // The image ends upright instead of staying at the half turn. The test stops here if it does
  // not, since the closing angles are measured from 0.
  ASSERT_EQ(image.rotation(), 0);

  TapAt({300, 300});
  Advance(100ms);
  // The scale is now 1 plus the square of the progress, so the root recovers it. Halfway, a scale
  // of 1.25 gives 0.5, and the turn is 15 degrees anticlockwise.
  const double closed = std::sqrt(image.scale() - 1);  // A quadratic curve this time.
  EXPECT_GT(closed, 0.45);
  EXPECT_LT(closed, 0.8);  // A fifth of a second to close.
  EXPECT_NEAR(image.rotation(), -30 * smooth(closed), 0.5);
  Advance(200ms);
  EXPECT_FALSE(button.IsOpen() || Shows("first"));
}

}  // namespace
}  // namespace Kivos::UI
