/*
 * Command-line entry that makes the starter pack, draws contact sheets, or does both in that
 * order. Arguments are checked before the display is set up, so a wrong call fails early. Progress
 * from the build is thinned to a few printed lines for each stage.
 */
#include <QGuiApplication>
#include <cstdio>

#include "engine/render/display.h"
#include "pack/build_pack.h"
#include "pack/studio/contact_sheets.h"
#include "platform/error.h"
#include "platform/process.h"

namespace {

// Whole lines, a few for each stage, because this mostly lands in a build log.
void ShowProgress(const QString& stage, int done, int total) {
  constexpr int kLinesPerStage = 10;
  // Prints when done passes a tenth of total: of 40, 3 gives 0 as 2 does, but 4 gives 1. With
  // fewer than ten steps each one prints, and the last always does.
  if (done * kLinesPerStage / total == (done - 1) * kLinesPerStage / total) return;
  std::printf("Starter pack: %s %d/%d\n", qPrintable(stage.toLower()), done, total);
  // Output to a pipe or file is buffered in blocks, so without this the lines would come late.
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
    const QCommandLineOption sheets("sheets", "A folder to draw contact sheets of the art into.", "DIR");
    const QCommandLineOption only("only", "Only the sheets with this in their name, such as \"worn-hair\".", "WORD");
    parser.addOptions({out, sheets, only});
    Platform::ParseArguments(parser, argc, argv);
    if (parser.value(out).isEmpty() && parser.value(sheets).isEmpty()) throw Error("--out DIR is required");
    if (!parser.positionalArguments().isEmpty())
      throw Error("Unexpected argument " + parser.positionalArguments().front());

    // Comes before the application object, since Qt picks its platform as that is constructed.
    Engine::Display::Prepare(Engine::Display::Kind::Headless);
    const QGuiApplication application(argc, argv);
    if (!parser.value(out).isEmpty()) Pack::BuildPack(parser.value(out), ShowProgress);
    if (!parser.value(sheets).isEmpty()) Pack::WriteContactSheets(parser.value(sheets), parser.values(only));
    return 0;
  });
}
