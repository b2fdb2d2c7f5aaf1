#pragma once

#include <QString>
#include <functional>

namespace Kivos::Pack {

/// Told of each finished piece of work, one call at a time.
using Progress = std::function<void(const QString& stage, int done, int total)>;

/// Generates the starter pack as the folder `directory`, in place of an earlier pack. The same bytes come out on
/// every run. Throws `Error`, leaving the folder as it was, on any failure or if it holds something that is no pack.
void BuildPack(const QString& directory, const Progress& progress);

/// Makes the folder `directory` in place of an earlier pack: `write` fills a folder beside it, which then takes its
/// place whole. Throws `Error`, leaving the folder as it was, on any failure or if it holds something that is no pack.
/// A run killed at any point leaves the earlier pack, the new one, or no folder, and the next run clears what it left
/// beside. Runs on one folder in other processes take turns, each waiting for the one before to end.
void MakePackFolder(const QString& directory, const std::function<void(const QString& folder)>& write);

}  // namespace Kivos::Pack
