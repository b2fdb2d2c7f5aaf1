#pragma once

#include "content/content_user.h"

namespace Kivos::Testing {

/// The user of the phone app, with a closet that a test fills.
struct TestUser : Content::IContentUser {
  bool IsClosetLoaded() const override { return !Closet.isEmpty(); }
  Task<> GetClosetFromServerAsync() override {
    ++Fetches;
    return {};
  }
  QStringList ClosetAssetGuids() const override { return Closet; }
  void OnAssetIndexLoaded() override { ++IndexLoads; }
  Models::AvatarDefinitionPtr PreselectedAvatarDefinition() const override { return Preselected; }

  QStringList Closet;
  Models::AvatarDefinitionPtr Preselected =
      std::make_shared<Models::KivosAvatarDefinition>(Models::KivosAvatarDefinition{"female"});
  int Fetches = 0;
  int IndexLoads = 0;
};

}  // namespace Kivos::Testing
