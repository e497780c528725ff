#include "platform/engine/ui/Clipboard.h"

#include <SDL.h>


namespace engine {
namespace {

std::string& Memory() {
  static std::string buffer;
  return buffer;
}

// SDL's clipboard needs video running and a window to own the selection (the game opens one).
bool AnyWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_GetWindowFromID(id)) return true;
  return false;
}

}  // namespace

void GUIUtility::ResetShared() { Memory().clear(); }

std::string GUIUtility::systemCopyBuffer() {
  if (AnyWindow()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return Memory();
}

void GUIUtility::systemCopyBuffer(const std::string& text) {
  if (AnyWindow() && SDL_SetClipboardText(text.c_str()) == 0) return;
  Memory() = text;
}

}  // namespace engine
