/*
 * Turns the daughter's trigger contacts and outside calls into movement permission, animations and
 * a single final outcome. Contacts update the ground flag and the touched pin, which CanMove
 * combines, or lead to one of several deaths. Deaths pass through DieWith, where the PLAYER_DIE
 * state works as a latch: the first one counts, and later deaths, wins and idles are ignored. An
 * egg is picked and hidden at creation, then shown on a win if there is one.
 */
#include "pieces/DaughterController.h"

#include "data/Constant.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/Spider.h"
#include "pieces/Trap.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/skeleton/Skeleton.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Data::GameData;
using pieces::IsSurface;
using pieces::OnLayer;

namespace {

// A stone or ice block kills her only when it comes from this far above, this fast.
constexpr float kCrushHeight = 1.0f;
constexpr float kCrushSpeed = 1.5f;

// The speed of the first body in go (go's own, else the one its collider hangs on).

}  // namespace

void DaughterController::Fields(engine::FieldTable<DaughterController>& t) {
  // Runtime values such as offset, eggId_ and stick are left out of the table because the code
  // below sets them.
  t.Field("body", &DaughterController::body)
      .Field("model", &DaughterController::model)
      .Field("state", &DaughterController::state)
      .Field("idle", &DaughterController::idle)
      .Field("win", &DaughterController::win)
      .Field("lose", &DaughterController::lose)
      .Field("loseFire", &DaughterController::loseFire)
      .Field("loseIce", &DaughterController::loseIce)
      .Field("losePoison", &DaughterController::losePoison)
      .Field("loseSpider", &DaughterController::loseSpider)
      .Field("die", &DaughterController::die)
      .Field("dieKrampus", &DaughterController::dieKrampus)
      .Field("neck", &DaughterController::neck)
      .Field("skeEgg", &DaughterController::skeEgg)
      .Field("isGround", &DaughterController::isGround)
      .Field("animator", &DaughterController::animator)
      .Field("playerSkin", &DaughterController::playerSkin);
}

void DaughterController::Awake() {
  // Records how far the neck is from her origin, so Update can hang her by it. With an offset of
  // (0, 1.5) and a followed object at (5, 4), she is placed at (5, 2.5) and her neck meets the
  // object.
  if (SceneObject* n = neck.get()) offset = n->transform()->position() - transform()->position();
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  if (!playerSkin) playerSkin = GetComponentInChildren<Pellar_Tavlin::Data::PlayerSkin>(true);
  if (auto* skin = playerSkin.get()) skin->Init();
  UpdateSkin();
  // An id of -1 means no egg. The pick is also stored in GameData, and OnDestroy puts -1 back
  // there.
  eggId_ = Pellar_Tavlin::Data::PetCollection::PickRandomEggCollect();
  GameData::idEggPetEarn(eggId_);
  if (skeleton::SkeletonAnimation* egg = skeEgg.get()) {
    if (eggId_ != -1) {
      // At creation the egg's skeleton may not have built itself yet.
      if (!egg->IsValid()) egg->Initialize(false);
      // Ids count from zero and skin names from one, so id 0 uses "Egg1".
      const std::string name = "Egg" + std::to_string(eggId_ + 1);
      if (egg->skeleton) {
        if (!egg->skeleton->SetSkin(name)) engine::Log::Warning("Daughter: the egg has no skin '" + name + "'");
        // Resetting the pose after the skin change lets the slots take their attachments from the
        // new skin.
        egg->skeleton->SetToSetupPose();
      }
    }
    egg->gameObject()->SetActive(false);
  }
}

void DaughterController::OnDestroy() { GameData::idEggPetEarn(-1); }

void DaughterController::Update() {
  if (SceneObject* follow = objFollow.get()) transform()->position(follow->transform()->position() - offset);
}

