// CardItem: one card view, shared by the chest opening (chest mode: not clickable, new mark on the
// first draw ever, the copy count of a claim-all tally) and the album book (album mode: clickable,
// copy count, new mark until acknowledged). CheckExChange turns the extra copies of the card shown
// into card tokens at once and, a moment later, swaps the owned look for the token count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "home/CardData.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class CardItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::SceneObject> _shine;  // the picture's shine, on in chest mode
  engine::Ref<engine::SceneObject> _imgNew;
  engine::Ref<engine::SceneObject> _lockObj;
  engine::Ref<engine::SceneObject> _activeObj;
  engine::Ref<engine::SceneObject> _imgNum;
  engine::Ref<engine::Label> _txtNum;
  engine::Ref<ButtonBase> _btnClick;
  engine::Ref<engine::SceneObject> _groupExchange;
  engine::Ref<engine::Label> _txtCardTokenCount;
  float _timeExchange = 0.25f;  // seconds before the exchanged look shows

  // The card shown, by id (looked up in the catalogue when needed); empty before Initialize.
  std::string _cardId;
  std::function<void(const Data::CardData*)> _actionClick;

  static void Fields(engine::FieldTable<CardItem>& t);

  void Awake() override;
  void Initialize(const Data::CardData* data, bool isOpenChest, int32_t numCard,
                  std::function<void(const Data::CardData*)> actionClick);
  // Only for an owned card with more than one copy: tokens now, copies back to 1, the token look
  // after _timeExchange seconds. Returns the tokens added.
  int32_t CheckExChange();
  // Album mode: hands the card to the click callback.
  void Click();

  const Data::CardData* Data() const;
  bool IsOpenChest() const { return _isOpenChest; }

 private:
  bool _isOpenChest = false;
};

}  // namespace Pellar_Tavlin::UI
