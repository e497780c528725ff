/*
 * Connects this component to the messaging client. Init adds the two handlers once, then asks for
 * the token and subscribes to the topic; OnDestroy takes the handlers off again.
 */
#include "services/FirebaseCloundMessage.h"

#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Control {

void FirebaseCloundMessage::Fields(engine::FieldTable<FirebaseCloundMessage>&) {}

void FirebaseCloundMessage::Init() {
  engine::Log::Info("Push messaging ready");
  clients::MessagingClient& client = clients::MessagingClient::Instance();
  // Guards the handlers only: a second Init would otherwise have each message handled twice, but
  // it still requests the token and subscribes again. The handlers go in before the request, so
  // that its answer finds them.
  if (!registered_) {
    registered_ = true;
    client.TokenReceived += engine::Action<const std::string&>::Bind(this, &FirebaseCloundMessage::OnTokenReceived);
    client.MessageReceived +=
        engine::Action<const clients::PushMessage&>::Bind(this, &FirebaseCloundMessage::OnMessageReceived);
  }
  client.RequestToken();
  Subscribe();
}

void FirebaseCloundMessage::Subscribe() { clients::MessagingClient::Instance().SubscribeAsync(Topic); }

void FirebaseCloundMessage::OnDestroy() {
  if (!registered_) return;
  clients::MessagingClient& client = clients::MessagingClient::Instance();
  // The removal names the same object and method as the registration, which is how the matching
  // handler is found.
  client.TokenReceived -= engine::Action<const std::string&>::Bind(this, &FirebaseCloundMessage::OnTokenReceived);
  client.MessageReceived -=
      engine::Action<const clients::PushMessage&>::Bind(this, &FirebaseCloundMessage::OnMessageReceived);
}

// The token is accepted and kept out of the log.
void FirebaseCloundMessage::OnTokenReceived(const std::string&) {}

void FirebaseCloundMessage::OnMessageReceived(const clients::PushMessage& message) {
  engine::Log::Info("Received a new message from: " + message.From);
}

}  // namespace Pellar_Tavlin::Control
