#include "platform/clients/Browser.h"

#include <memory>

#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Log.h"

namespace clients {
namespace {

struct Record {
  std::vector<std::string> opened;
};

}  // namespace

void Browser::OpenURL(const std::string& url) {
  ClientInstance<Record>().opened.push_back(url);
  engine::Log::Info("Open address: " + url);
}

const std::vector<std::string>& Browser::Opened() { return ClientInstance<Record>().opened; }

}  // namespace clients
