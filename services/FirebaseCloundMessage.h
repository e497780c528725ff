// FirebaseCloundMessage: push messaging once the analytics client is ready: handlers for new
// registration tokens and received messages, and the subscription to the update topic.
#pragma once

#include <string>

#include "platform/clients/MessagingClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Control {

class FirebaseCloundMessage : public engine::Behaviour {
 public:
  static constexpr const char* Topic = "/topics/new_update";

  static void Fields(engine::FieldTable<FirebaseCloundMessage>& t);

  void Init();
  void Subscribe();
  void OnDestroy() override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const clients::PushMessage& message);
  bool registered_ = false;
};

}  // namespace Pellar_Tavlin::Control
