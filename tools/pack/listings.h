#pragma once

#include "pack/art/model.h"
#include "pack/output/pack_writer.h"

namespace Kivos::Pack {

/// Writes the content index, and divides the wearables between the sandbox's store and its default closet.
void AddListings(const PackWriter& pack, const std::vector<WearableInfo>& wearables);

}  // namespace Kivos::Pack
