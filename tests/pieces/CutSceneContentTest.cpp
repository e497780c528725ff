// Every cut scene of the gameplay scene plays its state from start to end: each timeline event finds
// its handler, every named animation and sound exists, and the story lasts 5 to 12 seconds.
#include <gtest/gtest.h>

#include "data/util/Waits.h"
#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

struct SceneCase {
  const char* templateName;
  const char* state;
};

const SceneCase kScenes[] = {
    {"cut_scene_1", "Action"},           {"cut_scene_2", "Action"},   {"cut_scene_3", "Action"},
    {"cut_scene_4", "Action4"},          {"cut_scene_7", "Action7"},  {"cut_scene_8", "Action8"},
    {"cut_scene_help_santa", "Action"},  {"cut_scene_5", "Travel_Plane"},
    {"cut_scene_travel_car", "Travel_Car"},
};

class CutSceneContentTest : public CutSceneTest {};

TEST_F(CutSceneContentTest, EveryScenePlaysItsStoryToTheEnd) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(c.templateName);
    engine::SceneObject* scene = PlaceScene(c.templateName);
    ASSERT_NE(scene, nullptr);
    engine::Animator* timeline = Show(scene, c.state);
    ASSERT_NE(timeline, nullptr);
    const float length = Pellar_Tavlin::Common::Extension::GetAnimationLenght(timeline, c.state, 1.0f);
    EXPECT_GE(length, 5.0f);
    EXPECT_LE(length, 12.0f);
    ASSERT_TRUE(timeline->FindClip(c.state)) << "the state plays a clip of its own name";
    const int shots = 4;
    for (int i = 1; i <= shots; ++i) {
      Seconds(length / shots);
      Shot((std::string(c.templateName) + "_" + std::to_string(i)).c_str());
    }
    Seconds(0.5f);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::WarningCount(), 0) << "a figure or sound named by the scene is missing";
    engine::DestroyImmediate(scene);
  }
}

}  // namespace
}  // namespace piecestest
