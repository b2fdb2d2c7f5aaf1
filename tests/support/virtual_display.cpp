#include "support/virtual_display.h"

#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/error.h"

namespace Kivos::Testing {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw Error("Could not make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);

  server_ = fork();
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x1920x24", "-dpi", "96", "-nolisten",
           "tcp", "-noreset", nullptr);
    _exit(1);
  }

  // The server picks a free number, and writes it as a line once it listens.
  close(ends[1]);
  QByteArray name = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw Error("Could not start Xvfb");
  qputenv("DISPLAY", name);
  qputenv("QT_QPA_PLATFORM", "xcb");
}

VirtualDisplay::~VirtualDisplay() {
  // Now and then Xvfb takes the signal but sleeps on in its wait for clients: it gets five seconds, then no choice.
  kill(server_, SIGTERM);
  for (int tenths = 0; tenths < 50; ++tenths) {
    if (waitpid(server_, nullptr, WNOHANG) == server_) return;
    usleep(100'000);
  }
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
}

}  // namespace Kivos::Testing
