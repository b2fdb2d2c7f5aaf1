/*
 * Keeps secrets in the system's keychain or in owner-only files, behind a cache in memory. The
 * store's calls go to the cache first and pass the slow part through one guard, which turns an
 * `Error` into a false result. Keychain work runs on a resident thread with an event loop, while
 * the caller waits for its outcome.
 */
#include "platform/credential_store.h"

#include <QFile>
#include <QThread>
#include <future>
#include <memory>
#include <utility>

#include <qt6keychain/keychain.h>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/hand_off.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::Platform {
namespace {

using Secret = std::optional<QString>;

// Long enough for the user to answer a prompt that unlocks the keychain.
constexpr std::chrono::seconds kKeychainTimeout(60);

bool UsesFile() {
  return Settings::Text("TokenStore") == "file";
}

QString FileOf(const QString& key) {
  return PersistentDataPath() + "/" + key + ".secret";
}

/// Keychain jobs need an event loop, and nesting one in the main thread would let frames run in the middle of a call.
QObject* KeychainThread() {
  static QObject* const resident = [] {
    auto* thread = new QThread;  // Lives as long as the process.
    auto* object = new QObject;
    object->moveToThread(thread);
    thread->start();
    return object;
  }();
  return resident;
}

template <class Job>
Secret RunKeychainJob(const QString& key, const QString& text = {}) {
  // Shared with the job, which may still finish after the wait below has given up and this call
  // has ended.
  const auto outcome = std::make_shared<std::promise<Secret>>();
  std::future<Secret> future = outcome->get_future();
  Detail::SendHandOff(outcome.get(), [&] {
    // The folder in the entry's name keeps the secrets of two data folders apart in the one
    // keychain.
    QMetaObject::invokeMethod(KeychainThread(), [outcome, text, entry = key + "@" + PersistentDataPath()] {
      Detail::ReceiveHandOff(outcome.get());
      auto* job = new Job("Kivos");
      job->setKey(entry);
      // Compiled in only for the job that writes, as `textData` below is only for the one that
      // reads.
      if constexpr (requires { job->setTextData(text); }) job->setTextData(text);
      QObject::connect(job, &Job::finished, [outcome, job] {
        // A missing entry is no failure: a read then gives nothing, and a delete has nothing to
        // do.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
          return outcome->set_exception(std::make_exception_ptr(Error(job->errorString())));
        }
        if constexpr (requires { job->textData(); }) {
          if (job->error() == QKeychain::NoError) return outcome->set_value(job->textData());
        }
        outcome->set_value(std::nullopt);
      });
      job->start();
    });
  });
  if (future.wait_for(kKeychainTimeout) != std::future_status::ready) throw Error("The keychain did not answer");
  return future.get();
}

Secret Fetch(const QString& key) {
  if (!UsesFile()) return RunKeychainJob<QKeychain::ReadPasswordJob>(key);
  return QFile::exists(FileOf(key)) ? Secret(QString::fromUtf8(ReadFile(FileOf(key)))) : std::nullopt;
}

void Store(const QString& key, const QString& secret) {
  if (UsesFile()) return WriteFile(FileOf(key), secret.toUtf8(), FileAccess::OwnerOnly);
  RunKeychainJob<QKeychain::WritePasswordJob>(key, secret);
}

void Delete(const QString& key) {
  if (!UsesFile()) {
    RunKeychainJob<QKeychain::DeletePasswordJob>(key);
  } else if (QFile file(FileOf(key)); file.exists() && !file.remove()) {
    throw Error(file.errorString());
  }
}

}  // namespace

template <class Access>
bool CredentialStore::Try(Access access) {
  try {
    access();
    return true;
  } catch (const Error& error) {
    if (!std::exchange(warned_, true)) {
      LogWarning("There is no protected storage, so a sign-in lasts only until the app closes: " + error.Message());
    }
    return false;
  }
}

std::optional<QString> CredentialStore::Read(const QString& key) {
  // A new entry starts out empty and stays so when the fetch fails or finds nothing, so neither is
  // tried again.
  const auto [entry, isNew] = known_.try_emplace(key);
  if (isNew) Try([&] { entry->second = Fetch(key); });
  return entry->second;
}

bool CredentialStore::Write(const QString& key, const QString& secret) {
  // Before the storage, so that a failed write still leaves the secret readable for this run.
  known_[key] = secret;
  return Try([&] { Store(key, secret); });
}

void CredentialStore::Remove(const QString& key) {
  // Emptied, not erased: without the entry, the next read would fetch again, and could bring back
  // a secret whose deletion failed.
  known_[key].reset();
  Try([&] { Delete(key); });
}

}  // namespace Kivos::Platform
