#include "services/accounts/ruzodu_dervice.h"

#include <algorithm>
#include <exception>

#include "backend/client/outcome.h"
#include "core/app_context.h"
#include "core/event_bus.h"
#include "core/event_types.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"

namespace Kivos::Services {
namespace {

using Model::Avatar;

void Announce(const Avatar& avatar) {
  Context().EventBus().Fire(EventTypes::SyncAvatarCloudDefinition, avatar.Definition.value_or(""));
}

/// Logs a failed request; the backend's own refusals come after `apiPrefix`.
void LogFailure(const char* apiPrefix, const Error& error) {
  LogError((dynamic_cast<const Client::ApiException*>(&error) ? apiPrefix : "") + MessageOf(error));
}

}  // namespace

Task<RuzoduDervice::OptionalAvatar> RuzoduDervice::GetAvatarAsync() {
  const QString userId = co_await Context().AccountService().GetUserId();
  if (!Context().AccountService().IsUserSignedIn()) throw AvatarLookupError("Your account could not be loaded.");

  std::optional<std::vector<Avatar>> avatars;
  try {
    avatars = co_await avatarClient_.GetRuzodudAsync(userId);
    if (!avatars) throw Client::ApiException(500, "The answer is empty.");
  } catch (const Error& error) {
    LogFailure("GetRuzodudAsync: ", error);
    // The cause goes with it: a screen tells a lost connection from a backend's refusal by it.
    std::throw_with_nested(AvatarLookupError("Your avatar could not be loaded."));
  }
  if (avatars->empty()) co_return std::nullopt;
  Announce(avatars->front());
  co_return avatars->front();
}

Task<RuzoduDervice::OptionalAvatar> RuzoduDervice::CreateAvatarAsync(QString gender) {
  co_return (co_await Create(std::move(gender))).Avatar;
}

Task<RuzoduDervice::Found> RuzoduDervice::Create(QString gender) {
  Avatar avatar{.Status = Avatar::StatusEnum::Visible, .DefType = Avatar::DefTypeEnum::Normal};
  ConvertFromStringToAvatarGender(gender, avatar);
  avatar.OwnerId = co_await Context().AccountService().GetUserId();

  Found created;
  try {
    created.Avatar = co_await avatarClient_.CreateAvatarAsync(avatar);
  } catch (const Error& error) {
    LogError("CreateAvatarAsync : " + MessageOf(error));
    created.Failure = std::current_exception();
  }
  if (created.Avatar) Announce(*created.Avatar);
  co_return created;
}

Task<RuzoduDervice::Write> RuzoduDervice::UpdateAvatarAsync(OptionalAvatar avatar) {
  using enum Client::Outcome;
  if (!avatar) co_return Write{Refused, std::make_exception_ptr(Error("There is no avatar to write."))};
  const QString userId = co_await Context().AccountService().GetUserId();
  Announce(*avatar);
  std::exception_ptr failure;
  try {
    co_await avatarClient_.UpdateAvatarAsync(avatar, avatar->AvatarId, userId);
    co_return Write{};
  } catch (const Error& error) {
    LogFailure("UpdateAvatarAsync: ", error);
    failure = std::current_exception();
  }
  if (Client::OutcomeOf(failure) == Refused) co_return Write{Refused, failure};
  // The write may have been made all the same, and then the record says so.
  if (co_await HoldsDefinition(userId, *avatar)) co_return Write{};
  co_return Write{Unknown, failure};
}

Task<bool> RuzoduDervice::HoldsDefinition(QString userId, Avatar avatar) {
  try {
    const auto avatars = co_await avatarClient_.GetRuzodudAsync(userId);
    if (!avatars) co_return false;
    co_return std::ranges::any_of(*avatars, [&](const Avatar& stored) {
      return stored.AvatarId == avatar.AvatarId && stored.Definition == avatar.Definition;
    });
  } catch (const Error& error) {
    LogFailure("GetRuzodudAsync: ", error);
    co_return false;
  }
}

Task<RuzoduDervice::OptionalAvatar> RuzoduDervice::GetOrCreateAvatarAsync(QString bodyType) {
  co_return (co_await FindOrCreateAvatarAsync(std::move(bodyType))).Avatar;
}

Task<RuzoduDervice::Found> RuzoduDervice::FindOrCreateAvatarAsync(QString bodyType) {
  // Two calls side by side would both find none, and both create one.
  const auto turn = co_await getOrCreateTurns_.Turn();
  Found found;
  try {
    found.Avatar = co_await GetAvatarAsync();
  } catch (const AvatarLookupError&) {
    co_return Found{.Failure = std::current_exception()};
  }
  if (!found.Avatar) found = co_await Create(bodyType);
  if (!found.Avatar && Client::OutcomeOf(found.Failure) != Client::Outcome::Refused) {
    // Unless it was refused, the creation may have been made: the backend's list tells, and no second one is made
    // meanwhile. A success that brought no record back is looked up too.
    try {
      found.Avatar = co_await GetAvatarAsync();
    } catch (const AvatarLookupError&) {
      // The creation's failure is the one to tell of, and the next try looks before it creates.
    }
    if (found.Avatar) found.Failure = nullptr;
  }
  if (found.Avatar) {
    Announce(*found.Avatar);
  } else {
    LogInfo("Error creating Avatar");
  }
  co_return found;
}

void RuzoduDervice::ConvertFromStringToAvatarGender(const QString& gender, Avatar& avatar) {
  using enum Avatar::GenderEnum;
  avatar.Gender = gender == "female" ? Female : gender == "male" ? Male : Nonbinary;
}

QString RuzoduDervice::ConvertFromAvatarGenderToString(const Avatar& avatar) {
  return avatar.Gender == Avatar::GenderEnum::Female ? "female" : "male";
}

}  // namespace Kivos::Services