void DaughterController::OnTriggerEnter2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (OnLayer(go, Constant::LAYER_GROUND)) isGround = true;
  if (OnLayer(go, Constant::LAYER_PIN))
    stick = go->GetComponentInParent<Pin>(true);
  else
    stick = nullptr;
  if (OnLayer(go, Constant::LAYER_STONE) || OnLayer(go, Constant::LAYER_ICE_BLOCK)) {
    const float above = go->transform()->position().y - transform()->position().y;
    if (above > kCrushHeight) {
      if (pieces::BodySpeed(go, other) > kCrushSpeed) Die();
    } else {
      isGround = true;
    }
  } else if (OnLayer(go, Constant::LAYER_FIRE)) {
    LoseFire();
  } else if (OnLayer(go, Constant::LAYER_ICE)) {
    LoseIce();
  } else if (OnLayer(go, Constant::LAYER_POISON)) {
    LosePoison();
  } else if (OnLayer(go, Constant::LAYER_TRAP)) {
    // The collider may sit on a child of the trap, so the parents are searched. Spiders get their
    // own death animation.
    if (Trap* trap = go->GetComponentInParent<Trap>(true)) {
      if (dynamic_cast<Spider*>(trap))
        DieSpide();
      else
        Die();
    }
  }
}

// Leaving one surface clears isGround even if she still touches another; this sets it again while
// that contact lasts.
void DaughterController::OnTriggerStay2D(engine::Collider2D* other) {
  if (isGround || !other) return;
  if (IsSurface(other->gameObject(), true)) isGround = true;
}

void DaughterController::OnTriggerExit2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (IsSurface(go, true)) isGround = false;
  // Only the remembered pin is cleared, so leaving an older pin does not drop a newer one.
  if (OnLayer(go, Constant::LAYER_PIN) && stick && go->GetComponentInParent<Pin>(true) == stick.get()) stick = nullptr;
}

// A moving pin in contact blocks her even when she is on the ground.
bool DaughterController::CanMove() { return stick && stick->IsMove() ? false : isGround; }
engine::Vector3 DaughterController::Position() { return transform()->position(); }
void DaughterController::Explosion() { LoseFire(); }

void DaughterController::UpdateSkin() {
  if (auto* skin = playerSkin.get()) skin->UpdateSkin();
}

void DaughterController::Play(const std::string& anim, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(anim, 0, loop, 1.0f);
}

// The state is left unchanged, so winning does not set the latch that blocks a later death.
void DaughterController::Win() {
  if (state == EPlayerState::PLAYER_DIE) return;
  if (eggId_ != -1)
    if (skeleton::SkeletonAnimation* egg = skeEgg.get()) egg->gameObject()->SetActive(true);
  Play(win, true);
}

void DaughterController::DieWith(const std::string& anim, bool loop) {
  if (state == EPlayerState::PLAYER_DIE) return;
  // Set before actionBreak, so a death triggered from inside that callback returns at once.
  state = EPlayerState::PLAYER_DIE;
  Play(anim, loop);
  // The callback may destroy this object, so the layer is changed only if the Ref still holds.
  engine::Ref<DaughterController> self(this);
  actionBreak();
  if (self) gameObject()->layer(engine::LayerMask::NameToLayer(Constant::LAYER_DIE));
}

void DaughterController::Lose() { DieWith(lose, false); }
void DaughterController::LoseFire() { DieWith(loseFire, true); }
void DaughterController::LoseIce() { DieWith(loseIce, false); }
void DaughterController::LosePoison() { DieWith(losePoison, false); }
void DaughterController::DieSpide() { DieWith(loseSpider, false); }
void DaughterController::Die() { DieWith(die, false); }
void DaughterController::DieKrampus() { DieWith(dieKrampus, true); }

// Uses the same clip and latch as Lose, but does not call actionBreak or change the layer.
void DaughterController::Cry() {
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_DIE;
  Play(lose, false);
}

void DaughterController::Idle() {
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_IDLE;
  Play(idle, true);
}

void DaughterController::Flip() {
  engine::Transform* t = transform();
  engine::Vector3 s = t->localScale();
  t->localScale(engine::Vector3(-s.x, s.y, s.z));
}

void DaughterController::Completed() {
  if (isCompleted) return;
  // Set before the callback, so a nested call cannot report completion twice.
  isCompleted = true;
  actionCompleted();
}

void DaughterController::SetObjectFollow(engine::SceneObject* obj) { objFollow = obj; }

void DaughterController::OnTakeDameSpider(Spider* spider) {
  if (state == EPlayerState::PLAYER_DIE || !spider) return;
  if (spider->Type() == ESpiderType::SPIDER_NORMAL)
    DieSpide();
  else
    Die();
}

// Both scales count: two mirrored parts, -1 and -1, give 1 and face right. A zero scale returns
// false.
bool DaughterController::IsRight() {
  float sx = transform()->localScale().x;
  if (SceneObject* m = model.get()) sx *= m->transform()->localScale().x;
  return sx > 0.0f;
}
