#pragma once

#include <QString>

#include "platform/json/fields.h"

/// The small records that the start-up reads, in the field-name JSON form.
namespace Kivos::Core {

enum class AppMode {
  Game = 0,
  Server = 1,
  Artist = 2,
  Default = 3,  ///< Runs the phone app, but is not reported as it.
};

/// Where the render server joins a frame's colour and coverage: `CPU` writes joined frames, `GPU` the two apart.
enum class RendererMode { CPU = 0, GPU = 1 };

/// The file "serverSettings.json".
struct ServerSettings {
  RendererMode Mode = RendererMode::GPU;
  /// Empty means the data folder.
  QString OutputDirectory;
  int ServerPort = 7000;
  int FrameRateMultiplier = 1;
  int ServerTcpPort = 7001;
  /// A delivery method or the catalogue's URL. Empty means "CloudFront".
  QString ContentDirectory;
  KIVOS_FIELDS(Mode, OutputDirectory, ServerPort, FrameRateMultiplier, ServerTcpPort, ContentDirectory)
};

/// A colour with components from 0 to 255.
struct Color32 {
  int r = 0, g = 0, b = 0, a = 0;
  KIVOS_FIELDS(r, g, b, a)
};

/// The text resource "ColorSchemeConfig". The screens take their colours from `Theme`, not from here.
struct ColorSchemeConfig {
  Color32 AppBackgroundColor;
  Color32 ButtonBackgroundColor;
  Color32 ButtonTextColor;
  Color32 DisabledButtonBackgroundColor;
  Color32 InputFieldCaretColor;
  Color32 UnderlineColor;
  Color32 ProgressForegroundColor;
  Color32 ProgressBackgroundColor;
  Color32 HeaderFontColor;
  Color32 NormalFontColor;
  Color32 DetailFontColor;
  Color32 WarningFontColor;
  Color32 GenderIconFemaleColor;
  Color32 GenderIconNonbinaryColor;
  Color32 GenderIconMaleColor;
  Color32 AvatarCreatorIconDefaultColor;
  Color32 AvatarCreatorHomeIconColor;
  Color32 AvatarCreatorSaveIconColor;
  Color32 AvatarCreatorUndoIconColor;
  Color32 AvatarCreatorButtonDefaultColor;
  Color32 AvatarCreatorButtonSelectedColor;
  Color32 AvatarCreatorSelectedAssetColor;
  KIVOS_FIELDS(AppBackgroundColor, ButtonBackgroundColor, ButtonTextColor, DisabledButtonBackgroundColor,
               InputFieldCaretColor, UnderlineColor, ProgressForegroundColor, ProgressBackgroundColor, HeaderFontColor,
               NormalFontColor, DetailFontColor, WarningFontColor, GenderIconFemaleColor, GenderIconNonbinaryColor,
               GenderIconMaleColor, AvatarCreatorIconDefaultColor, AvatarCreatorHomeIconColor,
               AvatarCreatorSaveIconColor, AvatarCreatorUndoIconColor, AvatarCreatorButtonDefaultColor,
               AvatarCreatorButtonSelectedColor, AvatarCreatorSelectedAssetColor)
};

/// The text resource "CustomUIConfig".
struct CustomUIConfig {
  bool ShowXButton = false;
  KIVOS_FIELDS(ShowXButton)
};

/// The text resource "BuildConfig".
struct BuildConfig {
  int BuildNumber = 0;
  QString ProductId;
  QString BundleId;
  /// The name of the app's icon.
  QString Icon;
  KIVOS_FIELDS(BuildNumber, ProductId, BundleId, Icon)
};

}  // namespace Kivos::Core
