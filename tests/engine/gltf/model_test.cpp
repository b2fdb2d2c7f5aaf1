/*
 * Loads one small glTF model, made of kJson and the bytes from Binary, and checks it as loaded
 * data, as pixels on screen and in damaged forms. The two halves depend on each other: the
 * accessors and buffer views in kJson name fixed byte offsets into what Binary writes, so a change
 * to one needs the same change in the other. The later tests replace exact pieces of the JSON text
 * or bytes at fixed offsets, so they depend on that spelling and layout too.
 */
#include "engine/gltf/model.h"

#include <QBuffer>

#include "engine/animation/animation_graph.h"
#include "engine/gltf/instantiate.h"
#include "gltf/glb.h"
#include "render/drawing_test.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// As a modelling tool might write it: children before parents, a node matrix, interleaved and quantised attributes, a
/// strip, a sparse target and no normals. It is a bar from (0, 0) to (0.2, 0.6), whose top follows the bone "Tip".
constexpr char kJson[] = R"({"asset": {"version": "2.0"},
  "nodes": [{"name": "Tip", "mesh": 0, "skin": 0}, {"name": "Tip", "translation": [0, 0.5, 0]},
            {"name": "Base", "children": [1], "matrix": [0,1,0,0, -1,0,0,0, 0,0,1,0, 0,0,0,1]}],
  "skins": [{"joints": [2, 1], "inverseBindMatrices": 4}],
  "meshes": [{"extras": {"targetNames": ["wide"]}, "primitives": [{"mode": 5, "indices": 5, "material": 0,
    "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "targets": [{"POSITION": 6}]}]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                 "extras": {"shader": "Kivos/Unlit", "properties": {"_BaseColor": [1, 1, 0, 1], "_Own": 3}}}],
  "textures": [{"source": 0}], "images": [{"bufferView": 2, "mimeType": "image/png"}],
  "animations": [{"name": "grow", "extras": {"loop": true},
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 0, "path": "weights"}}],
    "samplers": [{"input": 7, "output": 8}, {"input": 7, "output": 7}]}],
  "extras": {"animator": {"states": [{"name": "Growing", "clip": "grow"}]}},
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5123, "normalized": true, "count": 4, "type": "VEC2"},
    {"bufferView": 0, "byteOffset": 16, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 20, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 1, "componentType": 5126, "count": 2, "type": "MAT4"},
    {"bufferView": 1, "byteOffset": 128, "componentType": 5121, "count": 4, "type": "SCALAR"},
    {"componentType": 5126, "count": 4, "type": "VEC3", "sparse": {"count": 2,
      "indices": {"bufferView": 1, "byteOffset": 132, "componentType": 5123}, "values": {"bufferView": 1, "byteOffset": 136}}},
    {"bufferView": 1, "byteOffset": 160, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 1, "byteOffset": 168, "componentType": 5126, "count": 2, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 96, "byteStride": 24}, {"buffer": 0, "byteOffset": 96, "byteLength": 192},
                  {"buffer": 0, "byteOffset": 288, "byteLength": 224}],
  "buffers": [{"byteLength": 512}]})";

// Writes the single buffer in the order of the buffer views: 96 bytes of vertices, 192 bytes of
// matrices, indices, morph and animation data, and from byte 288 the image.
QByteArray Binary() {
  QByteArray data;
  for (const auto& [x, y] : {std::pair{0.0F, 0.0F}, {0.2F, 0}, {0, 0.6F}, {0.2F, 0.6F}}) {
    // Each vertex takes 24 bytes: the position, a UV of 32768 / 65535, which is the middle of the
    // texture, four joints and four weights. Vertices above y = 0 follow joint 1, the others joint
    // 0, with the full weight of 255.
    data += Bytes({x, y, 0.0F}) + Bytes<quint16>({32768, 32768}) + Bytes<quint8>({y > 0, 0, 0, 0, 255, 0, 0, 0});
  }
  // Two inverse bind matrices, column by column. The second undoes the 0.5 by which "Tip" stands
  // above "Base", so the bar keeps its shape at rest.
  for (const float y : {0.0F, -0.5F}) data += Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, y, 0, 1});
  // The strip's indices, then the sparse target, which moves vertices 1 and 3, the bar's right
  // edge, by 0.4 along x.
  data += Bytes<quint8>({0, 1, 2, 3}) + Bytes<quint16>({1, 3}) + Bytes<float>({0.4F, 0, 0, 0.4F, 0, 0});
  // Two key times, then the translation of "Tip" at each. The times serve as the morph weights as
  // well, so the weight equals the time.
  data += Bytes<float>({0, 1}) + Bytes<float>({0, 0.5F, 0, 0, 0.9F, 0});

  QImage paint(1, 1, QImage::Format_RGB32);
  paint.fill(0xc86432);
  QBuffer png;
  paint.save(&png, "png");
  // The padding fills the buffer up to the 512 bytes that the JSON declares, whatever size the
  // encoded image has.
  return (data + png.data()).leftJustified(512, '\0');
}

using GltfTest = DrawingTest;

