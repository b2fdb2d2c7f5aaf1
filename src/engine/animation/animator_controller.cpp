/*
 * Turns animator controllers into JSON and back. In JSON a transition names its target state,
 * while in memory it holds an index, so FromJson gathers all state names before it reads any
 * transition. Unknown states, triggers and clips, and times out of range, are refused while
 * reading, so that playback need not check them.
 */
#include "engine/animation/animator_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "platform/error.h"

namespace Kivos::Engine {
namespace {

// The fault completes a sentence: "has no states" becomes "The animator has no states."
[[noreturn]] void Refuse(const QString& fault) {
  throw Error("The animator " + fault + ".");
}

AnimatorTransition ReadTransition(const QJsonObject& json, const QStringList& states, const QStringList& triggers) {
  AnimatorTransition transition;
  // An unknown name gives -1, which is refused below. Of several states with one name, the first
  // is meant.
  transition.To = static_cast<int>(states.indexOf(json["to"].toString()));
  transition.Trigger = json["trigger"].toString();
  // A value that is not a number becomes -1 and fails the range check, while an absent key leaves
  // the exit time unset.
  if (json.contains("exitTime")) transition.ExitTime = static_cast<float>(json["exitTime"].toDouble(-1));
  transition.Duration = static_cast<float>(json["duration"].toDouble(transition.Duration));

  if (transition.To < 0) Refuse(QString("has no state \"%1\"").arg(json["to"].toString()));
  if (!transition.Trigger.isEmpty() && !triggers.contains(transition.Trigger)) {
    Refuse(QString("has no trigger \"%1\"").arg(transition.Trigger));
  }
  const float exitTime = transition.ExitTime.value_or(0);
  if (exitTime < 0 || exitTime > 1 || transition.Duration < 0 || !std::isfinite(transition.Duration)) {
    Refuse("has a transition with a time out of range");
  }
  return transition;
}

}  // namespace

AnimatorController AnimatorController::FromJson(const QByteArray& json,
                                                std::span<const std::shared_ptr<const AnimationClip>> clips) {
  // Malformed JSON yields an empty object here, so it is reported as having no states.
  const QJsonObject root = QJsonDocument::fromJson(json).object();
  const QJsonArray states = root["states"].toArray();
  if (states.isEmpty()) Refuse("has no states");

  AnimatorController controller{root["name"].toString(), root["triggers"].toVariant().toStringList(), {}};
  QStringList names;
  // A transition may lead to a later state: with Idle and Run listed in that order, Idle's
  // transition to Run gets index 1.
  for (const QJsonValue state : states) names.append(state["name"].toString());

  for (const QJsonValue state : states) {
    const QString clipName = state["clip"].toString();
    const auto clip = std::ranges::find(clips, clipName, &AnimationClip::Name);
    if (clip == clips.end()) Refuse(QString("has no clip \"%1\"").arg(clipName));

    // The reference stays valid because States grows only once per round of this loop.
    AnimatorState& read = controller.States.emplace_back();
    read.Name = state["name"].toString();
    read.Clip = *clip;
    read.Behaviours = state["behaviours"].toVariant().toStringList();
    const QJsonArray transitions = state["transitions"].toArray();
    for (const QJsonValue transition : transitions) {
      read.Transitions.push_back(ReadTransition(transition.toObject(), names, controller.Triggers));
    }
  }
  return controller;
}

// Each state needs a clip, and each To must be an index into States.
QByteArray AnimatorController::ToJson() const {
  QJsonArray states;
  for (const AnimatorState& state : States) {
    QJsonArray transitions;
    for (const AnimatorTransition& transition : state.Transitions) {
      QJsonObject json{{"to", States.at(transition.To).Name}, {"duration", transition.Duration}};
      // A missing key reads back as no condition, so unset triggers and exit times are left out.
      if (!transition.Trigger.isEmpty()) json["trigger"] = transition.Trigger;
      if (transition.ExitTime) json["exitTime"] = *transition.ExitTime;
      transitions.append(json);
    }
    states.append(QJsonObject{{"name", state.Name},
                              {"clip", state.Clip->Name},
                              {"behaviours", QJsonArray::fromStringList(state.Behaviours)},
                              {"transitions", transitions}});
  }
  const QJsonObject root{{"name", Name}, {"triggers", QJsonArray::fromStringList(Triggers)}, {"states", states}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace Kivos::Engine
