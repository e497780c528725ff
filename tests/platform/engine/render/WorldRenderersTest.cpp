// World renderers as data: sprite, line, trail and spline-shape meshes and bounds, and a few frames
// drawn offscreen to see that what the meshes say lands on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// A 200x100-pixel sprite (2x1 units) with a 20-pixel border all round.
SpriteRef TestSprite(Vector2 pivot = Vector2(0.5f, 0.5f)) {
  // pixelsPerUnit is left at its default. The sizes expected below hold at 100 pixels per unit,
  // which turns 200x100 pixels into 2x1 units and the 20-pixel border into 0.2 units.
  auto s = std::make_shared<Sprite>();
  s->texture = std::make_shared<Texture>(200, 100);
  s->rect = Rect(0, 0, 200, 100);
  s->pivot = pivot;
  s->border = Vector4(20, 20, 20, 20);
  return s;
}

// Builds afresh on each call, so a mesh taken earlier does not follow later changes to the
// renderer. Call it again after changing a field or moving the object.
std::vector<Mesh2D> Meshes(const Renderer& r) {
  std::vector<Mesh2D> out;
  r.BuildMesh(out);
  return out;
}

// Every vertex of the renderer's meshes lies inside its bounds.
void ExpectBoundsHoldMesh(const Renderer& r) {
  // The bounds are widened a little so that float rounding at the edges does not fail the check.
  // Vertices are flat and are tested at z 0. A renderer without meshes passes with nothing
  // compared, so emptiness has to be checked separately.
  Bounds b = r.bounds();
  b.Expand(1e-3f);
  for (const Mesh2D& m : Meshes(r))
    for (const Vertex2D& v : m.vertices)
      EXPECT_TRUE(b.Contains(Vector3(v.position.x, v.position.y, 0))) << v.position << " outside " << b;
}

