// The card catalogue, loaded once by path "CardResource": the chest kinds, the albums in display order
// and, per star class, the chance that a draw aims at a missing card. It answers the look-ups the card
// screens make and draws the cards one chest gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Random.h"
#include "home/CardData.h"

namespace Pellar_Tavlin::Data {

// The working chance of one chest's draws: the star class a roll lands on, and the move of chance
// away from a drawn class towards the classes not drawn yet.
struct ChestDrawRatio {
  static constexpr int32_t kClasses = 5;
  int32_t ratio[kClasses] = {};
  bool drawn[kClasses] = {};

  // Restarts from the chest's table (missing entries read 0); the drawn marks stay.
  void Start(const CardChestData& chest);
  // The class index (0 = 1 star) at which the running sum of the ratios first reaches roll; -1
  // when it never does.
  int32_t Pick(int32_t roll) const;
  // Marks s drawn and moves each undrawn class's factor (or all that is left) from s to it, in
  // class order. When every class is drawn already, clears the marks and restarts from the table.
  void MoveFrom(int32_t s, const CardChestData& chest);
};

class CardResource {
 public:
  static constexpr const char* path = "CardResource";
  static constexpr int32_t kStarClasses = 5;

  std::vector<CardChestData> listCardChest;
  std::vector<CardAlbum> listCardAlbum;
  std::vector<int32_t> listRatioCardNoHave;  // entry 0 = 1 star

  static CardResource& Instance();

  const std::vector<CardChestData>& ListCardChest() const { return listCardChest; }
  const std::vector<CardAlbum>& ListCardAlbum() const { return listCardAlbum; }

  // The album (chest kind) with that id or order; the first one when none matches; none when the
  // catalogue has none at all.
  const CardAlbum* GetCardAlbumById(const std::string& id) const;
  const CardAlbum* GetCardAlbumByOrder(int32_t order) const;
  const CardChestData* GetChestById(const std::string& id) const;
  const CardChestData* GetChestByOrder(int32_t order) const;
  // The card with that id in any album; none when no album has it.
  const CardData* GetCardById(const std::string& id) const;
  // Albums whose order is within GameData's unlocked album count, in list order.
  bool IsUnlocked(const CardAlbum& album) const;

  // Cards of that star class in the unlocked albums, albums and cards in list order (the missing
  // ones only, for the second).
  std::vector<const CardData*> ListStarCard(int32_t star) const;
  std::vector<const CardData*> ListStarCardNoHave(int32_t star) const;

  // The cards one chest of the kind idChest gives, in draw order, never the same card twice. A draw
  // whose class has no cards falls back to lower classes only; it may give nothing, so a chest can
  // give fewer cards than its count. Stores nothing.
  std::vector<const CardData*> ListCardUnlockChest(const std::string& idChest) const;
  std::vector<const CardData*> ListCardUnlockChest(const std::string& idChest, Orvek::Common::Random& rand) const;

  // Acknowledges the new marks the collection showed during this visit.
  void SetupCardNew() const;

  // Turns a card's copies beyond the first into card tokens at its star class's rate (0 tokens for
  // a class without a rate) and leaves one copy. Returns the tokens added; a card with one copy or
  // none is left alone.
  static int32_t ExchangeExtraCopies(const CardData& card);

  // What makes the catalogue unusable, as a located message; empty when it is sound.
  static std::string Check(const CardResource& catalogue);

  static void Fields(engine::FieldTable<CardResource>& t) {
    t.Field("listCardChest", &CardResource::listCardChest)
        .Field("listCardAlbum", &CardResource::listCardAlbum)
        .Field("listRatioCardNoHave", &CardResource::listRatioCardNoHave);
  }
};

}  // namespace Pellar_Tavlin::Data
