// The card records: one card, an album of cards and a chest kind that gives cards. The catalogue
// that holds them and the stored card state come with the card collection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct CardData {
  std::string _id;  // prefix of the card's stored keys
  engine::SpriteRef _image;
  int32_t _star = 1;  // 1 to 5
  // The album showed this card's new mark during the present visit of the collection (not stored).
  bool IsCheckNewInCollection = false;
};

struct CardAlbum {
  std::string _id;    // prefix of the album's stored key
  std::string _name;  // also names its localisation term
  engine::SpriteRef _image;
  std::vector<CardData> listCardData;  // display order
  int32_t _order = 0;                  // unlock position, 1 for the first album
  int32_t _levelRoom = 0;              // room level that unlocks it
  bool _isCoin = true;                 // completing it pays coins
  int32_t _coinValue = 0;              // before the game's coin multiplier
};

struct CardChestData {
  std::string _id;
  int32_t _order = 0;  // chest kind 1, 2 or 3
  std::string _name;
  engine::SpriteRef _image;
  int32_t _coin = 0;                // shop price
  std::vector<int32_t> listRatio;   // per star class, starting chance in percent
  std::vector<int32_t> listFactor;  // per star class, share of chance moved there after another class is drawn
  int32_t _numCardOpen = 9;         // cards per chest
  std::string _chestDataAsset;      // the chest's skeleton animation
};

}  // namespace Pellar_Tavlin::Data