// Adds up half the cross product of each index triple. The absolute value makes the winding
// irrelevant: (0,0), (1,0), (1,1) gives 0.5 in either direction. Overlapping triangles count twice
// and gaps are missed, so comparing the sum with the known area reveals both.
float TriangleArea(const std::vector<Vector2>& pts, const std::vector<int>& idx) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vector2 a = pts[idx[i]], b = pts[idx[i + 1]], c = pts[idx[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

// GoogleTest constructs a new fixture for each test, so each one gets its own Runtime before its
// body creates scene objects.
class WorldRenderersTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Forty of these steps make about 0.67 seconds, which the trail test needs to outlast a trail
  // time of 0.5.
  static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(WorldRenderersTest, SpriteBoundsFollowPivotFlipsDrawModeAndTransform) {
  struct Case {
    const char* name;
    Vector2 pivot;
    Vector3 position, scale;
    float rotation;
    bool flipX;
    SpriteDrawMode mode;
    Vector2 size;
    // The extent here is the full size, not half of it, because it is compared with b.size(). The
    // centre is the position plus the offset from pivot to middle: a 2x1 sprite with pivot (0, 0)
    // has its middle at (1, 0.5), and flipping in x mirrors that to (-1, 0.5).
    Vector3 center, extent;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 2, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {}, {1, 2, 0}, {2, 1, 0}},
      {"bottom-left pivot", {0, 0}, {0, 0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {}, {1, 0.5f, 0}, {2, 1, 0}},
      {"flipped around the pivot", {0, 0}, {0, 0, 0}, {1, 1, 1}, 0, true, SpriteDrawMode::Simple, {}, {-1, 0.5f, 0}, {2, 1, 0}},
      {"scaled", {0.5f, 0.5f}, {0, 0, 0}, {2, 3, 1}, 0, false, SpriteDrawMode::Simple, {}, {0, 0, 0}, {4, 3, 0}},
      {"quarter turn", {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 90, false, SpriteDrawMode::Simple, {}, {0, 0, 0}, {1, 2, 0}},
      {"sliced to a size", {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Sliced, {5, 4}, {0, 0, 0}, {5, 4, 0}},
      {"simple ignores size", {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Simple, {5, 4}, {0, 0, 0}, {2, 1, 0}},
      {"tiled to a size", {0, 0}, {0, 0, 0}, {1, 1, 1}, 0, false, SpriteDrawMode::Tiled, {5, 1}, {2.5f, 0.5f, 0}, {5, 1, 0}},
  };
  for (const Case& c : cases) {
    // Puts the case name into failures, including those raised inside ExpectBoundsHoldMesh, which
    // has no name of its own to print.
    SCOPED_TRACE(c.name);
    SceneObject* o = SceneObject::Create(c.name);
    o->transform()->position(c.position);
    o->transform()->localScale(c.scale);
    o->transform()->eulerAngles(Vector3(0, 0, c.rotation));
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = TestSprite(c.pivot);
    r->flipX = c.flipX;
    r->drawMode = c.mode;
    r->size = c.size;
    Bounds b = r->bounds();
    EXPECT_EQ(b.center(), c.center) << b;
    EXPECT_EQ(b.size(), c.extent) << b;
    ExpectBoundsHoldMesh(*r);
  }
  // No sprite: nothing drawn, empty bounds at the object.
  SceneObject* empty = SceneObject::Create("empty");
  empty->transform()->position(Vector3(3, 4, 0));
  auto* r = empty->AddComponent<SpriteRenderer>();
  EXPECT_TRUE(Meshes(*r).empty());
  EXPECT_EQ(r->bounds().center(), Vector3(3, 4, 0));
  EXPECT_EQ(r->bounds().size(), Vector3::zero());
}

TEST_F(WorldRenderersTest, SlicedSpritesKeepBordersAndShrinkThemWhenTooSmall) {
  auto* r = SceneObject::Create("panel")->AddComponent<SpriteRenderer>();
  r->sprite = TestSprite();
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = Vector2(4, 3);
  Mesh2D m;
  r->BuildLocalMesh(m);
  // A 3x3 grid of cells with four vertices each; neighbouring cells do not share vertices.
  ASSERT_EQ(m.vertices.size(), 9u * 4u);
  // The bottom-left cell is the border: 0.2 units and 20 pixels of texture.
  const Vertex2D& bl = m.vertices[0];
  // Within a quad, vertex 0 is the bottom-left corner and vertex 2 the top-right. The loop further
  // down relies on the same order.
  const Vertex2D& tr = m.vertices[2];
  EXPECT_EQ(bl.position, Vector2(-2, -1.5f));
  // The 4x3 panel is centred on its pivot and starts at (-2, -1.5); the 0.2 border ends at (-1.8,
  // -1.3).
  EXPECT_EQ(tr.position, Vector2(-1.8f, -1.3f));
  EXPECT_EQ(bl.uv, Vector2(0, 1));
  // Texture v grows downwards, so the bottom edge has v 1 and the border's upper edge 1 - 20/100 =
  // 0.8. Across, 20/200 gives u 0.1.
  EXPECT_EQ(tr.uv, Vector2(0.1f, 0.8f));
  // Smaller than both borders: the borders share what there is, nothing turns inside out.
  r->size = Vector2(0.2f, 0.2f);
  // Drops the quads of the larger panel so that the loop sees only the small one.
  m.Clear();
  r->BuildLocalMesh(m);
  ASSERT_FALSE(m.Empty());
  // Two facing borders want 0.4 units and only 0.2 are there. At full width the far border would
  // begin before the near one ended, giving a quad whose top-right corner lies left of or below
  // its bottom-left. Equal coordinates pass, since a cell may shrink to nothing.
  for (std::size_t q = 0; q < m.vertices.size(); q += 4) {
    EXPECT_GE(m.vertices[q + 2].position.x, m.vertices[q].position.x);
    EXPECT_GE(m.vertices[q + 2].position.y, m.vertices[q].position.y);
  }
  Bounds b = r->bounds();
  EXPECT_EQ(b.size(), Vector3(0.2f, 0.2f, 0));
}

TEST_F(WorldRenderersTest, TiledSpritesCutTheLastTileTextureAndAll) {
  auto* r = SceneObject::Create("floor")->AddComponent<SpriteRenderer>();
  r->sprite = TestSprite(Vector2(0, 0));
  r->drawMode = SpriteDrawMode::Tiled;
  r->size = Vector2(5, 1);
  Mesh2D m;
  r->BuildLocalMesh(m);
  ASSERT_EQ(m.vertices.size(), 3u * 4u);  // 2 + 2 + 1 units
  // The third quad starts at vertex 8, and offset 2 is its top-right corner.
  const Vertex2D& lastTopRight = m.vertices[8 + 2];
  EXPECT_EQ(lastTopRight.position, Vector2(5, 1));
  // The last tile has 1 of its 2 units left, so u stops at half: the texture is cut, not squeezed.
  EXPECT_FLOAT_EQ(lastTopRight.uv.x, 0.5f);
}

TEST_F(WorldRenderersTest, LinesHaveWidthColourMitresAndLoops) {
  auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
  line->positions = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0)};
  line->startWidth = line->endWidth = 0.5f;
  line->colorGradient = Gradient(Color::red(), Color::blue());
  auto meshes = Meshes(*line);
  ASSERT_EQ(meshes.size(), 1u);
  const Mesh2D& m = meshes[0];
  // Three points give two segments, each with four vertices of its own.
  ASSERT_EQ(m.vertices.size(), 2u * 4u);
  EXPECT_EQ(m.vertices[0].position, Vector2(0, -0.25f));  // start, right edge
  EXPECT_EQ(m.vertices[1].position, Vector2(0, 0.25f));   // start, left edge
  EXPECT_EQ(m.vertices[0].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(m.vertices.back().color, Color32(0, 0, 255, 255));
  // The right-angle corner is mitred: the outer edge reaches the corner of the two strips.
  EXPECT_EQ(m.vertices[3].position, Vector2(2.25f, -0.25f));
  ExpectBoundsHoldMesh(*line);

  line->loop = true;
  EXPECT_EQ(Meshes(*line)[0].vertices.size(), 3u * 4u);  // the closing segment
  ExpectBoundsHoldMesh(*line);

  // Local points follow the object; world points do not.
  line->loop = false;
  line->transform()->position(Vector3(10, 0, 0));
  // useWorldSpace has not been touched yet, so this also fixes its default: the object stands at x
  // 10 and the line still starts at 0.
  EXPECT_EQ(Meshes(*line)[0].vertices[0].position, Vector2(0, -0.25f));
  line->useWorldSpace = false;
  EXPECT_EQ(Meshes(*line)[0].vertices[0].position, Vector2(10, -0.25f));
  ExpectBoundsHoldMesh(*line);

  // With three points, index 3 is the first past the end. Setting it throws and does not grow the
  // line.
  EXPECT_THROW(line->SetPosition(3, Vector3()), std::out_of_range);
  // One point gives no segment, so there is nothing to build a strip from.
  line->positionCount(1);
  EXPECT_TRUE(Meshes(*line).empty());
}

TEST_F(WorldRenderersTest, TiledLinesRepeatTheTextureWithinWholeTiles) {
  auto* line = SceneObject::Create("rope")->AddComponent<LineRenderer>();
  line->positions = {Vector3(0, 0, 0), Vector3(2.5f, 0, 0)};
  line->material = std::make_shared<Material>();
  line->material->mainTexture = std::make_shared<Texture>(8, 8);
  line->textureMode = LineTextureMode::Tile;
  line->textureScale = Vector2(2, 1);  // two repeats per unit: five tiles
  const Mesh2D m = Meshes(*line)[0];
  // 2.5 units at two repeats each make five tiles, and each tile is its own quad.
  EXPECT_EQ(m.vertices.size(), 5u * 4u);
  // Since u starts over in each quad, the repeat does not depend on sampling the texture beyond 1.
  // The tolerance covers float rounding.
  for (const Vertex2D& v : m.vertices) {
    EXPECT_GE(v.uv.x, -1e-5f);
    EXPECT_LE(v.uv.x, 1.0f + 1e-5f);
  }
  EXPECT_EQ(m.texture, line->material->mainTexture);
}

TEST_F(WorldRenderersTest, TrailsRecordMovementAndForgetOldPoints) {
  SceneObject* o = SceneObject::Create("comet");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  // Each step below moves 0.2 units, more than this distance, so each frame records a point. The
  // ten frames last about 0.17 seconds, so none of them has aged out when they are counted.
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    o->transform()->position(Vector3(i * 0.2f, 0, 0));
    runtime.Frame(kFrame);
  }
  EXPECT_EQ(trail->positionCount(), 10);
  ExpectBoundsHoldMesh(*trail);
  // Standing still adds nothing new; the points that age out fall away.
  for (int i = 0; i < 40; ++i) runtime.Frame(kFrame);
  // The 0.67 seconds outlast the trail time, yet one point stays while the trail is emitting.
  EXPECT_EQ(trail->positionCount(), 1);
  // With emitting off, the jump to x 5 records nothing and the remaining point is free to expire.
  trail->emitting = false;
  o->transform()->position(Vector3(5, 0, 0));
  for (int i = 0; i < 40; ++i) runtime.Frame(kFrame);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(Meshes(*trail).empty());
  trail->emitting = true;
  runtime.Frame(kFrame);
  EXPECT_EQ(trail->positionCount(), 1);
  // Clear takes effect at once, without another frame.
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(WorldRenderersTest, PolygonsTriangulateToTheirArea) {
  struct Case {
    const char* name;
    std::vector<Vector2> polygon;
    float area;
  } cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
      {"with a flat corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> idx;
    EXPECT_TRUE(TriangulatePolygon(c.polygon, idx));
    // The area is unsigned, so both windings of the square expect 1. The L is a 2x2 square less a
    // 1x1 corner, hence 3, and the flat corner at (1, 0) changes nothing in its 2x2 square.
    EXPECT_NEAR(TriangleArea(c.polygon, idx), c.area, 1e-4f);
  }
  std::vector<int> idx;
  // Points on one line enclose no area, which is reported as failure.
  EXPECT_FALSE(TriangulatePolygon({{0, 0}, {1, 1}, {2, 2}}, idx));
}

TEST_F(WorldRenderersTest, SplineShapesFillClosedOutlinesAndCurveWithTangents) {
  auto* shape = SceneObject::Create("hill")->AddComponent<SpriteShapeController>();
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 2, 0), Vector3(0, 2, 0)})
    shape->spline.InsertPointAt(shape->spline.GetPointCount(), p);
  shape->edgeWidth = 0.2f;
  Mesh2D fill, edge;
  shape->BuildLocalMesh(fill, edge);
  std::vector<Vector2> pts;
  for (const Vertex2D& v : fill.vertices) pts.push_back(v.position);
  // The fill follows the 4x2 outline itself; the edge strip is a separate mesh and adds nothing to
  // the 8.
  EXPECT_NEAR(TriangleArea(pts, fill.indices), 8.0f, 1e-4f);
  EXPECT_EQ(edge.vertices.size(), 4u * 4u);  // four sides, closed
  ExpectBoundsHoldMesh(*shape);

  // An open outline has no inside to fill and loses its closing side, leaving three edge quads.
  shape->spline.isOpenEnded = true;
  fill.Clear();
  edge.Clear();
  shape->BuildLocalMesh(fill, edge);
  EXPECT_TRUE(fill.Empty());
  EXPECT_EQ(edge.vertices.size(), 3u * 4u);

  // A curved segment is cut into splineDetail pieces and bulges toward its tangents.
  shape->spline.SetTangentMode(0, ShapeTangentMode::Continuous);
  // Tangents are offsets from their point. In Continuous mode setting one side also sets the other
  // to its opposite.
  shape->spline.SetRightTangent(0, Vector3(0, -2, 0));
  EXPECT_EQ(shape->spline.GetLeftTangent(0), Vector3(0, 2, 0));  // mirrored
  std::vector<Vector2> samples;
  shape->splineDetail = 8;
  shape->spline.Sample(shape->splineDetail, samples);
  // The first point, eight samples along the curved first segment, then one end point for each of
  // the two straight ones.
  EXPECT_EQ(samples.size(), 1u + 8u + 1u + 1u);
  // The control points have y 0 or 2, so a sample below zero can only come from the downward
  // tangent.
  float lowest = 0;
  for (Vector2 p : samples) lowest = std::min(lowest, p.y);
  EXPECT_LT(lowest, -0.5f);
  ExpectBoundsHoldMesh(*shape);
  EXPECT_THROW(shape->spline.SetPosition(9, Vector3()), std::out_of_range);
}

// Adds a camera and an offscreen target for tests that read pixels back. The renderer belongs to
// the derived class, so it is created after the inherited runtime and destroyed before it.
class WorldPixelsTest : public WorldRenderersTest {
 protected:
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(100, 200);
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so Frame does not run on a
    // null renderer.
    ASSERT_NE(renderer, nullptr);
    Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    // Ten units over 200 pixels give 20 pixels per unit, with the world origin at pixel (50, 100)
    // and pixel y counted from the top. World (x, y) lands on (50 + 20x, 100 - 20y), which is
    // where the sampled pixels below come from.
    camera->orthographicSize = 5;  // 10 units tall, 5 wide
    camera->backgroundColor = Color::black();
  }
  // Returns a snapshot, so take a new one after each change. It draws without advancing the
  // runtime.
  Texture Frame() {
    renderer->Render();
    Texture t;
    renderer->ReadPixels(t);
    return t;
  }
};

