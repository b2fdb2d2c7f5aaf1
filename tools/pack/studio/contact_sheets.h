#pragma once

#include <QString>
#include <QStringList>

namespace Kivos::Pack {

/// Writes pictures of the pack's art into a folder, for people to judge it by: "pack-bodies.png", "pack-faces.png",
/// "pack-outfits.png", "pack-thumbnails.png", "pack-video.png", and one "pack-worn-…" for each subcategory and one
/// "pack-clip-…" for each clip. With words in `only`, just the sheets whose name holds one of them. Throws `Error`.
void WriteContactSheets(const QString& directory, const QStringList& only);

}  // namespace Kivos::Pack
