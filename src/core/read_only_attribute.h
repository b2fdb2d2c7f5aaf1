#pragma once

namespace Kivos::Editor {

/// Marks a field that authoring tools show but must not change. It has no effect at run time.
struct ReadOnlyAttribute {};

}  // namespace Kivos::Editor
