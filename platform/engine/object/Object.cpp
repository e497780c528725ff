/*
 * Gives each new object its own anchor, with an id counted up from 1, and clears the anchor's
 * pointer on destruction.
 */
#include "platform/engine/object/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextObjectId{1};
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()) {
  anchor_->object = this;
  anchor_->id = nextObjectId.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
