/*
 * Answers card and album look-ups from the catalogue's lists and works out what a chest gives. A
 * draw builds one shuffled pool per star class from the unlocked albums, then ChestDrawRatio turns
 * each roll into a class and shifts chance away from it before the next roll. Card pointers handed
 * out point into the catalogue's own vectors, so those lists must not change while a caller holds
 * one. Drawing reads the owned counts without changing them; the exchange and the new-mark step do
 * write.
 */
#include "home/CardResource.h"

#include <set>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/HomeCardDataResources.h"

namespace Pellar_Tavlin::Data {

namespace {

int32_t At(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

// Fisher-Yates from the back, one Next(n) per step, on the caller's generator.
void ShuffleWith(std::vector<const CardData*>& cards, Orvek::Common::Random& rand) {
  // Next(n) must stay below n for the index to fit. A list of n cards uses n - 1 numbers and a
  // list of 0 or 1 uses none, so pool sizes decide which numbers the later draws get.
  auto n = static_cast<int32_t>(cards.size());
  while (n > 1) {
    const int32_t k = rand.Next(n);
    --n;
    std::swap(cards[static_cast<size_t>(k)], cards[static_cast<size_t>(n)]);
  }
}

}  // namespace

void ChestDrawRatio::Start(const CardChestData& chest) {
  for (int32_t k = 0; k < kClasses; ++k) ratio[k] = At(chest.listRatio, k);
}

// With ratios 60, 30, 10, 0, 0 the running sum goes 60, 90, 100, so roll 60 gives class 0 and roll
// 61 gives class 1.
int32_t ChestDrawRatio::Pick(int32_t roll) const {
  int32_t sum = 0;
  for (int32_t k = 0; k < kClasses; ++k) {
    sum += ratio[k];
    if (sum >= roll) return k;
  }
  return -1;
}

// With ratios 60, 30, 10, 0, 0, factors 0, 20, 15, 10, 5 and s = 0, the undrawn classes take 20,
// 15, 10 and 5 in turn, leaving 10, 50, 25, 10, 5. The total stays 100 because each step takes
// from s exactly what it gives.
void ChestDrawRatio::MoveFrom(int32_t s, const CardChestData& chest) {
  if (s < 0 || s >= kClasses) return;
  drawn[s] = true;
  bool moved = false;
  for (int32_t k = 0; k < kClasses; ++k) {
    if (drawn[k]) continue;
    const int32_t factor = At(chest.listFactor, k);
    // When the factor would use up s, the class gets just the remainder; classes after it then get
    // 0.
    const int32_t l = ratio[s] - factor > 0 ? factor : ratio[s];
    ratio[s] -= l;
    ratio[k] += l;
    // Set even when l is 0: it records that an undrawn class exists, not that chance moved.
    moved = true;
  }
  if (moved) return;
  for (int32_t k = 0; k < kClasses; ++k) drawn[k] = false;
  Start(chest);
}

CardResource& CardResource::Instance() { return Catalogue<CardResource>::Get(path); }

const CardAlbum* CardResource::GetCardAlbumById(const std::string& id) const {
  for (const CardAlbum& a : listCardAlbum)
    if (a._id == id) return &a;
  return listCardAlbum.empty() ? nullptr : &listCardAlbum.front();
}

const CardAlbum* CardResource::GetCardAlbumByOrder(int32_t order) const {
  for (const CardAlbum& a : listCardAlbum)
    if (a._order == order) return &a;
  return listCardAlbum.empty() ? nullptr : &listCardAlbum.front();
}

const CardChestData* CardResource::GetChestById(const std::string& id) const {
  for (const CardChestData& c : listCardChest)
    if (c._id == id) return &c;
  return listCardChest.empty() ? nullptr : &listCardChest.front();
}

const CardChestData* CardResource::GetChestByOrder(int32_t order) const {
  for (const CardChestData& c : listCardChest)
    if (c._order == order) return &c;
  return listCardChest.empty() ? nullptr : &listCardChest.front();
}

const CardData* CardResource::GetCardById(const std::string& id) const {
  for (const CardAlbum& a : listCardAlbum)
    for (const CardData& c : a.listCardData)
      if (c._id == id) return &c;
  return nullptr;
}

// Album orders count from 1, so an unlocked count of 2 opens the albums with orders 1 and 2.
bool CardResource::IsUnlocked(const CardAlbum& album) const { return album._order <= GameData::NumCardAlbumCurrent(); }

std::vector<const CardData*> CardResource::ListStarCard(int32_t star) const {
  std::vector<const CardData*> cards;
  for (const CardAlbum& a : listCardAlbum) {
    if (!IsUnlocked(a)) continue;
    for (const CardData& c : a.listCardData)
      if (c._star == star) cards.push_back(&c);
  }
  return cards;
}

std::vector<const CardData*> CardResource::ListStarCardNoHave(int32_t star) const {
  std::vector<const CardData*> cards;
  for (const CardData* c : ListStarCard(star))
    if (!c->IsHave()) cards.push_back(c);
  return cards;
}

std::vector<const CardData*> CardResource::ListCardUnlockChest(const std::string& idChest) const {
  return ListCardUnlockChest(idChest, Orvek::Common::Rand::ThreadSafe());
}

std::vector<const CardData*> CardResource::ListCardUnlockChest(const std::string& idChest,
                                                               Orvek::Common::Random& rand) const {
  // pools[s] holds the cards of s + 1 stars. Shuffling each pool once makes its front card a
  // random pick for the draws below.
  std::vector<const CardData*> pools[kStarClasses];
  for (int32_t s = 0; s < kStarClasses; ++s) {
    pools[s] = ListStarCard(s + 1);
    ShuffleWith(pools[s], rand);
  }
  // The drawn marks last for the whole call; each matching chest kind restarts the chance.
  ChestDrawRatio ratio;
  std::vector<const CardData*> result;
  // The nearest pool at or below class s that holds a card; -1 when all are empty.
  auto poolFrom = [&](int32_t s) {
    for (int32_t p = s; p >= 0; --p)
      if (!pools[p].empty()) return p;
    return -1;
  };

  for (const CardChestData& chest : listCardChest) {
    if (chest._id != idChest) continue;
    ChestDrawRatio& work = ratio;
    work.Start(chest);
    // Limits the steering to one missing card per chest kind; other draws can still give a missing
    // card by the luck of the shuffle.
    bool newGiven = false;
    for (int32_t draw = 0; draw < chest._numCardOpen; ++draw) {
      // Both numbers are taken before any test, so each draw uses two whatever its outcome. b
      // picks the star class, c decides whether to look for a missing card.
      const int32_t b = rand.Next(100);
      const int32_t c = rand.Next(100);
      const int32_t s = work.Pick(b);
      if (s < 0) continue;
      const int32_t p = poolFrom(s);
      if (p >= 0) {
        std::vector<const CardData*>& pool = pools[p];
        size_t take = 0;
        // The chance belongs to the rolled class s, even when the card comes from a lower pool p.
        // With an entry of 30, c from 0 to 30 passes. If the pool has no missing card, the front
        // card is taken and newGiven stays false, so a later draw can try again.
        if (c <= At(listRatioCardNoHave, s) && !newGiven) {
          for (size_t i = 0; i < pool.size(); ++i)
            if (pool[i]->NumCurrent() == 0) {
              take = i;
              newGiven = true;
              break;
            }
        }
        result.push_back(pool[take]);
        // Removing the card is what keeps it from being drawn twice, since the stored counts do
        // not change during the call.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(take));
      }
      // Runs for the rolled class even when no pool could give a card, so an empty class loses
      // chance too.
      work.MoveFrom(s, chest);
    }
  }
  return result;
}

void CardResource::SetupCardNew() const {
  for (const CardAlbum& a : listCardAlbum) {
    if (!IsUnlocked(a)) continue;
    // Cards already acknowledged are passed over, which saves a needless write.
    for (const CardData& c : a.listCardData)
      if (c.IsCheckNewInCollection && !c.IsCheckedNew()) c.IsCheckedNew(true);
  }
}

int32_t CardResource::ExchangeExtraCopies(const CardData& card) {
  const int32_t copies = card.NumCurrent();
  if (copies <= 1) return 0;
  const HomeCardRewardData* rate = HomeCardDataResources::Instance().GetCardRewardDataByStar(card._star);
  // Four copies at a rate of 50 give 3 * 50 = 150 tokens. The product is made in 64 bits so that
  // it cannot overflow before the cap below.
  const int64_t tokens = rate ? static_cast<int64_t>(copies - 1) * rate->RewardCount() : 0;
  const int32_t added = tokens > INT32_MAX ? INT32_MAX : static_cast<int32_t>(tokens);
  GameData::UpdateCardTokenCount(added);
  // The count was read at the top, so resetting it here does not affect the tokens; a second call
  // finds one copy and adds nothing.
  card.NumCurrent(1);
  return added;
}

// Stops at the first problem, so fixing one entry may bring up the next.
std::string CardResource::Check(const CardResource& catalogue) {
  const std::string where = std::string("resources/") + path + ".json: ";
  if (catalogue.listCardAlbum.empty()) return where + "listCardAlbum has no album";
  if (catalogue.listRatioCardNoHave.size() != kStarClasses)
    return where + "listRatioCardNoHave needs 5 entries, has " + std::to_string(catalogue.listRatioCardNoHave.size());
  // Albums and cards share this set, so a card may not reuse an album's id either.
  std::set<std::string> ids;
  for (size_t i = 0; i < catalogue.listCardAlbum.size(); ++i) {
    const CardAlbum& a = catalogue.listCardAlbum[i];
    const std::string at = where + "listCardAlbum[" + std::to_string(i) + "]";
    if (a._id.empty() || !ids.insert(a._id).second) return at + "._id '" + a._id + "' is empty or used twice";
    // IsUnlocked compares the order with a count, so a gap or a swap would open the wrong albums.
    if (a._order != static_cast<int32_t>(i) + 1)
      return at + "._order is " + std::to_string(a._order) + ", albums unlock in list order from 1";
    for (size_t j = 0; j < a.listCardData.size(); ++j) {
      const CardData& c = a.listCardData[j];
      const std::string cat = at + ".listCardData[" + std::to_string(j) + "]";
      if (c._id.empty() || !ids.insert(c._id).second) return cat + "._id '" + c._id + "' is empty or used twice";
      // The draw builds pools for stars 1 to 5, so a card outside that range could not be drawn.
      if (c._star < 1 || c._star > kStarClasses) return cat + "._star " + std::to_string(c._star) + " is not 1 to 5";
    }
  }
  for (size_t i = 0; i < catalogue.listCardChest.size(); ++i) {
    const CardChestData& c = catalogue.listCardChest[i];
    const std::string at = where + "listCardChest[" + std::to_string(i) + "]";
    if (c.listRatio.size() != kStarClasses || c.listFactor.size() != kStarClasses)
      return at + ": listRatio and listFactor need 5 entries each";
    if (c._order < 1 || c._order > 3) return at + "._order " + std::to_string(c._order) + " is not a kind 1 to 3";
    const int32_t most = c._order == 1 ? 2 : c._order == 2 ? 4 : 8;
    if (c._numCardOpen < 1 || c._numCardOpen > most)
      return at + "._numCardOpen " + std::to_string(c._numCardOpen) + " does not fit the kind's layout of " +
             std::to_string(most) + " cards";
  }
  return {};
}

}  // namespace Pellar_Tavlin::Data
