/*
 * Runs a program with its standard input, and its output unless forwarded, joined to pipes, and
 * drives it by polling from the calling thread. The constructor keeps the write end of the input
 * and a non-blocking read end of the output. Both waits loop over reaping the child, moving what
 * it printed into `printed_`, and a short pause. `reaped_` says that the exit status is in
 * `status_`; from then on the process id must be neither signalled nor waited for. Threads, memory
 * and processor time are read from /proc.
 */
#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Testing {
namespace {

constexpr int kPatienceMs = 120'000;

/// The strings and the null-ended array of pointers into them that exec wants.
class ExecList {
 public:
  // All strings are stored before any pointer is taken: a growing vector moves its strings, and a
  // short string may hold its characters inside itself, so earlier pointers would dangle.
  explicit ExecList(const QStringList& items) {
    for (const QString& item : items) strings_.push_back(item.toStdString());
    for (std::string& string : strings_) pointers_.push_back(string.data());
    pointers_.push_back(nullptr);
  }
  char* const* Get() { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
};

// The -1 makes a second call harmless, and tells `Write`, `Drain` and `Pause` that the end is
// gone.
void ClosePipe(int& end) {
  if (end >= 0) close(end);
  end = -1;
}

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                           Printing printing) {
  // A program that ends before it reads its input must not end us.
  std::signal(SIGPIPE, SIG_IGN);
  const QString built = KIVOS_BIN_DIR "/" + program;
  // A name without a slash is tried among the built programs first; failing that, `posix_spawnp`
  // searches the PATH for it. A name with a slash is used as it stands.
  const bool isBuilt = !program.contains('/') && QFileInfo(built).isExecutable();
  const QString path = isBuilt ? built : program;

  int input[2];
  int printed[2];
  // Close-on-exec keeps the child from inheriting our write end, which would hide the end of its
  // own input from it. The copies that dup2 makes in the child do not carry the flag.
  if (pipe2(input, O_CLOEXEC) != 0) throw Error("No pipe for " + program);
  if (pipe2(printed, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    throw Error("No pipe for " + program);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  if (printing == Printing::Captured) {
    posix_spawn_file_actions_adddup2(&actions, printed[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, printed[1], STDERR_FILENO);
  }
  // The program starts as from a shell: with no signal blocked, and SIGPIPE, which we ignore, as the default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t defaulted;
  sigemptyset(&none);
  sigemptyset(&defaulted);
  sigaddset(&defaulted, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaulted);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  ExecList argv(QStringList{path} + arguments);
  ExecList envp(environment.toStringList());
  const std::string file = path.toStdString();
  const auto spawn = path.contains('/') ? posix_spawn : posix_spawnp;
  const int failed = spawn(&pid_, file.c_str(), &actions, &attributes, argv.Get(), envp.Get());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // While we held this write end too, reading would never report the end of the output.
  close(printed[1]);
  input_ = input[1];
  output_ = printed[0];
  // The spawn functions return the error number. The destructor does not run after a constructor
  // throws, so the pipes are closed here.
  if (failed != 0) {
    ClosePipe(input_);
    ClosePipe(output_);
    reaped_ = true;
    throw Error(QString("Could not start %1: %2").arg(program, QString::fromUtf8(strerror(failed))));
  }
  fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  // SIGKILL cannot be caught or ignored, so the blocking wait ends, and it leaves no zombie
  // behind.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  ClosePipe(input_);
  ClosePipe(output_);
}

int ChildProcess::Run(const QString& program, const QStringList& arguments) {
  ChildProcess process(program, arguments);
  return process.WaitForExit();
}

void ChildProcess::Write(const QByteArray& bytes) {
  // One write may take only part of the bytes, so the loop goes on from `done`. An error such as
  // EPIPE, when the program has ended, silently drops the rest.
  for (qsizetype done = 0; done < bytes.size() && input_ >= 0;) {
    const ssize_t wrote = write(input_, bytes.constData() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) break;
    done += wrote;
  }
}

void ChildProcess::CloseInput() {
  ClosePipe(input_);
}

bool ChildProcess::Running() {
  // With WNOHANG, `waitpid` gives 0 while the program still runs. Once reaped it is not asked
  // again, as the system may reuse the id.
  if (!reaped_) reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
  return !reaped_;
}

void ChildProcess::Drain() {
  char chunk[65536];
  while (output_ >= 0) {
    const ssize_t got = read(output_, chunk, sizeof chunk);
    if (got > 0) {
      printed_.append(chunk, got);
    } else if (got == 0) {
      ClosePipe(output_);
    } else if (errno != EINTR) {
      break;  // Nothing more for now.
    }
  }
}

QString ChildProcess::Output() {
  Drain();
  // Under a sanitizer the symbolizer, run at exit to match frames against the leak suppressions, can complain on the
  // program's standard error about a mapping that is no file, such as "[stack]". That line is not the program's.
  static const QRegularExpression kSymbolizer(R"(^\S*llvm-symbolizer\S*: error: [^\n]*\n?)",
                                              QRegularExpression::MultilineOption);
  // All the bytes are decoded anew each time, so a character split between two reads comes out
  // whole. `printed_` itself stays unfiltered.
  return QString::fromUtf8(printed_).remove(kSymbolizer);
}

void ChildProcess::Pause(int milliseconds) const {
  // Without a pipe to poll, sleeping keeps the waiting loops from spinning.
  if (output_ < 0) {
    usleep(milliseconds * 1000);
    return;
  }
  pollfd readable{.fd = output_, .events = POLLIN, .revents = 0};
  poll(&readable, 1, milliseconds);
}

QString ChildProcess::WaitForOutput(const QString& pattern) {
  const QRegularExpression expression(pattern);
  for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); Pause(100)) {
    // This is asked before the output is read. If the program has ended, its last words are
    // already in the pipe and get matched below; the other way round, they could be missed.
    const bool ended = !Running();
    if (const auto match = expression.match(Output()); match.hasMatch())
      return match.captured(match.lastCapturedIndex());
    if (ended) break;
  }
  return {};
}

int ChildProcess::WaitForExit() {
  // Draining on each round lets a program that is blocked on a full pipe go on to its exit. The
  // last `Drain` takes what came after the final round.
  for (const QDeadlineTimer deadline(kPatienceMs); Running() && !deadline.hasExpired(); Pause(20)) Drain();
  Drain();
  return reaped_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int ChildProcess::Terminate(int signal) {
  if (Running()) kill(pid_, signal);
  return WaitForExit();
}

QStringList ChildProcess::ThreadsTaking(int signal) const {
  static const QRegularExpression kBlocked(R"(\nSigBlk:\s*([0-9a-f]+)\n)");
  QStringList taking;
  for (const QString& thread : QDir(QString("/proc/%1/task").arg(pid_)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QString name;
    QRegularExpressionMatch blocked;
    try {
      name = QString::fromUtf8(ProcFile("task/" + thread + "/comm")).trimmed();
      blocked = kBlocked.match(QString::fromLatin1(ProcFile("task/" + thread + "/status")));
    } catch (const Error&) {
      continue;  // The thread has ended.
    }
    // Bit n - 1 of the hexadecimal mask stands for signal n. SIGTERM is 15, so its bit is 1 << 14,
    // or 0x4000, and a thread with that bit clear is listed.
    if (blocked.hasMatch() && !(blocked.captured(1).toULongLong(nullptr, 16) & (quint64{1} << (signal - 1)))) {
      taking << name + " (" + thread + ")";
    }
  }
  return taking;
}

qint64 ChildProcess::ResidentKilobytes() const {
  // The second field counts resident pages: 2560 pages of 4096 bytes give 10240.
  return ProcFile("statm").split(' ').value(1).toLongLong() * getpagesize() / 1024;
}

double ChildProcess::ProcessorSeconds() const {
  const QByteArrayList fields = ProcFile("stat").split(' ');
  // Counted from 0, these fields are user and system time in clock ticks: 150 and 50 at 100 ticks
  // a second give 2.0. The program's name comes earlier in the line, so it must contain no space.
  return (fields.value(13).toDouble() + fields.value(14).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

QByteArray ChildProcess::ProcFile(const QString& name) const {
  return Platform::ReadFile(QString("/proc/%1/%2").arg(pid_).arg(name));
}

}  // namespace Kivos::Testing
