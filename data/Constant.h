// The names the whole game shares, spelled in one place: level asset key formats, settings asset
// paths, label formats, physics layer and tag names, character animation and animator names, and the
// pin geometry offsets. UseLayerTable puts the layer names into the engine's layer table.
#pragma once

#include <cstdint>
#include <string_view>

namespace Pellar_Tavlin::Common {

class Constant {
 public:
  Constant() = delete;

  // Level asset keys; {0} is the level number in decimal.
  static constexpr const char* LEVEL = "Level_{0}";
  static constexpr const char* LEVEL_COLLECTION = "LevelPuzzle_{0}";
  static constexpr const char* LEVEL_OTHER = "LevelOther_{0}";
  static constexpr const char* LEVEL_MISSION = "LevelMission_{0}";
  static constexpr const char* LEVEL_BRAIN = "LevelBrain_{0}";

  // Label formats.
  static constexpr const char* LEVEL_TEXT = "LEVEL {0}";
  static constexpr const char* LEVEL_BONUS_TEXT = "LEVEL BONUS";
  static constexpr const char* LOADING = "Loading {0}%";

  // Settings assets loaded by path.
  static constexpr const char* CONFIG_PATH = "Config";
  static constexpr const char* UI_CONFIG_PATH = "UIConfig";
  static constexpr const char* PET_DATA_PATH = "Petdata";
  static constexpr const char* PET_COLLECTION_PATH = "PetCollection";
  static constexpr const char* EFFECT_RESOURCE_PATH = "EffectResource";
  static constexpr const char* SKIN_RESOURCE_PATH = "SkinResource";

  // Physics layers the pieces compare contacts with.
  static constexpr const char* LAYER_TARGET = "Target";
  static constexpr const char* LAYER_GROUND = "Ground";
  static constexpr const char* LAYER_STONE = "Stone";
  static constexpr const char* LAYER_ICE_BLOCK = "IceBlock";
  static constexpr const char* LAYER_BULLET = "Bullet";
  static constexpr const char* LAYER_PLAYER = "Player";
  static constexpr const char* LAYER_PET = "Pet";
  static constexpr const char* LAYER_DIE = "Die";
  static constexpr const char* LAYER_NOTHING = "Nothing";
  static constexpr const char* LAYER_PIN = "Pin";
  static constexpr const char* LAYER_BALL = "Ball";
  static constexpr const char* LAYER_FIRE = "Fire";
  static constexpr const char* LAYER_ICE = "Ice";
  static constexpr const char* LAYER_POISON = "Poison";
  static constexpr const char* LAYER_ELEMENT = "Element";
  static constexpr const char* LAYER_TRAP = "Trap";
  static constexpr const char* LAYER_THEIF = "Theif";
  static constexpr const char* LAYER_ITEM = "Item";
  static constexpr const char* LAYER_ROPE = "Rope";
  static constexpr const char* LAYER_BOMB = "Bomb";
  static constexpr const char* LAYER_EVENT = "Event";
  static constexpr const char* LAYER_ENEMY = "Enemy";
  // Where a delivered target is moved so it leaves the level's contacts.
  static constexpr const char* LAYER_OUT_SIDE = "OutSide";

  // Object tags. TAG_ICE is the liquid, not the block.
  static constexpr const char* TAG_STICK = "Stick";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_ENEMY = "Enemy";
  static constexpr const char* TAG_FIRE = "Fire";
  static constexpr const char* TAG_WATER = "Water";
  static constexpr const char* TAG_POISON = "Poison";
  static constexpr const char* TAG_ICE = "IceLiquid";
  static constexpr const char* TAG_ICE_BLOCK = "IceBlock";
  static constexpr const char* TAG_STONE = "Stone";
  static constexpr const char* TAG_STONE_LIQUID = "StoneLiquid";
  static constexpr const char* TAG_BOX = "Box";
  static constexpr const char* TAG_KEY = "Key";
  static constexpr const char* TAG_COIN = "Coin";
  static constexpr const char* TAG_CANDY = "Candy";
  static constexpr const char* TAG_CHEST = "Chest";
  static constexpr const char* TAG_ROPE = "Rope";
  static constexpr const char* TAG_BULLET = "Bullet";
  static constexpr const char* TAG_GROUND_JUMP = "Ground_Jump";
  static constexpr const char* TAG_ROSE = "Rose";
  static constexpr const char* TAG_COAL = "Coal";