TEST_F(WorldPixelsTest, SpritesDrawTintedFlippedAndInSortingOrder) {
  // A 64x32 texture, left half red, right half green, at 32 pixels per unit: 2x1 units.
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) sprite->texture->SetPixel(x, y, x < 32 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255));
  sprite->rect = Rect(0, 0, 64, 32);
  // Two units are 40 pixels on screen: the sprite covers x 30 to 70 and y 90 to 110, and x 40 and
  // 60 fall in the middle of its halves.
  sprite->pixelsPerUnit = 32;
  auto* r = SceneObject::Create("flag")->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  Texture f = Frame();
  EXPECT_EQ(f.GetPixel(40, 100), Color32(255, 0, 0, 255));  // 20 px per unit: x -0.5
  EXPECT_EQ(f.GetPixel(60, 100), Color32(0, 255, 0, 255));
  r->flipX = true;
  f = Frame();
  EXPECT_EQ(f.GetPixel(40, 100), Color32(0, 255, 0, 255));
  // A white square drawn later in order covers it, tinted half-transparent blue.
  auto* over = SceneObject::Create("over")->AddComponent<SpriteRenderer>();
  over->sprite = Sprites::Find("white_square");
  over->color = Color(0, 0, 1, 0.5f);
  over->sortingOrder = 1;
  f = Frame();
  Color32 mixed = f.GetPixel(45, 100);  // the square spans 0.64 units: x 43.6 to 56.4
  // Half-transparent blue over the green half leaves about half of each channel, 128 and 127. The
  // tolerance of 2 allows for blending and rounding.
  EXPECT_NEAR(mixed.b, 128, 2);
  EXPECT_NEAR(mixed.g, 127, 2);
  EXPECT_EQ(f.GetPixel(40, 100), Color32(0, 255, 0, 255));  // beside it
  EXPECT_EQ(f.GetPixel(40, 80), Color32(0, 0, 0, 255));    // outside both
}

