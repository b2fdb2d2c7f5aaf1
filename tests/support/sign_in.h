#pragma once

#include "services/accounts/account_service.h"
#include "support/test_sandbox.h"

namespace Kivos::Testing {

/// Signs the account in through the context's account service, which it starts if need be, and has
/// the backend user id looked up. Only for tests that link the services.
inline Account SignIn(Account account) {
  auto& accounts = Context().Lazy<Services::AccountService>();
  EXPECT_EQ(Await(accounts.SignIn(account.Username, account.Password), Clock::Frozen), "");
  EXPECT_EQ(Await(accounts.GetUserId(), Clock::Frozen), account.UserId);
  return account;
}

}  // namespace Kivos::Testing
