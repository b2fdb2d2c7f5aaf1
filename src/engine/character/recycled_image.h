#pragma once

#include <QImage>

namespace Kivos::Engine {

/// An uninitialised image whose pixels come from those of recently freed ones when one is large enough. A character
/// build that makes a new atlas then writes into memory that the process already has, instead of taking fresh pages
/// from the system, whose first touch costs a page fault each and stalled try-ons by milliseconds. Any thread may make
/// or free one.
QImage RecycledImage(QSize size, QImage::Format format);

}  // namespace Kivos::Engine
