// The card records: one card, an album of cards and a chest kind that gives cards, with the card state
// each keeps in the preference store under its id (copies owned, first shown from a chest, new mark
// acknowledged; an album's completion reward handed out).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"

namespace Pellar_Tavlin::Data {

struct CardData {
  std::string _id;  // prefix of the card's stored keys
  engine::SpriteRef _image;
  int32_t _star = 1;  // 1 to 5
  // The album showed this card's new mark during the present visit of the collection (not stored).
  mutable bool IsCheckNewInCollection = false;

  const std::string& Id() const { return _id; }
  const engine::SpriteRef& Image() const { return _image; }
  int32_t Star() const { return _star; }

  // Copies owned, stored under id + "_numcurrent"; 0 means missing.
  int32_t NumCurrent() const;
  void NumCurrent(int32_t value) const;
  bool IsHave() const { return NumCurrent() > 0; }
  // Shown once already as drawn from a chest (id + "_firstopen", 0/1).
  bool IsFirstOpen() const;
  void IsFirstOpen(bool value) const;
  // The new mark in the album was acknowledged (id + "_ischeckednew", 0/1).
  bool IsCheckedNew() const;
  void IsCheckedNew(bool value) const;

  static void Fields(engine::FieldTable<CardData>& t) {
    t.Field("_id", &CardData::_id).Field("_image", &CardData::_image).Field("_star", &CardData::_star, 1);
  }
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

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  const engine::SpriteRef& Image() const { return _image; }
  const std::vector<CardData>& ListCardData() const { return listCardData; }
  int32_t Order() const { return _order; }
  int32_t LevelRoomUnlock() const { return _levelRoom; }
  bool IsRewardCoin() const { return _isCoin; }
  int32_t CoinRewardValue() const { return _coinValue; }

  // Cards with at least one copy.
  int32_t NumCardOpen() const;
  bool IsAllOwned() const { return NumCardOpen() == static_cast<int32_t>(listCardData.size()); }
  // The completion reward was handed out: "True"/"False" text under id + "_iscomplete".
  bool IsComplete() const;
  void IsComplete(bool value) const;
  // Missing cards, in album order.
  std::vector<const CardData*> GetCardNotCollect() const;

  static void Fields(engine::FieldTable<CardAlbum>& t) {
    t.Field("_id", &CardAlbum::_id)
        .Field("_name", &CardAlbum::_name)
        .Field("_image", &CardAlbum::_image)
        .Field("listCardData", &CardAlbum::listCardData)
        .Field("_order", &CardAlbum::_order)
        .Field("_levelRoom", &CardAlbum::_levelRoom)
        .Field("_isCoin", &CardAlbum::_isCoin, true)
        .Field("_coinValue", &CardAlbum::_coinValue);
  }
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
  skeleton::SkeletonDataAssetRef _chestDataAsset;  // the chest's animation

  const std::string& Id() const { return _id; }
  int32_t Order() const { return _order; }
  const std::string& Name() const { return _name; }
  const engine::SpriteRef& Image() const { return _image; }
  int32_t Coin() const { return _coin; }
  const std::vector<int32_t>& ListRatio() const { return listRatio; }
  const std::vector<int32_t>& ListFactor() const { return listFactor; }
  int32_t NumCardOpen() const { return _numCardOpen; }
  const skeleton::SkeletonDataAssetRef& ChestDataAsset() const { return _chestDataAsset; }

  static void Fields(engine::FieldTable<CardChestData>& t) {
    t.Field("_id", &CardChestData::_id)
        .Field("_order", &CardChestData::_order)
        .Field("_name", &CardChestData::_name)
        .Field("_image", &CardChestData::_image)
        .Field("_coin", &CardChestData::_coin)
        .Field("listRatio", &CardChestData::listRatio)
        .Field("listFactor", &CardChestData::listFactor)
        .Field("_numCardOpen", &CardChestData::_numCardOpen, 9)
        .Field("_chestDataAsset", &CardChestData::_chestDataAsset);
  }
};

}  // namespace Pellar_Tavlin::Data
