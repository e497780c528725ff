// The profile catalogues' soundness, for the asset checker: ids unique within each catalogue; the
// default frame and theme in their unlock lists, every unlock entry and every default in the whole
// catalogue; show dates that read as day-month-year; at least one normal item whose date has passed
// (the random dressing of other players falls back on it); every pet avatar naming a pet of the pet
// catalogue; and every lock hint naming an English term.
#pragma once

#include <set>
#include <string>

namespace Pellar_Tavlin::Data {

class AvatarResource;
class FrameResource;
class ThemeResource;
class TextResource;
class PetCollection;

// Each returns "" when sound; otherwise one line starting with the file ("resources/<path>.json")
// that names the entry and the fault. englishTerms null skips the hint check; pets null skips the
// pet check.
std::string CheckAvatarCatalogue(const AvatarResource& avatars, const PetCollection* pets,
                                 const std::set<std::string>* englishTerms);
std::string CheckFrameCatalogue(const FrameResource& frames, const std::set<std::string>* englishTerms);
std::string CheckThemeCatalogue(const ThemeResource& themes, const std::set<std::string>* englishTerms);
std::string CheckTextCatalogue(const TextResource& texts, const std::set<std::string>* englishTerms);

}  // namespace Pellar_Tavlin::Data
