#pragma once

#include <QImage>
#include <QString>

#include "platform/log.h"

namespace Kivos::Server {

/// The place where `GPU` mode would hand its frames to a hardware encoder. None is built in, so it keeps the
/// settings and drops the frames; the frame grabber writes them as raw files.
struct VideoEncoder {
  QString FinalOutFilePath;
  QString ColorIntermediatePath;
  QString AlphaIntermediatePath;
  int Width = 0;
  int Height = 0;

  void SetFrameSize(int w, int h) {
    Width = w;
    Height = h;
  }
  bool InitializeAndCreateFile(unsigned /*fps*/, const QString& /*outFilename*/) { return true; }
  void EncodeColorFrame(const QImage& /*image*/) {}
  void EncodeAlphaFrame(const QImage& /*image*/) {}
  void EncodeFrame() {}
  void FinalizeEncoderSaveFrames() { LogInfo("SERVER: About to finalize streams"); }
};

}  // namespace Kivos::Server