TEST_F(GltfTest, ALoadedModelIsDrawnTexturedSkinnedMorphedAndMoving) {
  const Model model = LoadGltf(Glb(kJson, Binary()));
  ASSERT_EQ(model.Nodes.size(), 3U);
  const ModelNode& bar = model.Nodes[0];
  EXPECT_THAT(bar.Mesh->BoneNames, ElementsAre("Base", "Tip"));
  // Two nodes are called "Tip" in the file. The bone keeps the name, so the node with the mesh has
  // to get another.
  EXPECT_NE(bar.Name, "Tip");
  // The file holds no normals, so this one is worked out from the triangles.
  EXPECT_EQ(bar.Mesh->Normals[0], glm::vec3(0, 0, 1));
  EXPECT_EQ(bar.Materials[0]->GetInt("_Own"), 3);
  EXPECT_TRUE(model.Clips[0]->IsLooping);
  EXPECT_EQ(model.Controller->States[0].Clip, model.Clips[0]);

  AnimationGraph graph(*Instantiate(model, "Bar").GetComponent<Animator>(), model.Clips[0]);
  // The matrix of "Base" turns the bar a quarter to the left: (x, y) lands at (-y, x). The bar
  // then spans -0.6 to 0 across and 0 to 0.2 up, which is 30 by 10 pixels.
  EXPECT_EQ(Covered(Frame()), QRect(20, 40, 30, 10));
  graph.SetTime(0.5);
  // Halfway, "Tip" has risen from 0.5 to 0.7, so the bar is 0.8 long, and half the morph adds 0.2
  // to its width, making 0.4. Turned, that is 40 by 20 pixels.
  EXPECT_EQ(Covered(Frame()), QRect(10, 30, 40, 20));
  // The texture's c86432 times the yellow base colour loses its blue.
  EXPECT_THAT(At(Frame(), -0.2F, 0.1F), IsColor(0xffc86400));
}

TEST_F(GltfTest, AStandardMaterialIsReadFromItsFactors) {
  const QByteArray standard = R"({"baseColorFactor": [0.5, 0, 0, 1], "roughnessFactor": 0.25, "metallicFactor": 0},
      "alphaMode": "MASK", "doubleSided": true, "unused": {)";
  // The first replacement removes the old value of pbrMetallicRoughness, and the second puts the
  // new one in its place. It also moves the shader settings under the key "unused", so the braces
  // still balance and the material has no shader named in its extras.
  const Model model = LoadGltf(Glb(QByteArray(kJson)
                                       .replace(R"({"baseColorTexture": {"index": 0}},)", "")
                                       .replace(R"("extras": {"shader")", standard + R"("shader")"),
                                   Binary()));
  const Material& material = *model.Nodes[0].Materials[0];
  EXPECT_EQ(material.ShaderName(), ShaderNames::Lit);
  // glTF factors are linear; 0.5 of linear light is 0.735 in sRGB.
  EXPECT_NEAR(material.GetColor("_BaseColor").R, 0.735, 0.001);
  // Smoothness is the opposite of roughness: 1 - 0.25.
  EXPECT_EQ(material.GetFloat("_Smoothness"), 0.75F);
  // The material gives no cutoff, so the glTF default of 0.5 applies.
  EXPECT_EQ(material.GetFloat("_Cutoff"), 0.5F);
  EXPECT_EQ(material.GetInt("_DoubleSided"), 1);
}

TEST_F(GltfTest, DamageIsRefusedWithItsReason) {
  // Swaps a piece of the JSON text. The piece must match kJson to the letter, or the model stays
  // sound and the case fails.
  const auto json = [](const char* sound, const QByteArray& damaged) {
    return Glb(QByteArray(kJson).replace(sound, damaged), Binary());
  };
  // Overwrites bytes without changing the length, so everything behind them keeps its offset.
  const auto data = [](int at, const QByteArray& damaged) {
    return Glb(kJson, Binary().replace(at, damaged.size(), damaged));
  };
  // The offsets follow the layout in Binary. For example, 224 is 96 + 128, the first vertex index,
  // and 4 is one too many for four vertices; 256 is 96 + 160, the first key time, which at 2 comes
  // after the second key at 1. A view of 92 bytes cuts off the last vertex, which ends at 3 * 24 +
  // 24 = 96. The sparse accessor has no buffer view, so its huge count has to be refused for its
  // own sake.
  const std::pair<QByteArray, const char*> cases[] = {
      {"", "not binary glTF"},
      {Glb(kJson, Binary()).chopped(4), "cut short"},
      {json(R"({"loop": true})", QByteArray(100000, '[') + QByteArray(100000, ']')), "JSON is damaged"},
      {json(R"("asset")", R"("extensionsRequired": ["EXT_other"], "asset")"), "needs the extension EXT_other"},
      {data(16, Bytes<quint8>({2})), "bone index out of range"},
      {data(224, Bytes<quint8>({4})), "vertex index out of range"},
      {data(228, Bytes<quint16>({4})), "sparse accessor has an index out of range"},
      {data(0, Bytes({std::numeric_limits<float>::quiet_NaN()})), "not finite"},
      {data(256, Bytes({2.0F})), "keys out of order"},
      {data(300, "junk"), "image number 0 is damaged"},
      {json(R"("node": 1)", R"("node": 3)"), "no node number 3"},
      {json(R"("output": 8)", R"("output": 0)"), "different number of keys and values"},
      {json(R"("material": 0)", R"("material": 1)"), "no material number 1"},
      {json(R"("byteLength": 96,)", R"("byteLength": 92,)"), "outside its buffer view"},
      {json(R"("byteOffset": 288)", R"("byteOffset": 9000000)"), "outside its buffer"},
      {json(R"({"componentType": 5126, "count": 4,)", R"({"componentType": 5126, "count": 2000000000,)"),
       "far more data"},
      {json(R"("children": [1])", R"("children": [1, 2])"), "its own ancestor"},
      {json(R"("bufferView": 2, "mimeType": "image/png")", R"("uri": "/etc/passwd")"), "not inside the file"},
  };
  for (const auto& [bytes, reason] : cases) {
    // The message has to contain the reason, so a case cannot pass by failing for some other
    // cause.
    EXPECT_THAT([&] { LoadGltf(bytes); }, testing::ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace Kivos::Engine
