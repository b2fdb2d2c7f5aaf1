/*
 * Keeps a list of the living covers, filled by the constructor and emptied by the destructor, and
 * searches it to tell whether a view is hidden.
 */
#include "engine/render/stage_cover.h"

#include <algorithm>
#include <vector>

namespace Kivos::Engine {
namespace {

/// Items live on the main thread, and so does this list.
std::vector<const StageCover*> covers;

}  // namespace

StageCover::StageCover(QQuickItem* parent) : QQuickItem(parent) {
  covers.push_back(this);
}

StageCover::~StageCover() {
  std::erase(covers, this);
}

bool StageCover::IsSeenWhole() const {
  if (!isVisible()) return false;
  // Opacity multiplies down the tree: an item at 1 below a parent at 0.5 is half transparent.
  for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) {
    if (item->opacity() < 1) return false;
  }
  return true;
}

bool StageCover::Hides(const QQuickItem& view) {
  const QRectF area = view.mapRectToScene(view.boundingRect());
  return std::ranges::any_of(covers, [&](const StageCover* cover) {
    // Scene coordinates compare only within one window. A single cover must contain the view; two
    // halves do not add up.
    return cover->window() == view.window() && cover->IsSeenWhole() &&
           cover->mapRectToScene(cover->boundingRect()).contains(area);
  });
}

}  // namespace Kivos::Engine
