// Audio sources and animators declared as data: named sounds and controllers resolve through the
// registry's asset kinds, and properties with effects are set through their setters.
#include <gtest/gtest.h>

#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"
#include "platform/json/Json.h"

using namespace engine;

namespace {

TEST(MediaFieldsTest, SoundsAndControllersByName) {
  Runtime runtime;
  Audio::UseNullOutput();
  auto beep = AudioClip::FromJson(*json::Parse(R"({"waveform": "sine", "frequency": 440, "duration": 0.1})"), "beep");
  ASSERT_NE(beep, nullptr);
  AudioClips::Register("beep", beep);
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  TemplateSource source;
  source.registry = &registry;
  auto loaded = Template::Parse(R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "clip": "beep", "volume": 0.5, "loop": true, "playOnAwake": false},
      {"type": "Animator", "speed": 0.5, "updateMode": "UnscaledTime"}]})",
                                "speaker.json", source);
  ASSERT_TRUE(loaded.value) << loaded.error;
  SceneObject* o = loaded.value->Instantiate();
  auto* s = o->GetComponent<AudioSource>();
  EXPECT_EQ(s->clip(), beep);
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  EXPECT_TRUE(s->loop());
  EXPECT_FALSE(s->playOnAwake());
  auto* a = o->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(a->speed(), 0.5f);
  EXPECT_EQ(a->updateMode(), AnimatorUpdateMode::UnscaledTime);

  // An unknown sound is a load error naming the key.
  auto bad = Template::Parse(R"({"name": "S", "components": [{"type": "AudioSource", "clip": "nope"}]})", "bad.json",
                             source);
  EXPECT_FALSE(bad.value);
  EXPECT_NE(bad.error.find("clip"), std::string::npos) << bad.error;
}

}  // namespace
