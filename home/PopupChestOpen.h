// PopupChestOpen: opens every waiting chest, biggest kind first: one at a time with the chest's
// animation and a flight and flip of its cards, or all the rest at once with a tally. A chest's cards
// are stored when its reveal begins and extra copies become tokens at once, so leaving early loses
// nothing; chests still waiting stay counted in the game state.
#pragma once

#include <cstdint>
#include <functional>
#include <stack>
#include <vector>

#include "data/Sound.h"
#include "home/CardItem.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupChestOpen : public PopupBase {
 public:
  std::function<void()> actionClose;
  engine::Ref<engine::Transform> _containOpenOne;
  engine::Ref<engine::ScrollRect> _scrollOpenAll;
  engine::Ref<engine::Transform> _containOpenAll;
  std::shared_ptr<const engine::Template> _cardItemPrefab;
  std::vector<engine::Ref<skeleton::SkeletonGraphic>> _listSkeletonChest;  // kind k at k - 1
  engine::Ref<engine::Transform> _chestPos;
  engine::Ref<engine::Transform> _groupCard;
  engine::Ref<engine::Transform> _contain;
  float _timeMove = 0.6f;
  float _timeRota = 0.4f;
  float _timeCardStep = 0.2f;  // delay between two cards of one chest
  std::vector<float> _cardScales = {1.4f, 1.3f, 1.2f};  // by kind
  float _scaleTally = 1.2f;
  engine::Ref<ButtonBase> btnClose;
  engine::Ref<ButtonBase> _btnTapNext;
  engine::Ref<ButtonBase> _btnClaimAll;
  Data::Sound _soundOpenChest;
  engine::Ref<engine::SceneObject> _txtTapToContinue;
  engine::Ref<engine::SceneObject> _txtTapClaimOne;
  engine::Ref<engine::Transform> chestStart;  // where the chest flies in from, or none
  int32_t typeChestMove = 0;
  engine::Ref<engine::Transform> _chestStart;  // the flying chest
  engine::Ref<engine::Image> _imgChestStart;
  engine::Vector3 _scaleChestDefault = engine::Vector3::one();
  engine::SpriteRef _spriteChest1, _spriteChest2, _spriteChest3;
  engine::Ref<engine::SceneObject> _numChestObj;
  engine::Ref<engine::Label> _txtNumOpenChest;

  int32_t _listNumChest[3] = {};
  int32_t _orderChestOpen = 0;
  std::stack<int32_t> _stackChest;

  static void Fields(engine::FieldTable<PopupChestOpen>& t);

  void Initialize(std::function<void()> actionClose, engine::Transform* posChestStart, int32_t typeChestMove);
  void OpenOneChest();
  void ClaimAll();
  // The close button: closes the screen, then runs actionClose.
  void Back();
  void SetupOpenChest(int32_t order);
  void OnOpenChest(skeleton::TrackEntry* trackEntry);

  // The card views of the chest on show, in card order (for tests and the reveal's end).
  std::vector<CardItem*> CardViews() const;
  std::vector<CardItem*> TallyViews() const;

 protected:
  void OnCreate() override;

 private:
  CardItem* MakeCard(engine::Transform* parent);
  void OpenFirst();
  void AfterReveal();
  int32_t _opening = 0;  // counts openings, so a late callback of an earlier one is dropped
};

}  // namespace Pellar_Tavlin::UI
