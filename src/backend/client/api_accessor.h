#pragma once

#include "backend/client/operation.h"

/// Declares the operation `Name` in its four forms, which all follow from `Describe<Name>`, the one
/// function that the resource's source file defines for it:
///
/// - `Name` blocks and gives the result, which is empty when the response has no body;
/// - `NameWithHttpInfo` blocks and gives status and headers too;
/// - `NameAsync` and `NameAsyncWithHttpInfo` do the same as tasks, and never throw at the call.
///
/// They fail with `ApiException`, or with `Platform::HttpError` when no answer arrives.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a type and two parenthesised lists.
#define KIVOS_API_OPERATION(Result, Name, Parameters, Arguments)                          \
  static Client::Operation Describe##Name Parameters;                                     \
  Client::DataOf<Result> Name Parameters const {                                          \
    return Client::Call<Result>(*this, #Name).Data(Describe##Name Arguments);             \
  }                                                                                       \
  Client::ApiResponse<Result> Name##WithHttpInfo Parameters const {                       \
    return Client::Call<Result>(*this, #Name).Response(Describe##Name Arguments);         \
  }                                                                                       \
  Task<Client::DataOf<Result>> Name##Async Parameters const {                             \
    return Client::Call<Result>::DataAsync({*this, #Name}, Describe##Name Arguments);     \
  }                                                                                       \
  Task<Client::ApiResponse<Result>> Name##AsyncWithHttpInfo Parameters const {            \
    return Client::Call<Result>::ResponseAsync({*this, #Name}, Describe##Name Arguments); \
  }
// NOLINTEND(bugprone-macro-parentheses)

namespace Kivos::Services::Client {

/// The result type of an operation that has none. The body of its response is never read.
struct NoResult {};

template <class T>
using DataOf = std::conditional_t<std::same_as<T, NoResult>, void, std::optional<T>>;

/// A result together with the status and the headers that it came with.
template <class T>
struct ApiResponse {
  int StatusCode = 0;
  /// Without those that describe the content, such as its type and length. The values of a repeated
  /// header are joined by ", ", as they come from `Platform::HttpClient`.
  TextMap Headers;
  std::optional<T> Data;
};

/// What the operations of a resource need from the object that offers them.
class IApiAccessor {
 public:
  virtual ~IApiAccessor() = default;

  virtual std::shared_ptr<Client::Configuration> Configuration() const = 0;
  virtual void SetConfiguration(std::shared_ptr<Client::Configuration> configuration) = 0;
  virtual QString GetBasePath() const = 0;
  /// With an empty factory no status is an error.
  virtual Client::ExceptionFactory ExceptionFactory() const = 0;
  virtual void SetExceptionFactory(Client::ExceptionFactory factory) = 0;
  /// The class's name, as error messages give it.
  virtual QString ResourceName() const = 0;
};

/// Runs one operation. It copies what it needs, so a call may outlive the object that started it.
/// "call.cpp" instantiates it for each result type.
template <class T>
class Call {
 public:
  Call(const IApiAccessor& resource, const char* name);

  ApiResponse<T> Response(const Operation& operation) const;
  DataOf<T> Data(const Operation& operation) const;
  static Task<ApiResponse<T>> ResponseAsync(Call call, Operation operation);
  static Task<DataOf<T>> DataAsync(Call call, Operation operation);

 private:
  ApiResponse<T> Interpret(const Platform::HttpResponse& response) const;

  std::shared_ptr<Configuration> configuration_;
  ExceptionFactory exceptionFactory_;
  QString name_;
  QString caller_;
};

/// Makes a resource class of an interface that lists operations, by giving it a configuration.
template <class Interface>
class ApiResource : public Interface {
 public:
  /// Null stands for `Configuration::Default()`.
  ApiResource(std::shared_ptr<Client::Configuration> configuration = nullptr)  // NOLINT(google-explicit-constructor)
      : configuration_(configuration ? std::move(configuration) : Client::Configuration::Default()) {}
  /// Gets a configuration of its own.
  explicit ApiResource(const QString& basePath) : ApiResource(std::make_shared<Client::Configuration>()) {
    configuration_->SetBasePath(basePath);
  }

  std::shared_ptr<Client::Configuration> Configuration() const override { return configuration_; }
  void SetConfiguration(std::shared_ptr<Client::Configuration> value) override { configuration_ = std::move(value); }
  QString GetBasePath() const override { return configuration_->ApiClient().HttpClient().BaseAddress().toString(); }
  Client::ExceptionFactory ExceptionFactory() const override { return exceptionFactory_; }
  void SetExceptionFactory(Client::ExceptionFactory factory) override { exceptionFactory_ = std::move(factory); }

  [[deprecated("SetBasePath is deprecated, please give the configuration a new base path instead.")]]
  void SetBasePath(const QString& /*basePath*/) {}
  [[deprecated("DefaultHeader is deprecated, please use Configuration.DefaultHeader instead.")]]
  TextMap DefaultHeader() const {
    return configuration_->DefaultHeader();
  }
  [[deprecated("AddDefaultHeader is deprecated, please use Configuration.AddDefaultHeader instead.")]]
  void AddDefaultHeader(const QString& key, const QString& value) {
    configuration_->AddDefaultHeader(key, value);
  }

 private:
  std::shared_ptr<Client::Configuration> configuration_;
  Client::ExceptionFactory exceptionFactory_ = Client::Configuration::DefaultExceptionFactory;
};

}  // namespace Kivos::Services::Client
