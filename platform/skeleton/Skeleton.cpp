/*
 * Turns the local pose of a bone hierarchy into skeleton-space matrices and builds a triangle mesh
 * from the parts its slots show. The constructor copies the structure of the shared SkeletonData
 * into live bones and slots, which then hold the changing pose. Callers change local values, run
 * UpdateWorldTransform, and only then read world values, BuildMesh or GetBounds, because those use
 * the matrices of the last update. Which part a slot shows is worked out on each build from the
 * current skin, the default skin and the slot itself.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/system/Log.h"
#include "platform/engine/math/Mathf.h"

namespace skeleton {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The angle of the transformed x axis, whose direction is the matrix column (a, c). With a = 0 and
// c = 1 the result is 90 degrees.
float Bone::WorldRotationX() const { return std::atan2(c_, a_) * engine::Mathf::Rad2Deg; }

void Bone::SetToSetupPose() {
  x_ = data_->x;
  y_ = data_->y;
  rotation_ = data_->rotation;
  scaleX_ = data_->scaleX;
  scaleY_ = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
  const float r = rotation_ * engine::Mathf::Deg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Rotation times scale as a 2x2 matrix: scaleX stretches the x column (la, lc) and scaleY the y
  // column (lb, ld).
  const float la = cs * scaleX_, lb = -sn * scaleY_, lc = sn * scaleX_, ld = cs * scaleY_;
  if (!parent_) {
    const float sx = skeleton_->ScaleX(), sy = skeleton_->ScaleY();
    // A bone without a parent takes the skeleton's own placement instead. The scale multiplies
    // whole rows, so it acts after the bone's rotation, and a ScaleX of -1 mirrors the finished
    // figure.
    a_ = la * sx;
    b_ = lb * sx;
    c_ = lc * sy;
    d_ = ld * sy;
    worldX_ = x_ * sx + skeleton_->X();
    worldY_ = y_ * sy + skeleton_->Y();
    return;
  }
  const Bone& p = *parent_;
  worldX_ = p.a_ * x_ + p.b_ * y_ + p.worldX_;
  worldY_ = p.c_ * x_ + p.d_ * y_ + p.worldY_;
  a_ = p.a_ * la + p.b_ * lc;
  b_ = p.a_ * lb + p.b_ * ld;
  c_ = p.c_ * la + p.d_ * lc;
  d_ = p.c_ * lb + p.d_ * ld;
}

// -------------------------------------------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_ || data_->Bones().empty()) throw std::invalid_argument("a skeleton needs data with at least one bone");
  for (const BoneData& b : data_->Bones()) {
    // The parent must already be in bones_, which holds because the data lists parents first. A
    // negative index marks a root.
    skeleton::Bone* parent = b.parent >= 0 ? bones_[static_cast<std::size_t>(b.parent)].get() : nullptr;
    bones_.push_back(std::make_unique<skeleton::Bone>(b, *this, parent));
  }
  for (const SlotData& s : data_->Slots())
    slots_.push_back(std::make_unique<skeleton::Slot>(s, *bones_[static_cast<std::size_t>(s.bone)]));
  UpdateWorldTransform();
}

skeleton::Bone* Skeleton::FindBone(std::string_view name) const {
  for (const auto& b : bones_)
    if (b->Data().name == name) return b.get();
  return nullptr;
}

skeleton::Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const auto& s : slots_)
    if (s->Data().name == name) return s.get();
  return nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  if (skinName.empty()) {
    SetSkin(static_cast<const skeleton::Skin*>(nullptr));
    return true;
  }
  const skeleton::Skin* found = data_->FindSkin(skinName);
  if (!found) {
    engine::Log::Error("Skin not found: " + std::string(skinName) + " (skeleton '" + data_->Name() + "')");
    return false;
  }
  SetSkin(found);
  return true;
}

void Skeleton::SetSkin(const skeleton::Skin* newSkin) {
  if (!newSkin) {
    skin_.reset();
    return;
  }
  // The caller may pass back the pointer it got from Skin(), which is already the skin in use.
  if (skin_ && &*skin_ == newSkin) return;
  skin_ = *newSkin;
}

// The result may point into the skeleton's own skin copy, so don't keep it across a SetSkin call.
const Part* Skeleton::GetAttachment(const skeleton::Slot& slot) const {
  const std::string& name = slot.Data().name;
  const Part* part = skin_ ? skin_->GetAttachment(name) : nullptr;
  if (!part) part = data_->DefaultSkin()->GetAttachment(name);
  if (!part) part = &slot.Data().part;
  // Visibility is tested after the choice, so a hidden part in the skin hides the slot rather than
  // falling back to the default one.
  return part->visible ? part : nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& s : slots_) s->SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  // Parents are declared before their children, so one pass in order is enough.
  for (auto& b : bones_) b->UpdateWorldTransform();
}

void Skeleton::BuildMesh(engine::Mesh2D& out, float scale, Color tint) const {
  for (const auto& slot : slots_) {
    const Part* part = GetAttachment(*slot);
    if (!part) continue;
    const std::vector<Vector2> outline = part->Outline();
    if (outline.size() < 3) continue;
    const Color c = tint * color_ * slot->GetColor() * part->color;
    if (c.a <= 0.0f) continue;
    const engine::Color32 k(c);
    const skeleton::Bone& bone = slot->Bone();
    // A fan around the centre: every shape here is convex (or at least star-shaped around it).
    Vector2 centre(0, 0);
    for (const Vector2& p : outline) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(outline.size()));
    // The mesh may already hold earlier slots, so indices are offset by the vertices present
    // before this fan.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back(engine::Vertex2D{bone.LocalToWorld(centre) * scale, k, Vector2(0, 0)});
    for (const Vector2& p : outline) out.vertices.push_back(engine::Vertex2D{bone.LocalToWorld(p) * scale, k, Vector2(0, 0)});
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
      out.indices.push_back(base);
      out.indices.push_back(base + 1 + i);
      // The modulo closes the fan. With four outline points and base 0 the triangles are 0-1-2,
      // 0-2-3, 0-3-4 and 0-4-1.
      out.indices.push_back(base + 1 + (i + 1) % n);
    }
  }
}

engine::Bounds Skeleton::GetBounds(float scale) const {
  engine::Mesh2D mesh;
  BuildMesh(mesh, scale, Color::white());
  if (mesh.vertices.empty()) return engine::Bounds(Vector3(x_ * scale, y_ * scale, 0), Vector3::zero());
  // Starts from a real vertex, so the origin is not drawn into the box when the figure stands
  // elsewhere.
  engine::Bounds b(Vector3(mesh.vertices[0].position.x, mesh.vertices[0].position.y, 0), Vector3::zero());
  for (const engine::Vertex2D& v : mesh.vertices) b.Encapsulate(Vector3(v.position.x, v.position.y, 0));
  return b;
}

}  // namespace skeleton
