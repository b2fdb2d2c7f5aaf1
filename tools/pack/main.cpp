#include <QCoreApplication>
#include <cstdio>

#include "pack/build_pack.h"
#include "platform/error.h"
#include "platform/process.h"

namespace {

// Whole lines, a few for each stage, because this mostly lands in a build log.
void ShowProgress(const QString& stage, int done, int total) {
  constexpr int kLinesPerStage = 10;
  if (done * kLinesPerStage / total == (done - 1) * kLinesPerStage / total) return;
  std::printf("Starter pack: %s %d/%d\n", qPrintable(stage.toLower()), done, total);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Kivos;
  return Platform::RunProgram("kivos-pack", [&] {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Generates the starter pack: bodies, wearables, clips, pictures and their catalogue.");
    const QCommandLineOption out("out", "The folder to make. An earlier pack in it is replaced whole.", "DIR");
    parser.addOption(out);
    Platform::ParseArguments(parser, argc, argv);
    if (parser.value(out).isEmpty()) throw Error("--out DIR is required");
    if (!parser.positionalArguments().isEmpty())
      throw Error("Unexpected argument " + parser.positionalArguments().front());

    const QCoreApplication application(argc, argv);
    Pack::BuildPack(parser.value(out), ShowProgress);
    return 0;
  });
}
