// Thief: the classic levels' thief who waits beside the container with his sack. Coins, candies and
// socks that roll into the sack are his: they fly in, stay there and count as lost for the level.
// Fire, stone, a rock ball or a bomb reaching him knocks him out for good (a bomb also goes off), and
// so does a blast; after that his sack takes nothing. The level map tells him the outcome: Lose when
// the player won, Win (his cheer) when the level was lost.
//
// Couple: the pair who stand in the thief's place in some levels. Their sack also takes dirty balls
// (which spoil them) and keeps swallowing balls after they are knocked out; a lost level dresses them
// up in their second set of clothes.
#pragma once

#include <string>

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/Ball.h"
#include "pieces/CollisionComponent.h"
#include "pieces/IBomber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"

class Bomb;

class Thief : public engine::Behaviour, public IBomber {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;
  using CollisionComponent = Pellar_Tavlin::Component::CollisionComponent;

  std::string idle = "idle", win = "win", win2 = "win2", lose = "lose", loseBomb = "lose_bomb";
  Sound soundIdle, soundWin, soundLoseBomb, soundLose;
  engine::Ref<CollisionComponent> collisionBoxCheck;  // around the sack: trigger events
  engine::Ref<CollisionComponent> collisionBox;       // the body: contact events
  engine::Ref<engine::SceneObject> bag, bagCenter;    // the visible sack and the point balls fly to
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  engine::Ref<CollisionComponent> collision;  // the sensitive area
  bool isLose = false;
  int32_t coin = 0;  // balls pocketed so far

  static void Fields(engine::FieldTable<Thief>& t);

  // IBomber: a blast knocks him out; a push does nothing.
  engine::SceneObject* GameObj() override { return gameObject(); }
  void Explosion() override;
  void Vibration(engine::Vector3, float) override {}

  void Awake() override;
  void OnDestroy() override;
  // Settles what reached the sensitive area or the body during the frame.
  void LateUpdate() override;

  // The level was won: his lose animation (once).
  void Lose();
  void LoseBomb();
  // The level was lost: his cheer, unless he was knocked out.
  void Win();
  void Idle();
  int32_t Coin() const { return coin; }

  // Something entered the sensitive area. What reaches him in one frame is settled together at the
  // end of it, by rank: fire, then stone, then a rock ball, then a bomb (which he sets off).
  void OntriggerEnter(engine::SceneObject* go);
  // Something touched the body: a bomb goes off and knocks him out.
  void OnCollisionBoxEnter(engine::SceneObject* go);

 protected:
  // The creation step: the parts, the three relays, the sack shown, idle.
  virtual void Init();
  virtual void OnWin();
  // Something entered the sack's area: coins, candies and socks are pocketed while he stands.
  virtual void OntriggerBoxEnter(engine::SceneObject* go);

  // Once: knocked out, with that animation (looping) and sound.
  void LoseAnim(const std::string& anim, const Sound& sound);
  void Play(const std::string& name, bool loop);
  // The ball on go or above it when go is on the ball layer, has one of the kinds and is still in play.
  static Ball* BallIn(engine::SceneObject* go, std::initializer_list<Pellar_Tavlin::Common::EBallType> kinds);
  // Flies the ball to bagCenter; on arrival `pocket` (when set) counts it, parks it in the sack and
  // reports it lost, then `then` runs (may be empty).
  void ToBag(Ball* ball, bool pocket, std::function<void(Ball*)> then);

 private:
  void OnBoxCheckEnter(engine::SceneObject* go) { OntriggerBoxEnter(go); }
  // Keeps the highest-ranked touch of the frame (lower rank wins).
  void Offer(int rank, Bomb* bomb);
  void Subscribe(bool on);

  static constexpr int kNoTouch = 99;
  int pendingRank_ = kNoTouch;
  engine::Ref<Bomb> pendingBomb_;
};

class Couple : public Thief {
 public:
  // Seconds between the change effect and the new clothes.
  static constexpr float kChangeSkinDelay = 0.5f;
  static constexpr float kChangeSkinFxHeight = 2.5f;
  static constexpr float kChangeSkinFxRelease = 3.0f;

  engine::Ref<skeleton::SkeletonAnimation> couple;
  std::string loseDirty = "lose_dirty";
  std::string skin1 = "skin1", skin2 = "skin2";
  Sound soundLoseDirty;
  std::shared_ptr<const engine::Template> fxChangeSkin;  // shown 2.5 units above the couple as the clothes change

  static void Fields(engine::FieldTable<Couple>& t);

  // Shows fxChangeSkin above the couple (released after 3 s) and puts on skin2 after a short delay;
  // nothing once the couple has lost.
  void ChangeSkin();
  // Back in the first clothes, then knocked out by the dirt (once).
  void LoseDirty();

 protected:
  // The thief's creation, then the first clothes.
  void Init() override;
  // The thief's pocketing while they stand, and at any time coins, candies, dirty balls and socks
  // fly into the sack and are lost; a dirty ball spoils them at once.
  void OntriggerBoxEnter(engine::SceneObject* go) override;

 private:
  void UseSkin(const std::string& name);
  engine::Coroutine ChangeSkinLater();
};
