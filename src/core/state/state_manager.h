#pragma once

#include <QString>
#include <optional>

#include "core/state/state.h"
#include "core/state/state_dictionary.h"
#include "platform/credential_store.h"
#include "platform/error.h"

namespace Kivos::Core {

/// Named states: some for this run, some permanent in "AppState.bin". An id is never of both kinds; a call that would
/// make it so is logged and refused. A change of a permanent state is saved at once and throws `Error` if it cannot
/// be. Main thread only.
class KivosAppStateManager {
 public:
  /// Loads the permanent states on first use. It outlives scenes and contexts.
  static KivosAppStateManager& Instance();
  /// Forgets everything in memory, as the end of the process would.
  static void DestroyInstance();

  KivosAppStateManager();

  void SetState(const QString& stateId, State value);
  void SetPermanentState(const QString& stateId, State value);

  /// The stored value itself, or null. Throws `Error` if it is not a `T`.
  template <class T>
  T* GetState(const QString& stateId) {
    State* state = Find(stateId);
    if (!state || std::holds_alternative<std::monostate>(*state)) return nullptr;
    if (T* value = std::get_if<T>(state)) return value;
    throw Error("The state " + stateId + " holds another type");
  }

  bool HasState(const QString& stateId);
  bool IsPermanent(const QString& stateId);

  void RemoveState(const QString& stateId);
  void RemovePermanentState(const QString& stateId);

  void MarkStateAsPermanent(const QString& stateId);
  void MarkStateAsNormal(const QString& stateId);

  void SavePermanentState();
  /// A file that cannot be read is moved aside and logged, and leaves no permanent states.
  void LoadPermanentState();
  void SaveStatesToBinaryFile(const StateDictionary& states) const;
  static StateDictionary LoadStatesFromBinaryFile(const QString& filepath);
  QString AppStateStoragePath() const;

 private:
  State* Find(const QString& stateId);
  State* FindPermanent(const QString& stateId);
  /// Throws `Error` for a value that cannot be permanent.
  static void CheckPermanent(const QString& stateId, const State& value);
  /// Throws only once the value is in the map, if it cannot be saved.
  void StorePermanent(const QString& stateId, State value);
  void MoveTokenOutOfFile();

  States applicationStates_;
  StateDictionary permanentStates_;
  Platform::CredentialStore credentials_;
  State token_;
};

}  // namespace Kivos::Core
