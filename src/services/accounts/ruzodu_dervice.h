#pragma once

#include "backend/api/avatar_api.h"
#include "backend/client/outcome.h"
#include "platform/task_queue.h"

namespace Kivos::Services {

/// The backend could not say whether the user has an avatar. The cause has been logged, and is nested in it when the
/// request failed.
class AvatarLookupError : public Error {
 public:
  using Error::Error;
};

/// The avatar storage: it keeps the signed-in user's avatar record on the backend. Each definition
/// that it learns or sends is announced as `SyncAvatarCloudDefinition`. Main thread only.
///
/// A refused or lost request is logged. The tasks also fail when `AccountService::GetUserId` does.
class RuzoduDervice : public QObject {
 public:
  using OptionalAvatar = std::optional<Model::Avatar>;

  /// What became of a write of the avatar record.
  struct Write {
    Client::Outcome Outcome = Client::Outcome::Done;
    /// What the write met, for a screen to word, when it is not known to be made; else null.
    std::exception_ptr Failure;
  };

  /// The user's first avatar. Empty only when the backend said that there is none; a lookup that
  /// failed ends in `AvatarLookupError`, so that nobody takes it for a reason to create a second one.
  Task<OptionalAvatar> GetAvatarAsync();
  /// Creates an avatar without a definition for the body type. Empty on failure.
  Task<OptionalAvatar> CreateAvatarAsync(QString gender);
  /// Writes the record back. Done when the backend took it: when its answer is lost, the record is read back to tell,
  /// and the outcome stays unknown unless it shows the definition. Without an avatar nothing is sent, which is refused.
  Task<Write> UpdateAvatarAsync(OptionalAvatar avatar);
  /// What a lookup or creation found.
  struct Found {
    OptionalAvatar Avatar;  ///< Empty when the lookup or the creation failed.
    /// Why it is empty, for a screen to word, where an error said so; else null.
    std::exception_ptr Failure;
  };

  /// Empty when the lookup or the creation failed. A creation whose outcome is unknown is looked up before anything
  /// else is done, and one that was made is taken.
  Task<OptionalAvatar> GetOrCreateAvatarAsync(QString bodyType);
  /// The same, with the failure that left it empty.
  Task<Found> FindOrCreateAvatarAsync(QString bodyType);

  /// Any text but exactly "female" and "male" is `Nonbinary`.
  static void ConvertFromStringToAvatarGender(const QString& gender, Model::Avatar& avatar);
  /// "female", or "male" for every other gender.
  static QString ConvertFromAvatarGenderToString(const Model::Avatar& avatar);

 private:
  /// Whether the backend holds the avatar under its id with its definition. False when it cannot be asked.
  Task<bool> HoldsDefinition(QString userId, Model::Avatar avatar);
  Task<Found> Create(QString gender);

  Api::AvatarApi avatarClient_;
  TaskQueue getOrCreateTurns_;
};

}  // namespace Kivos::Services
