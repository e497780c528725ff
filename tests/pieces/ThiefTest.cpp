// The thief and the couple over their own templates: what knocks the thief out when several things
// reach him in one frame, bombs he touches, what his sack takes (before and after his loss, and the
// couple's sack that never stops), the outcome calls of the level map, and a small level whose coins
// are lost to the sack.
#include <string>
#include <vector>

#include "ContainerTestSupport.h"
#include "flow/SpawnManager.h"
#include "pieces/Bomb.h"
#include "pieces/Container.h"
#include "pieces/Thief.h"
#include "platform/skeleton/Skeleton.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;

namespace {

class ThiefTest : public piecestest::LevelSceneTest {
 protected:
  // A character template standing at the origin, under the level root.
  template <class T>
  T* Stand(const char* templateName) {
    SceneObject* obj = InLevel(templateName, Vector3(0.0f, 0.0f, 0.0f));
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  // An object on a layer, as the piece that makes it would put it there.
  static SceneObject* OnLayer(const char* name, const char* layer) {
    SceneObject* o = SceneObject::Create(name);
    o->layer(engine::LayerMask::NameToLayer(layer));
    return o;
  }
  // A ball of the given kind (from the coin template) at a point.
  Ball* MakeBall(EBallType type, Vector3 at) {
    SceneObject* obj = Place(type == EBallType::BALL_ROCK ? "ball_rock" : "ball_coin", at);
    if (!obj) return nullptr;
    Ball* b = obj->GetComponent<Ball>();
    b->type = type;
    return b;
  }
  // A bomb far from everything, so only the test makes it touch anything.
  Bomb* FarBomb(float x) {
    SceneObject* obj = Place("bomb", Vector3(x, 30.0f, 0.0f));
    return obj ? obj->GetComponent<Bomb>() : nullptr;
  }
  static SceneObject* BombBody(Bomb* b) { return b->collider2d->gameObject(); }
  static const std::string& Anim(Thief* t) { return t->animator->AnimName(); }
  static bool Heard(const char* clip) {
    for (const std::string& c : Played())
      if (c == clip) return true;
    return false;
  }
};

// What reaches the sensitive area within one frame is settled together, by rank: fire, then stone,
// then a rock ball, then a bomb. Only a bomb that decides is set off by him.
TEST_F(ThiefTest, WhatReachesHimInOneFrameIsSettledByRank) {
  enum Kind { Fire, Stone, Rock, BombTouch, Coin };
  struct Case {
    const char* name;
    std::vector<Kind> touches;  // in the order the physics reports them
    bool lost;
    const char* anim;
    const char* sound;
    bool bombSetOff;
  };
  const Case cases[] = {
      {"fire and a rock: the bomb death", {Rock, Fire}, true, "lose_bomb", "thiefLoseBomb", false},
      {"fire first, then a rock", {Fire, Rock}, true, "lose_bomb", "thiefLoseBomb", false},
      {"stone beats a rock", {Rock, Stone}, true, "lose", "thiefLose", false},
      {"a rock beats a bomb, which he leaves alone", {BombTouch, Rock}, true, "lose", "thiefLose", false},
      {"fire beats a bomb", {BombTouch, Fire}, true, "lose_bomb", "thiefLoseBomb", false},
      {"a bomb alone goes off", {BombTouch}, true, "lose_bomb", "thiefLoseBomb", true},
      {"a stone alone", {Stone}, true, "lose", "thiefLose", false},
      {"a coin does not hurt him", {Coin}, false, "idle", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Thief* thief = Stand<Thief>("thief");
    ASSERT_NE(thief, nullptr);
    Frames(1);
    Bomb* bomb = FarBomb(40.0f);
    ASSERT_NE(bomb, nullptr);
    std::vector<SceneObject*> made;
    for (Kind k : c.touches) {
      SceneObject* go = nullptr;
      switch (k) {
        case Fire:
          go = OnLayer("FireDrop", "Fire");
          break;
        case Stone:
          go = OnLayer("StoneBlock", "Stone");
          break;
        case Rock:
          go = MakeBall(EBallType::BALL_ROCK, Vector3(30.0f, 0.0f, 0.0f))->gameObject();
          break;
        case Coin:
          go = MakeBall(EBallType::BALL_COIN, Vector3(32.0f, 0.0f, 0.0f))->gameObject();
          break;
        case BombTouch:
          go = BombBody(bomb);
          break;
      }
      if (k != BombTouch) made.push_back(go);
      thief->collision->actionTriggerEnter(go);
    }
    engine::Audio::ClearRecorded();
    EXPECT_FALSE(thief->isLose) << "nothing is decided before the frame ends";
    Frames(1);
    EXPECT_EQ(thief->isLose, c.lost);
    EXPECT_EQ(Anim(thief), c.anim);
    if (c.sound) {
      EXPECT_TRUE(Heard(c.sound));
    }
    EXPECT_EQ(bomb->_exploded, c.bombSetOff);
    engine::DestroyImmediate(bomb->gameObject());
    for (SceneObject* o : made) engine::DestroyImmediate(o);
    engine::DestroyImmediate(thief->gameObject());
  }
}

// A bomb touching his area or his body goes off and he plays the bomb death; a second bomb touching
// him afterwards is left alone, as is anything else.
TEST_F(ThiefTest, ABombHeTouchesGoesOffOnceHeHasLostNothingElseDoes) {
  struct Case {
    const char* name;
    bool body;  // the body's contact relay, else the sensitive area
  };
  for (const Case& c : {Case{"the sensitive area", false}, Case{"the body", true}}) {
    SCOPED_TRACE(c.name);
    Thief* thief = Stand<Thief>("thief");
    ASSERT_NE(thief, nullptr);
    Frames(1);
    auto touch = [&](SceneObject* go) {
      if (c.body)
        thief->collisionBox->actionCollisionEnter(go);
      else
        thief->collision->actionTriggerEnter(go);
    };
    Bomb* first = FarBomb(40.0f);
    Bomb* second = FarBomb(50.0f);
    touch(BombBody(first));
    Frames(1);
    EXPECT_TRUE(first->_exploded);
    EXPECT_TRUE(thief->isLose);
    EXPECT_EQ(Anim(thief), "lose_bomb");
    touch(BombBody(second));
    touch(OnLayer("FireDrop", "Fire"));
    Frames(1);
    EXPECT_FALSE(second->_exploded) << "he has lost: the second bomb is not his to set off";
    EXPECT_EQ(Anim(thief), "lose_bomb");
    engine::DestroyImmediate(first->gameObject());
    engine::DestroyImmediate(second->gameObject());
    engine::DestroyImmediate(thief->gameObject());
  }
}

// A real bomb dropped on his head: the template's sensitive area sets it off and its blast, a fuse
// later, finds him already down.
TEST_F(ThiefTest, ABombDroppedOnHisHeadGoesOffAndKnocksHimOut) {
  Thief* thief = Stand<Thief>("thief");
  ASSERT_NE(thief, nullptr);
  Bomb* bomb = Place("bomb", Vector3(0.0f, 3.4f, 0.0f))->GetComponent<Bomb>();
  ASSERT_TRUE(StepUntil([&] { return bomb->_exploded; }, 120));
  Frames(1);
  EXPECT_TRUE(thief->isLose);
  EXPECT_EQ(Anim(thief), "lose_bomb");
  ASSERT_TRUE(StepUntil([&] { return !bomb->collider2d->gameObject()->activeSelf(); }, 180)) << "the blast";
  EXPECT_EQ(Anim(thief), "lose_bomb");
}

// Balls dropped into the sack's mouth, by who holds it, whether they have lost and the ball's kind.
TEST_F(ThiefTest, WhatTheSackTakesBeforeAndAfterALoss) {
  struct Case {
    const char* name;
    bool couple;
    bool lostFirst;
    EBallType kind;
    bool taken;        // reported lost
    int coins;         // counted as pocketed
    bool keptInSack;   // parked under the sack (the thief's stay in sight)
    const char* anim;  // afterwards
  };
  const EBallType COIN = EBallType::BALL_COIN, CANDY = EBallType::BALL_CANDY, SOCK = EBallType::BALL_SOCK,
                  DIRTY = EBallType::BALL_DIRY, ROCK = EBallType::BALL_ROCK;
  const Case cases[] = {
      {"thief: a coin", false, false, COIN, true, 1, true, "idle"},
      {"thief: a candy", false, false, CANDY, true, 1, true, "idle"},
      {"thief: a sock", false, false, SOCK, true, 1, true, "idle"},
      {"thief: a dirty ball is not his", false, false, DIRTY, false, 0, false, "idle"},
      {"thief: a rock falls past the sack", false, false, ROCK, false, 0, false, "idle"},
      {"thief after his loss: a coin is ignored", false, true, COIN, false, 0, false, "lose"},
      {"couple: a coin is pocketed and swallowed", true, false, COIN, true, 1, true, "idle"},
      {"couple after their loss: still swallowed", true, true, COIN, true, 0, false, "lose"},
      {"couple: a dirty ball spoils them", true, false, DIRTY, true, 0, false, "lose_dirty"},
      {"couple after their loss: a dirty ball is still swallowed", true, true, DIRTY, true, 0, false, "lose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Thief* thief = c.couple ? Stand<Couple>("couple") : Stand<Thief>("thief");
    ASSERT_NE(thief, nullptr);
    Frames(1);
    if (c.lostFirst) thief->Lose();
    const Vector3 mouth = thief->collisionBoxCheck->transform()->position();
    Ball* ball = MakeBall(c.kind, mouth + Vector3(0.3f, 1.6f, 0.0f));
    ASSERT_NE(ball, nullptr);
    int outs = 0;
    ball->ActionBallOut += engine::Action<Ball*>::Keyed(&outs, [&outs](Ball*) { ++outs; });
    engine::Ref<Ball> held(ball);
    // Taken, or fallen well past the sack.
    StepUntil([&] { return outs > 0 || ball->transform()->position().y < mouth.y - 3.0f; }, 240);
    Frames(30);  // a second report would show here
    ASSERT_TRUE(held);
    EXPECT_EQ(outs, c.taken ? 1 : 0);
    EXPECT_EQ(thief->Coin(), c.coins);
    EXPECT_EQ(ball->gameObject()->parent() == thief->bag.get(), c.keptInSack);
    if (c.keptInSack && !c.couple) {
      EXPECT_TRUE(ball->gameObject()->activeInHierarchy());
      EXPECT_LT((ball->transform()->position() - thief->bagCenter->transform()->position()).magnitude(), 0.3f);
    }
    if (c.couple && c.taken) {
      EXPECT_FALSE(ball->gameObject()->activeSelf()) << "the couple's sack swallows it";
    }
    EXPECT_EQ(Anim(thief), c.anim);
    if (c.couple && c.kind == DIRTY) {
      auto* couple = static_cast<Couple*>(thief);
      EXPECT_TRUE(couple->isLose);
      EXPECT_EQ(couple->couple->skeleton->Skin()->Name(), "skin1");
    }
    engine::DestroyImmediate(ball->gameObject());
    engine::DestroyImmediate(thief->gameObject());
  }
}

// The level map's outcome calls: Lose (the player won) plays once; Win (the level was lost) cheers,
// hides the sack and goes on laughing, but only when he is still standing.
TEST_F(ThiefTest, TheOutcomeCallsPlayOnlyWhileHeStands) {
  struct Case {
    const char* name;
    std::vector<char> calls;  // 'L' Lose, 'W' Win, 'B' LoseBomb
    const char* anim;
    bool bagShown;
    std::vector<std::string> sounds;  // after the first call
  };
  const Case cases[] = {
      {"win: cheers, then laughs", {'W'}, "win2", false, {"thiefWin"}},
      {"lose", {'L'}, "lose", true, {"thiefLose"}},
      {"win after lose plays nothing", {'L', 'W'}, "lose", true, {"thiefLose"}},
      {"a second lose plays nothing", {'L', 'B'}, "lose", true, {"thiefLose"}},
      {"a loss after the cheer still plays", {'W', 'L'}, "lose", false, {"thiefWin", "thiefLose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Thief* thief = Stand<Thief>("thief");
    ASSERT_NE(thief, nullptr);
    Frames(1);
    engine::Audio::ClearRecorded();
    for (char call : c.calls) {
      if (call == 'L') thief->Lose();
      if (call == 'W') thief->Win();
      if (call == 'B') thief->LoseBomb();
      Frames(90);  // past the cheer
    }
    EXPECT_EQ(Anim(thief), c.anim);
    EXPECT_EQ(thief->bag->activeSelf(), c.bagShown);
    std::vector<std::string> heard;
    for (const std::string& s : Played())
      if (s.rfind("thief", 0) == 0) heard.push_back(s);
    EXPECT_EQ(heard, c.sounds);
    engine::DestroyImmediate(thief->gameObject());
  }
}

// The couple dress up when the level is lost; the dirt puts them back in their first clothes.
TEST_F(ThiefTest, TheCoupleChangesClothesOnALostLevelAndTheDirtUndoesIt) {
  Couple* couple = Stand<Couple>("couple");
  ASSERT_NE(couple, nullptr);
  auto skin = [&] { return couple->couple->skeleton->Skin()->Name(); };
  EXPECT_EQ(skin(), "skin1");
  couple->ChangeSkin();
  Frames(40);  // the change comes 0.5 s later
  EXPECT_EQ(skin(), "skin2");
  couple->LoseDirty();
  EXPECT_EQ(skin(), "skin1");
  EXPECT_EQ(Anim(couple), "lose_dirty");
  EXPECT_TRUE(Heard("coupleLoseDirty"));
}

// A small level: four coins over the thief's sack, the pot elsewhere. The level counts the pocketed
// coins as lost: one of four leaves enough to win, two do not.
TEST_F(ThiefTest, CoinsPocketedByTheSackLoseTheLevel) {
  using Pellar_Tavlin::Common::ELevelState;
  struct Case {
    int pocketed;
    bool lost;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(std::to_string(c.pocketed) + " pocketed");
    SceneObject* root = SceneObject::Create("SmallLevel");
    auto place = [&](const char* name, Vector3 at) {
      return GameTemplate(name)->Instantiate(at, engine::Quaternion::identity(), root);
    };
    place("container_normal", Vector3(-6.0f, 0.0f, 0.0f));
    Thief* thief = place("thief", Vector3(0.0f, 0.0f, 0.0f))->GetComponent<Thief>();
    SceneObject* group = SceneObject::Create("Coins", root);
    auto* spawner = group->AddComponent<SpawnManager>();
    spawner->type = EBallType::BALL_COIN;
    spawner->count = 4;
    const Vector3 mouth = thief->collisionBoxCheck->transform()->position();
    std::vector<Ball*> coins;
    for (int i = 0; i < 4; ++i) {
      // The ones to pocket over the sack, the others far aside on a shelf of their own.
      const bool over = i < c.pocketed;
      const Vector3 at = over ? mouth + Vector3(0.0f, 1.4f + 0.8f * static_cast<float>(i), 0.0f)
                              : Vector3(8.0f + static_cast<float>(i), 0.0f, 0.0f);
      Ball* b = GameTemplate("ball_coin")->Instantiate(at, engine::Quaternion::identity(), group)->GetComponent<Ball>();
      if (!over) b->rig->bodyType = engine::RigidbodyType2D::Static;
      coins.push_back(b);
    }
    auto* map = root->AddComponent<Pellar_Tavlin::Control::LevelMap>();
    ASSERT_EQ(map->ballMaxCount, 4);
    ASSERT_TRUE(StepUntil([&] { return thief->Coin() == c.pocketed; }, 300));
    Frames(30);
    EXPECT_EQ(map->ballCurrentCount, 4 - c.pocketed);
    EXPECT_EQ(map->state == ELevelState::LEVEL_LOSE, c.lost);
    engine::DestroyImmediate(root);
  }
}

}  // namespace
