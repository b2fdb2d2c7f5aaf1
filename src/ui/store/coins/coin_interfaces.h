#pragma once

#include <QtGlobal>
#include <algorithm>

namespace Kivos::UI {

/// A balance as the bus carries it, without its fraction.
inline qint64 WholeCoins(double balance) {
  return static_cast<qint64>(std::clamp(balance, -1e18, 1e18));
}

/// A display of a number of coins.
class ICoinAmount {
 public:
  virtual ~ICoinAmount() = default;

  /// The number shown now, which may be on its way to another.
  virtual qint64 Amount() const = 0;
  virtual void SetAmount(qint64 amount) = 0;
};

/// A display of a price, which can read "FREE" instead.
class ICoinAmountWithFreeOption : public ICoinAmount {
 public:
  virtual bool IsFree() const = 0;
  virtual void SetIsFree(bool isFree) = 0;
};

/// A display that can count up.
class IIncreasable {
 public:
  virtual ~IIncreasable() = default;

  virtual void Increase(qint64 amountToIncrease) = 0;
};

}  // namespace Kivos::UI
