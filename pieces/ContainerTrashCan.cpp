/*
 * Counts dirty balls that enter the area by the character and turns one too many into a loss.
 * Start works out the limit and subscribes to the area; ActionTriggerEnter then pulls each dirty
 * ball in, counts it and, past the limit, makes the characters play their lose and breaks the can
 * after a delay. OnDestroy ends the subscription.
 */
#include "pieces/ContainerTrashCan.h"

#include <vector>

#include "data/Config.h"
#include "data/Constant.h"
#include "flow/LevelMap.h"
#include "pieces/PlayerController.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Component::CollisionComponent;

void ContainerTrashCan::Fields(engine::FieldTable<ContainerTrashCan>& t) {
  t.Inherit<Container>()
      .Field("m_CollisionCheckPlayer", &ContainerTrashCan::m_CollisionCheckPlayer)
      .Field("PlayerPos", &ContainerTrashCan::PlayerPos)
      .Field("numBallDirty", &ContainerTrashCan::numBallDirty)
      .Field("m_countBallStart", &ContainerTrashCan::m_countBallStart)
      .Field("m_isCount", &ContainerTrashCan::m_isCount, true);
}

int32_t ContainerTrashCan::DirtyBallsTolerated(int32_t countMaxValue, int32_t winPercent) {
  if (countMaxValue == 0) return kDirtyWithoutCount;
  // At 100 % no dirty ball can be spared; past it the ratio means nothing.
  if (winPercent >= 100) return 0;
  // Whole-number division: 80 % gives 80 / 20 = 4, so a countMax of 20 tolerates 20 / 4 + 1 = 6
  // dirty balls. 70 % gives 70 / 30 = 2, so 11.
  const int32_t q = winPercent / (100 - winPercent);
  // Below 50 % the quotient is 0 (40 / 60), and this return also prevents dividing by it.
  if (q <= 0) return 0;
  return static_cast<int32_t>(static_cast<double>(countMaxValue) / static_cast<double>(q)) + 1;
}

void ContainerTrashCan::Start() {
  if (!listening_) {
    if (CollisionComponent* area = m_CollisionCheckPlayer.get()) {
      area->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &ContainerTrashCan::ActionTriggerEnter);
      listening_ = true;
    } else {
      engine::Log::Warning("ContainerTrashCan '" + gameObject()->name() +
                           "': no m_CollisionCheckPlayer; dirty balls that reach the character are not counted");
    }
  }
  numBallDirty = DirtyBallsTolerated(countMax, Pellar_Tavlin::Data::Config::WinPercent());
}

void ContainerTrashCan::OnDestroy() {
  Container::OnDestroy();
  // The area may outlive the can and would otherwise call into a destroyed object; listening_
  // limits this to a subscription Start really made.
  if (CollisionComponent* area = m_CollisionCheckPlayer.get(); area && listening_)
    area->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &ContainerTrashCan::ActionTriggerEnter);
  listening_ = false;
}

void ContainerTrashCan::ActionTriggerEnter(SceneObject* obj) {
  if (!obj || obj->layer() != engine::LayerMask::NameToLayer(Pellar_Tavlin::Common::Constant::LAYER_BALL)) return;
  Ball* ball = obj->GetComponentInParent<Ball>(true);
  if (!ball || ball->type != EBallType::BALL_DIRY) return;

  SceneObject* at = PlayerPos.get();
  // Without PlayerPos the ball only moves a little around the place where it entered.
  const Vector3 base = at ? at->transform()->position() : obj->transform()->position();
  const engine::Vector2 spread = engine::Random::insideUnitCircle() * kPlayerSpread;
  engine::Ref<Ball> pulled(ball);
  ball->MoveToTarget(base + Vector3(spread.x, spread.y, 0.0f), [pulled] {
    if (Ball* b = pulled.get()) b->gameObject()->SetActive(false);
  });

  m_countBallStart += 1;
  // With a limit of 6, balls 1 to 6 return here and the seventh loses. Clearing m_isCount lets
  // later balls still be pulled in and hidden without a second loss.
  if (!m_isCount || m_countBallStart <= numBallDirty) return;
  m_isCount = false;
  // Every character of the level gets dirty, then the can breaks.
  std::vector<engine::Ref<PlayerController>> cast;
  // The characters are gathered into a separate list, so the loop below does not walk the map's
  // own list while LoseDirty runs.
  if (Pellar_Tavlin::Control::LevelMap* map = LevelMapOf()) {
    if (map->IsMorePlayer())
      cast = map->Players();
    else if (PlayerController* p = map->Player())
      cast.emplace_back(p);
  }
  // Reached without a map, or when the map names no character.
  if (cast.empty())
    if (PlayerController* p = LevelPlayer()) cast.emplace_back(p);
  for (auto& p : cast)
    if (PlayerController* pc = p.get()) pc->LoseDirty();
  engine::Ref<ContainerTrashCan> self(this);
  After(kBreakAfterWrongBall, [self] {
    if (ContainerTrashCan* me = self.get()) me->Break(nullptr);
  });
}
