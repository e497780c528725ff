// The push-messaging stand-in of the analytics client: a registration token issued after the token
// handler is set, topic subscriptions, and messages delivered locally (Deliver) to the handlers.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/object/Action.h"
#include "platform/rx/Task.h"

namespace clients {

struct PushMessage {
  std::string From;
  std::map<std::string, std::string> Data;
};

class MessagingClient : public std::enable_shared_from_this<MessagingClient> {
 public:
  static MessagingClient& Instance();

  engine::Action<const std::string&> TokenReceived;
  engine::Action<const PushMessage&> MessageReceived;

  // Issues the registration token to TokenReceived on the main thread, once per process.
  void RequestToken();
  // Subscribes to a topic ("/topics/<name>" or "<name>"); completes on the main thread.
  rx::Task<void> SubscribeAsync(const std::string& topic);
  bool IsSubscribed(const std::string& topic) const;
  // Hands a message to MessageReceived on the main thread (a local stand-in for the server).
  void Deliver(PushMessage message);

 private:
  static std::string TopicName(const std::string& topic);
  std::set<std::string> topics_;
  bool tokenIssued_ = false;
};

}  // namespace clients
