// The win-streak ladder's soundness, for the asset checker: every rung has an id of its own (it names
// the rung's stored collected flag, so an empty or repeated id would share a flag), a coin rung gives
// coins, and the win-streak screen's template has one group of five places for every five rungs
// ((Count - 1) / 5 + 1 groups), so each rung has a place and each place a rung.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Pellar_Tavlin::Data {

class WinStreakResource;

// The win-streak screen's template.
inline constexpr const char* kWinStreakScreen = "popup_win_streak";
// Places in one group of the screen.
inline constexpr std::size_t kWinStreakGroupSize = 5;

// "" when sound; otherwise one line starting with file naming the rung and its fault, such as
// "<file>: datas[3] (win_streak_4) is a coin rung with coinValue 0; it must be above 0".
std::string CheckWinStreakLadder(const WinStreakResource& ladder, const std::string& file);

// groupPlaces holds the number of places of each group of the screen, in order. "" when they are
// five each and as many as the ladder of count rungs needs; otherwise one line starting with
// screenFile naming the group.
std::string CheckWinStreakGroups(const std::vector<std::size_t>& groupPlaces, std::size_t count,
                                 const std::string& screenFile);

// Reads the places of each group (states, each one's items) of the screen's template; "" or the
// error, naming the file and the entry.
std::string CountWinStreakGroups(engine::AssetDatabase& db, std::vector<std::size_t>& groupPlaces);

// Loads the ladder and the screen from the database and checks them as above; an asset that does not
// load gives its loader's error.
std::string CheckWinStreak(engine::AssetDatabase& db);

}  // namespace Pellar_Tavlin::Data
