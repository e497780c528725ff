// Target: a deliverable ball, the item whose delivery ends a level (a bag, clothes, food, a life buoy,
// a match box, a puzzle piece). Once a container accepts it, OutSide takes it out of the level's
// contacts. Bag, Clothe and LifeBouy fly to a character's hand with Applly.
#pragma once

#include <functional>
#include <string>

#include "pieces/Ball.h"
#include "ui/EClotherType.h"
#include "ui/EPeopleType.h"

class Target : public Ball {
 public:
  static void Fields(engine::FieldTable<Target>& t) { t.Inherit<Ball>(); }

  // Moves the relay's object to the layer "OutSide"; nothing without a relay.
  void OutSide();
};

// Bag and Clothe: grow to 1.5 times their size, then fly to newPos at speedMove shrinking back.
class Bag : public Target {
 public:
  Sound soundCompleted;
  float speedMove = 5.0f;
  engine::Vector3 scaleDefaut = engine::Vector3(1.0f, 1.0f, 1.0f);

  static void Fields(engine::FieldTable<Bag>& t);
  void Applly(engine::Vector3 newPos, std::function<void()> ActionCompleted);

 protected:
  void Init() override;
};

class Clothe : public Target {
 public:
  Pellar_Tavlin::Common::EPeopleType peopleType = Pellar_Tavlin::Common::EPeopleType::PEOPLE_MOTHER;
  Pellar_Tavlin::Common::EClotherType clotherType = Pellar_Tavlin::Common::EClotherType::COLTHER_HAT;
  std::string skinName;
  int32_t level = 0;
  float speedMove = 5.0f;
  engine::Vector3 scaleDefaut = engine::Vector3(1.0f, 1.0f, 1.0f);

  static void Fields(engine::FieldTable<Clothe>& t);
  void Applly(engine::Vector3 newPos, std::function<void()> ActionCompleted);

  Pellar_Tavlin::Common::EPeopleType PeopleType() const { return peopleType; }
  Pellar_Tavlin::Common::EClotherType ClotherType() const { return clotherType; }
  const std::string& SkinName() const { return skinName; }
  int32_t Level() const { return level; }

 protected:
  void Init() override;
};

class Food : public Target {
 public:
  Pellar_Tavlin::Common::EPeopleType peopleType = Pellar_Tavlin::Common::EPeopleType::PEOPLE_MOTHER;
  std::string skinName;
  engine::Ref<engine::SceneObject> objFollow;

  static void Fields(engine::FieldTable<Food>& t);

  const std::string& Skinname() const { return skinName; }
  Pellar_Tavlin::Common::EPeopleType PeopleType() const { return peopleType; }
  void SetObjFollow(engine::SceneObject* obj) { objFollow = obj; }
};

// Flies to newPos growing to double size, and stays that size.
class LifeBouy : public Target {
 public:
  float speedMove = 10.0f;
  engine::Vector3 scaleDefaut = engine::Vector3(1.0f, 1.0f, 1.0f);

  static void Fields(engine::FieldTable<LifeBouy>& t);
  void Applly(engine::Vector3 newPos, std::function<void()> ActionCompleted);

 protected:
  void Init() override;
};

class MatchBox : public Target {
 public:
  static void Fields(engine::FieldTable<MatchBox>& t) { t.Inherit<Target>(); }
};

class PuzzleTarget : public Target {
 public:
  static void Fields(engine::FieldTable<PuzzleTarget>& t) { t.Inherit<Target>(); }
  // Shows sprite on the model; nothing without a model.
  void UpdateView(const engine::SpriteRef& sprite);
};
