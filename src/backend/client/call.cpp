#include "backend/client/api_accessor.h"
#include "backend/model/asset.h"
#include "backend/model/avatar.h"
#include "backend/model/closet.h"
#include "backend/model/log.h"
#include "backend/model/partner.h"
#include "backend/model/store.h"
#include "backend/model/user.h"
#include "backend/model/wallet.h"

namespace Kivos::Services::Client {
namespace {

TextMap WithoutContentHeaders(const Platform::HttpHeaders& headers) {
  static const QStringList kOtherContentHeaders{"Allow", "Expires", "Last-Modified"};
  TextMap kept;
  for (const auto& [name, value] : headers) {
    if (name.startsWith("Content-", Qt::CaseInsensitive) || kOtherContentHeaders.contains(name, Qt::CaseInsensitive))
      continue;
    kept[name] = value;
  }
  return kept;
}

}  // namespace

template <class T>
Call<T>::Call(const IApiAccessor& resource, const char* name)
    : configuration_(resource.Configuration()),
      exceptionFactory_(resource.ExceptionFactory()),
      name_(name),
      caller_(resource.ResourceName() + "->" + name) {}

template <class T>
ApiResponse<T> Call<T>::Response(const Operation& operation) const {
  return Interpret(configuration_->ApiClient().CallApi(operation.ToRequest(caller_, *configuration_)));
}

template <class T>
DataOf<T> Call<T>::Data(const Operation& operation) const {
  return static_cast<DataOf<T>>(Response(operation).Data);
}

template <class T>
Task<ApiResponse<T>> Call<T>::ResponseAsync(Call call, Operation operation) {
  Configuration& configuration = *call.configuration_;
  co_return call.Interpret(
      co_await configuration.ApiClient().CallApiAsync(operation.ToRequest(call.caller_, configuration)));
}

template <class T>
Task<DataOf<T>> Call<T>::DataAsync(Call call, Operation operation) {
  co_return static_cast<DataOf<T>>((co_await ResponseAsync(std::move(call), std::move(operation))).Data);
}

template <class T>
ApiResponse<T> Call<T>::Interpret(const Platform::HttpResponse& response) const {
  if (const std::exception_ptr error = exceptionFactory_ ? exceptionFactory_(name_, response) : nullptr) {
    std::rethrow_exception(error);
  }
  ApiResponse<T> result{.StatusCode = response.Status, .Headers = WithoutContentHeaders(response.Headers)};
  if constexpr (!std::same_as<T, NoResult>) result.Data = ApiClient::Deserialize<T>(response);
  return result;
}

template class Call<NoResult>;
template class Call<Model::Asset>;
template class Call<Model::Avatar>;
template class Call<Model::InlineResponse200>;
template class Call<Model::Log>;
template class Call<Model::MessageResponse>;
template class Call<Model::PartnerResponse>;
template class Call<Model::StoreResponse>;
template class Call<Model::User>;
template class Call<Model::WalletResponse>;
template class Call<std::vector<Model::Asset>>;
template class Call<std::vector<Model::Avatar>>;
template class Call<std::vector<Model::ClosetItem>>;
template class Call<std::vector<Model::User>>;

}  // namespace Kivos::Services::Client
