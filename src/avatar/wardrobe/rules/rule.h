#pragma once

#include <QObject>

#include "avatar/wardrobe/wardrobe_adjustment.h"
#include "platform/task.h"

namespace Kivos::Avatars {

class WardrobeConflictResolver;

/// What kind of work a rule does. It is for the reader: nothing branches on it.
enum class RuleType { WardrobeAdjustment, Validation, Layer, Deformation, Blendshape };

/// One step of a resolution. A rule lives as long as its resolver, and changes the results only through it.
///
/// `outfit` is the resolver's working outfit, so it changes as the rule acts.
class IRule : public QObject {
 public:
  IRule(WardrobeConflictResolver& resolver, QString name, RuleType type)
      : resolver_(resolver), name_(std::move(name)), type_(type) {}

  /// The rule's name in the enforcement record.
  const QString& Name() const { return name_; }
  RuleType Type() const { return type_; }

  virtual bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) = 0;
  /// Called straight after a `ShouldRun` that said yes, and may use what that found.
  virtual Task<> EnforceRule(const Outfit& outfit, const WardrobeAdjustment& adjustment) = 0;

 protected:
  WardrobeConflictResolver& Resolver() const { return resolver_; }

 private:
  WardrobeConflictResolver& resolver_;
  QString name_;
  RuleType type_;
};

/// A rule that never has to wait.
class ImmediateRule : public IRule {
 public:
  using IRule::IRule;

  Task<> EnforceRule(const Outfit& outfit, const WardrobeAdjustment& adjustment) final {
    Enforce(outfit, adjustment);
    return {};
  }

 private:
  virtual void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) = 0;
};

}  // namespace Kivos::Avatars
