#include "platform/clients/MessagingClient.h"

#include "platform/clients/ClientSettings.h"
#include "platform/engine/object/Time.h"

namespace clients {

MessagingClient& MessagingClient::Instance() { return ClientInstance<MessagingClient>(); }

std::string MessagingClient::TopicName(const std::string& topic) {
  static const std::string prefix = "/topics/";
  return topic.rfind(prefix, 0) == 0 ? topic.substr(prefix.size()) : topic;
}

void MessagingClient::RequestToken() {
  if (tokenIssued_) return;
  tokenIssued_ = true;
  std::weak_ptr<MessagingClient> weak = weak_from_this();
  const std::string token = engine::Guid::NewGuid().ToString();
  After(0.0f, [weak, token] {
    if (auto me = weak.lock()) me->TokenReceived(token);
  });
}

rx::Task<void> MessagingClient::SubscribeAsync(const std::string& topic) {
  PendingAnswer<void> source;
  std::weak_ptr<MessagingClient> weak = weak_from_this();
  const std::string name = TopicName(topic);
  After(0.0f, [weak, source, name] {
    auto me = weak.lock();
    if (!me) return;
    me->topics_.insert(name);
    source.Source().TrySetResult();
  });
  return source.GetTask();
}

bool MessagingClient::IsSubscribed(const std::string& topic) const { return topics_.count(TopicName(topic)) > 0; }

void MessagingClient::Deliver(PushMessage message) {
  std::weak_ptr<MessagingClient> weak = weak_from_this();
  After(0.0f, [weak, message = std::move(message)] {
    if (auto me = weak.lock()) me->MessageReceived(message);
  });
}

}  // namespace clients