  // Character animations.
  static constexpr const char* ANIM_IDLE = "Idle";
  static constexpr const char* ANIM_RUN = "Run";
  static constexpr const char* ANIM_FLY = "Fly";
  static constexpr const char* ANIM_DIE = "Die";
  static constexpr const char* ANIM_YAWN = "Yawn";
  static constexpr const char* ANIM_SEE = "See";
  static constexpr const char* ANIM_SLEEP = "Sleep";
  static constexpr const char* ANIM_PICK = "Pick";
  static constexpr const char* ANIM_DIE_ICE = "Die_Ice";
  static constexpr const char* ANIM_DIE_FIRE = "Die_Fire";
  static constexpr const char* ANIM_ATTACK = "Attack";
  static constexpr const char* ANIM_VICTORY = "Win";
  static constexpr const char* ANIM_TAKE_DAME = "Take_Dame";
  static constexpr const char* ANIM_AFRAID = "Afraid";
  static constexpr const char* ANIM_OPEN = "Open";
  static constexpr const char* ANIM_CRY = "Cry";
  static constexpr const char* ANIM_EMPTY = "Empty";

  // Bool parameters of the character animators.
  static constexpr const char* PARAMETER_IS_YAWN = "IsYawn";
  static constexpr const char* PARAMETER_IS_SEE = "IsSee";
  static constexpr const char* PARAMETER_IS_IDLE = "IsIdle";
  static constexpr const char* PARAMETER_IS_WIN = "IsWin";

  // Pin geometry, in scene units.
  static constexpr float DELTAL_STICK_HEAD = 0.215f;
  static constexpr float DEAULT_STICK_A = 1.321f;
  static constexpr float DELTA_MOVEMENT_STICK_HEAD = 0.5f;
  static constexpr float DELTA_DYNAMIC_STICK_HEAD2 = 0.205f;
  static constexpr float DELTA_DYNAMIC_STICK_HEAD = 0.205f;
  static constexpr float DELTA_DYNAMIC_STICK = -0.544f;

  // The game's layer table: index and name. Layers 0 to 5 are the engine's usual built-in ones.
  struct LayerSlot {
    int32_t index;
    const char* name;
  };
  static constexpr LayerSlot LAYER_TABLE[] = {
      {0, "Default"},         {1, "TransparentFX"},   {2, "Ignore Raycast"},  {4, "Water"},
      {5, "UI"},              {8, LAYER_TARGET},      {9, LAYER_GROUND},      {10, LAYER_STONE},
      {11, LAYER_ICE_BLOCK},  {12, LAYER_BULLET},     {13, LAYER_PLAYER},     {14, LAYER_PET},
      {15, LAYER_DIE},        {16, LAYER_NOTHING},    {17, LAYER_PIN},        {18, LAYER_BALL},
      {19, LAYER_FIRE},       {20, LAYER_ICE},        {21, LAYER_POISON},     {22, LAYER_ELEMENT},
      {23, LAYER_TRAP},       {24, LAYER_THEIF},      {25, LAYER_ITEM},       {26, LAYER_ROPE},
      {27, LAYER_BOMB},       {28, LAYER_EVENT},      {29, LAYER_ENEMY},      {30, LAYER_OUT_SIDE},
  };

  // Names the engine's layers after LAYER_TABLE. The engine clears its table for every runtime; the
  // program's list of process-wide resets names them again. Safe to call more than once.
  static void UseLayerTable();
};

}  // namespace Pellar_Tavlin::Common
