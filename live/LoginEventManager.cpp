#include "live/LoginEventManager.h"

#include "core/Catalogue.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

namespace {
struct LoginEventSlot {
  LoginEventManager manager;
  static void Fields(engine::FieldTable<LoginEventSlot>&) {}
};
}  // namespace

LoginEventManager& LoginEventManager::Instance() {
  if (!Catalogue<LoginEventSlot>::Loaded()) Catalogue<LoginEventSlot>::Set(std::make_unique<LoginEventSlot>());
  return Catalogue<LoginEventSlot>::Get("LoginEventManager").manager;
}

bool LoginEventManager::IsHaveEvent() const {
  if (!eventDataCurrent) return false;
  const engine::DateTime now = engine::DateTime::Now();
  return now >= eventDataCurrent->timeStart && now < eventDataCurrent->timeEnd;
}

}  // namespace Pellar_Tavlin::Data
