// SetLanguage: a language switch to put on a button or a list entry. It holds one language's name as
// the term files give it ("English", "Spanish") and applies it on demand.
#pragma once

#include <string>

#include "platform/engine/object/Component.h"

namespace engine {
template <class R>
class FieldTable;
}  // namespace engine

namespace l10n {

class SetLanguage : public engine::Behaviour {
 public:
  std::string _Language;  // a language's name (a code is accepted too)

  // Makes _Language the current language: every live Localize label shows it at once, and it stays
  // chosen after a restart. An unknown or empty name changes nothing (false, with a warning).
  bool ApplyLanguage();
  // True when _Language names the current language.
  bool IsCurrentLanguage() const;

  static void Fields(engine::FieldTable<SetLanguage>& t);
};

}  // namespace l10n
