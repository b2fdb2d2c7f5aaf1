/*
 * Serves named states from two places, a map for this run and a dictionary that is saved to a
 * file, and moves ids from one to the other. Lookups go through Find, which tries the map first
 * and then FindPermanent. New permanent values go through StorePermanent, which checks them before
 * it stores anything. The user token takes a path of its own: it belongs in the credential store,
 * and the dictionary is only asked for it when the store has none.
 */
#include "core/state/state_manager.h"

#include <QFile>
#include <memory>

#include "core/state/state_file.h"
#include "platform/files.h"
#include "platform/log.h"

namespace Kivos::Core {
namespace {

std::unique_ptr<KivosAppStateManager> instance;

}  // namespace

KivosAppStateManager& KivosAppStateManager::Instance() {
  if (!instance) instance = std::make_unique<KivosAppStateManager>();
  return *instance;
}

// References from Instance dangle after this. The next call of Instance builds a new manager,
// which loads the file again.
void KivosAppStateManager::DestroyInstance() {
  instance.reset();
}

KivosAppStateManager::KivosAppStateManager() {
  LoadPermanentState();
}

void KivosAppStateManager::SetState(const QString& stateId, State value) {
  if (IsPermanent(stateId)) {
    return LogError("You already have permanent state with key " + stateId + " use MarkStateAsNormal");
  }
  applicationStates_[stateId] = std::move(value);
}

void KivosAppStateManager::SetPermanentState(const QString& stateId, State value) {
  // Only an id of the per-run map is refused; a permanent state of the same id is replaced.
  if (applicationStates_.contains(stateId)) {
    return LogError("You already have non permanent state with key " + stateId + ", use MarkStateAsPermanent");
  }
  StorePermanent(stateId, std::move(value));
}

bool KivosAppStateManager::HasState(const QString& stateId) {
  return Find(stateId) != nullptr;
}

bool KivosAppStateManager::IsPermanent(const QString& stateId) {
  return FindPermanent(stateId) != nullptr;
}

void KivosAppStateManager::RemoveState(const QString& stateId) {
  applicationStates_.erase(stateId);
}

// The token can be in the credential store, in the file or in both, so both are cleared. The file
// is written again only if it held the id.
void KivosAppStateManager::RemovePermanentState(const QString& stateId) {
  if (stateId == StateNames::UserToken) credentials_.Remove(stateId);
  if (permanentStates_.Remove(stateId)) SavePermanentState();
}

void KivosAppStateManager::MarkStateAsPermanent(const QString& stateId) {
  const auto state = applicationStates_.find(stateId);
  if (state == applicationStates_.end()) {
    return LogError("You're trying to mark not existing state " + stateId + " as permanent");
  }
  // StorePermanent checks again, but by then the state has left the per-run map, and a refused
  // value would be lost. Checked here, it stays where it was.
  CheckPermanent(stateId, state->second);
  // Out of the per-run map first, so that a failed save leaves the id permanent only, as a successful one would.
  State value = std::move(state->second);
  applicationStates_.erase(state);
  StorePermanent(stateId, std::move(value));
}

void KivosAppStateManager::MarkStateAsNormal(const QString& stateId) {
  const State* state = FindPermanent(stateId);
  if (!state) return LogError("You're trying to mark not existing state " + stateId + " as normal");
  // Copied before the removal, which can destroy what `state` points to.
  applicationStates_[stateId] = *state;
  RemovePermanentState(stateId);
}

void KivosAppStateManager::SavePermanentState() {
  SaveStatesToBinaryFile(permanentStates_);
}

void KivosAppStateManager::LoadPermanentState() {
  // Cleared first, so that a missing or unreadable file leaves no states from an earlier load.
  permanentStates_ = {};
  const QString path = AppStateStoragePath();
  if (!QFile::exists(path)) return;
  try {
    permanentStates_ = LoadStatesFromBinaryFile(path);
  } catch (const Error& error) {
    // Each unreadable file is kept, in case somebody wants to find out what became of it.
    QString aside = path + ".unreadable";
    // The first file set aside ends in ".unreadable", the second in ".unreadable-2", the third in
    // ".unreadable-3". A free name is needed because QFile::rename does not overwrite.
    for (int n = 2; QFile::exists(aside); ++n) aside = path + ".unreadable-" + QString::number(n);
    const bool moved = QFile::rename(path, aside);
    LogError("The stored states are unreadable" + (moved ? " and were moved to " + aside : "") + ": " +
             error.Message());
  }
  // The move can throw when its save fails, and the constructor runs this method.
  LoggingErrors([this] { MoveTokenOutOfFile(); });
}

void KivosAppStateManager::SaveStatesToBinaryFile(const StateDictionary& states) const {
  // The states are encoded before WriteFile is called, so a value that cannot be encoded leaves
  // the file untouched.
  Platform::WriteFile(AppStateStoragePath(), EncodeStates(states), Platform::FileAccess::OwnerOnly);
}

StateDictionary KivosAppStateManager::LoadStatesFromBinaryFile(const QString& filepath) {
  return DecodeStates(Platform::ReadFile(filepath));
}

QString KivosAppStateManager::AppStateStoragePath() const {
  return Platform::PersistentDataPath() + "//AppState.bin";
}

State* KivosAppStateManager::Find(const QString& stateId) {
  const auto state = applicationStates_.find(stateId);
  return state != applicationStates_.end() ? &state->second : FindPermanent(stateId);
}

State* KivosAppStateManager::FindPermanent(const QString& stateId) {
  if (stateId == StateNames::UserToken) {
    // Each call reads the store again and puts the result into token_, to have something to point
    // to. A change made through that pointer reaches neither the store nor the file, and the next
    // call overwrites it.
    if (const auto token = credentials_.Read(stateId)) return &(token_ = *token);
  }
  return permanentStates_.Find(stateId);
}

void KivosAppStateManager::CheckPermanent(const QString& stateId, const State& value) {
  if (stateId == StateNames::UserToken && !std::holds_alternative<QString>(value)) {
    throw Error("The user token must be text");
  }
  // EncodeStates would refuse a password too, but only once it was in the dictionary, and then
  // every later save would fail for as long as it stayed there.
  if (std::holds_alternative<TemporaryPasswordState>(value)) throw Error("A password cannot be a permanent state");
}

void KivosAppStateManager::StorePermanent(const QString& stateId, State value) {
  CheckPermanent(stateId, value);
  // Null for every id but the token's. For the token it is set, because CheckPermanent has let
  // only text through.
  if (const auto* token = stateId == StateNames::UserToken ? std::get_if<QString>(&value) : nullptr) {
    // A token that an older file still holds is dropped once it is out of date or safe elsewhere.
    const State* filed = permanentStates_.Find(stateId);
    const bool kept = credentials_.Write(stateId, *token);
    // With "a" in the file, a new token "b" removes it in either case. A new token "a" removes it
    // only if Write returned true; otherwise the file keeps its copy.
    if (filed && (kept || *filed != value)) {
      permanentStates_.Remove(stateId);
      SavePermanentState();
    }
    return;
  }
  permanentStates_.Set(stateId, std::move(value));
  SavePermanentState();
}

void KivosAppStateManager::MoveTokenOutOfFile() {
  const State* filed = permanentStates_.Find(StateNames::UserToken);
  if (!filed) return;
  const auto* token = std::get_if<QString>(filed);
  // A token already in the store wins over the one in the file. If the store has none and Write
  // returns false, the file keeps its token until the next load tries again. A filed value that is
  // not text is simply dropped.
  if (token && !credentials_.Read(StateNames::UserToken) && !credentials_.Write(StateNames::UserToken, *token)) return;
  permanentStates_.Remove(StateNames::UserToken);
  SavePermanentState();
}

}  // namespace Kivos::Core
