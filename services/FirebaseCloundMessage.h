// FirebaseCloundMessage: push messages for the game. It listens for device tokens and incoming
// messages (a message's sender is logged) and joins the topic the update notices go to.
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
