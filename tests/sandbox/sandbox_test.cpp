/*
 * Checks the sandbox backend in two forms: TestSandbox inside the test, and the separate
 * kivos-sandbox program started on a data folder. Each test first puts files or an account on
 * disk, then reads them back through the API clients and plain web requests. Addresses and keys
 * come from the shared Settings, so Authorize or Settings::Load has to run before the requests
 * that look them up.
 */
#include <QDir>

#include "backend/api/asset_api.h"
#include "backend/api/wallet_api.h"
#include "platform/files.h"
#include "platform/http/web_request.h"
#include "platform/settings.h"
#include "support/child_process.h"
#include "support/test_sandbox.h"

namespace Kivos::Testing {
namespace {

namespace Settings = Platform::Settings;
namespace WebRequest = Platform::WebRequest;
using Platform::WriteFile;

using SandboxTool = RuntimeTest;

TEST_F(SandboxTool, ServesThePackAndNothingBesideIt) {
  // The space in the name makes the service escape it in the URL that it hands out; the download
  // below succeeds only if that URL leads back to this file.
  WriteFile(TempPath("pack/a b.png"), "picture");
  WriteFile(TempPath("pack/index.json"), R"({"Assets":[{"IconThumbnailUrl":"a b.png"}]})");
  WriteFile(TempPath("pack/sandbox/closet.json"), R"({"Coins":7,"AssetIds":["shirt"]})");
  WriteFile(TempPath("pack/sandbox/store.json"), R"([{"iconThumbnailUrl":"a b.png","store":{"duration":45}}])");
  // The folder's name starts with "pack", so a bare comparison of path prefixes would take it for
  // part of the pack.
  WriteFile(TempPath("pack-private/secret"), "secret");
  ASSERT_TRUE(QFile::link(TempPath("pack-private/secret"), TempPath("pack/link")));
  TestSandbox cloud(TempPath("pack"));

  const Account ada = cloud.AddUser();
  EXPECT_EQ(cloud.Coins(ada.UserId), 7);
  EXPECT_EQ(cloud.Closet(ada.UserId), QStringList("shirt"));

  cloud.Authorize(ada);
  const Services::Model::Asset asset = Services::Api::AssetApi().GetAssetsByFilter()->at(0);
  EXPECT_EQ(Await(WebRequest::Get(*asset.IconThumbnailUrl)).Data, "picture");
  // The store entry's duration of 45 comes back as an expiry time at most 45 minutes (2700 s)
  // ahead; the lower bound of 1800 s leaves room for a slow run.
  const qint64 left =
      QDateTime::currentDateTime().secsTo(QDateTime::fromString(*asset.Store->ExpirationTime, Qt::ISODate));
  EXPECT_TRUE(left > 30 * 60 && left <= 45 * 60) << left;
  EXPECT_TRUE(
      Await(WebRequest::Get(Settings::Text("ContentIndexUrl"), {{"x-api-key", Settings::Text("ContentIndexApiKey")}}))
          .Data.contains(asset.IconThumbnailUrl->toUtf8()));

  // An escaped way up, a link that leads out, a folder and a name with a zero byte after it all
  // have to look like files that don't exist.
  for (const char* path : {"..%2Fpack-private%2Fsecret", "link", "sandbox", "a%20b.png%00x"}) {
    EXPECT_EQ(Await(WebRequest::Get(cloud.Url() + "/KivosContent/qa/Android/" + path)).Status, 404) << path;
  }
}

TEST_F(SandboxTool, TheProgramKeepsItsAccountsAndNoSecretInTheClear) {
  const QString folder = TempPath("state");
  // The temporary Sandbox is gone at the end of this statement, so the program can know the
  // account only from the folder.
  const Account ada = Sandbox::Sandbox({.DataDir = folder}).AddUser();

  ChildProcess program("kivos-sandbox", {"--data-dir", folder});
  ASSERT_TRUE(WaitUntil([&] { return QFile::exists(folder + "/settings.json"); }));
  Settings::Load(folder + "/settings.json");
  const Services::Api::WalletApi wallet(Settings::Text("BackendBaseUrl"));
  wallet.Configuration()->AddDefaultHeader("x-api-key", Settings::Text("ApiKey"));
  wallet.Configuration()->SetAccessToken(ada.IdToken);
  EXPECT_EQ(wallet.GetWallet(ada.UserId)->Coins, Decimal(500));

  const Platform::HttpResponse signUp = Platform::HttpClient().Send({
      .Method = "POST",
      .Url = Settings::Text("IdentityEndpoint"),
      .Headers = {{"X-Amz-Target", "AWSCognitoIdentityProviderService.SignUp"},
                  {"Content-Type", "application/x-amz-json-1.1"}},
      .Body = R"({"Username":"bo@example.com","Password":"password-1","ClientId":")" +
              Settings::Text("IdentityClientId").toUtf8() + "\"}",
  });
  EXPECT_EQ(signUp.Status, 200);
  const QByteArray code = program.WaitForOutput(R"(code for bo@example.com: (\d{6}))").toUtf8();
  // The program has to end before its files are read, so that none is still being written.
  EXPECT_EQ(program.Terminate(), 0);

  EXPECT_EQ(Platform::ReadFile(folder + "/inbox.jsonl"), R"({"to":"bo@example.com","code":")" + code + "\"}\n");
  const QByteArray database = Platform::ReadFile(folder + "/sandbox.sqlite");
  for (const QString& secret : {ada.Password, ada.RefreshToken, ada.IdToken})
    EXPECT_FALSE(database.contains(secret.toUtf8()));
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
    // Mode 0600 passes; 0640 fails on ReadGroup.
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(file.fileName());
  }
}

}  // namespace
}  // namespace Kivos::Testing