TEST_F(WorldPixelsTest, LinesAndShapesLandWhereTheirMeshesSay) {
  auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
  line->positions = {Vector3(-2, 3, 0), Vector3(2, 3, 0)};
  line->startWidth = line->endWidth = 0.5f;
  line->colorGradient = Gradient(Color::red(), Color::red());
  auto* shape = SceneObject::Create("box")->AddComponent<SpriteShapeController>();
  for (Vector3 p : {Vector3(-1, -3, 0), Vector3(1, -3, 0), Vector3(1, -1, 0), Vector3(-1, -1, 0)})
    shape->spline.InsertPointAt(shape->spline.GetPointCount(), p);
  shape->fillColor = Color::green();
  // Without an edge strip, the box shows its fill colour alone.
  shape->edgeWidth = 0;
  Texture f = Frame();
  EXPECT_EQ(f.GetPixel(50, 40), Color32(255, 0, 0, 255));  // y 3 is 40 px from the top
  // The line is 0.5 units wide, 10 pixels, so it spans y 35 to 45 and leaves 30 black.
  EXPECT_EQ(f.GetPixel(50, 30), Color32(0, 0, 0, 255));
  EXPECT_EQ(f.GetPixel(50, 140), Color32(0, 255, 0, 255));  // y -2
  // The box covers x 30 to 70 and y 120 to 160; x 10 is well to its left.
  EXPECT_EQ(f.GetPixel(10, 140), Color32(0, 0, 0, 255));
}

}  // namespace
