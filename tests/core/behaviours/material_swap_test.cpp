/*
 * Checks that building the controller puts the first material on the renderer, and that each swap
 * exchanges it for the other. The component is given the renderer's object, so the change is read
 * from the renderer itself.
 */
#include "core/behaviours/material_swap.h"

#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Examples {
namespace {

using MaterialSwapTest = Testing::RuntimeTest;

TEST_F(MaterialSwapTest, SwapsBackAndForth) {
  const auto first = Testing::Flat(0xff0000);
  const auto second = Testing::Flat(0x0000ff);
  const Engine::MeshRenderer& renderer = Testing::Show(nullptr, nullptr);
  MaterialSwapComponent component(renderer.Object());

  MaterialSwapController controller(component, first, second);
  EXPECT_EQ(renderer.SharedMaterial(), first);
  controller.Swap();
  EXPECT_EQ(renderer.SharedMaterial(), second);
  controller.Swap();
  EXPECT_EQ(renderer.SharedMaterial(), first);
}

}  // namespace
}  // namespace Kivos::Examples
