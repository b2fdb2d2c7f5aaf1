#pragma once

#include "platform/http/outcome.h"

namespace Kivos::Services::Client {

/// What is known of a request that changes something at the backend: the one rule that the identity provider's client
/// follows too.
using Platform::Outcome;
using Platform::OutcomeOf;

}  // namespace Kivos::Services::Client
