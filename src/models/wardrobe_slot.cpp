/*
 * Turns wardrobe values into names and slot names back into slots by position: a value's number is
 * its index in a list of names, so each list has to keep the order of its enum.
 */
#include "models/wardrobe_slot.h"

#include <QStringList>
#include <algorithm>

namespace Kivos::Models {
namespace {

const QStringList& SlotNames() {
  static const QStringList kNames = {"none",   "hair",  "eyebrows", "eyelashes", "facialHair", "underwearTop",
                                     "hoodie", "shirt", "jacket",   "dress",     "legs",       "underwearBottom",
                                     "socks",  "shoes", "bag",      "wrist",     "earrings",   "glasses",
                                     "hat",    "mask"};
  return kNames;
}

}  // namespace

QString ToString(WardrobeSlot slot) {
  const int value = static_cast<int>(slot);
  // A number outside the list is given as digits: 10 gives "legs", but 20, one past "mask", gives
  // "20".
  return SlotNames().value(value, QString::number(value));
}

QString ToString(WardrobeSubcategory subcategory) {
  // Not the slots' list: the numbers part after 9, where 10 is "pants" here and "legs" there.
  static const QStringList kNames = {"none",         "hair",   "eyebrows", "eyelashes",       "facialHair",
                                     "underwearTop", "hoodie", "shirt",    "jacket",          "dress",
                                     "pants",        "shorts", "skirt",    "underwearBottom", "socks",
                                     "shoes",        "bag",    "bracelet", "earrings",        "glasses",
                                     "hat",          "mask",   "watch"};
  const int value = static_cast<int>(subcategory);
  return kNames.value(value, QString::number(value));
}

WardrobeSlot ParseWardrobeSlot(const QString& name) {
  // `indexOf` gives -1 for an unknown name, which is raised to 0, `none`. Case counts, so "Hat" is
  // `none` too.
  return static_cast<WardrobeSlot>(std::max<qsizetype>(SlotNames().indexOf(name), 0));
}

bool WardrobeSlotExtensions::IsTop(WardrobeSlot slot) {
  return slot == WardrobeSlot::hoodie || slot == WardrobeSlot::shirt || slot == WardrobeSlot::jacket;
}

bool WardrobeSlotExtensions::IsTop(const QString& slotName) {
  return IsTop(ParseWardrobeSlot(slotName));
}

}  // namespace Kivos::Models
