#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace Kivos::Testing {

/// How a binary glTF file breaks the rules of glTF 2.0 that a writer can get wrong. It reads the bytes itself, so
/// that a mistake which our writer and our loader share still shows.
std::vector<std::string> GltfFaults(const QByteArray& file);

}  // namespace Kivos::Testing
