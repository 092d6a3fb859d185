// The winner tables: for each winner button, the F5 presses by saved order,
// player selection, team mode and (cmd3Right only) a lost flag.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/player_switches.h"
#include "window/controls.h"

namespace quillor::engine {

enum class ModeTest : std::uint8_t { kAny, kOff, kOn };

// The selections in the row order of the tables.
inline constexpr std::array<Players, 8> kSelectionRows = {
    kPlayer1 | kPlayer2,           kPlayer1 | kPlayer3,           kPlayer1 | kPlayer4,
    kPlayer1 | kPlayer2 | kPlayer3, kPlayer1 | kPlayer2 | kPlayer4, kPlayer1 | kPlayer3 | kPlayer4,
    kAllPlayers,                    kPlayer1,
};

// A cell chosen by a lost flag: the presses while `player`'s flag is False
// and while it is True.
struct LostChoice {
  int player = 0;
  int if_false = 0;
  int if_true = 0;
};
inline constexpr int kByLostFlag = -1;

// An entry of the four-player team mode.
struct TeamEntry {
  int order = 0;
  int presses = 0;
};

struct WinnerTable {
  Ctl button;
  int winner;                  // 1..4
  bool left;                   // the winner's side
  bool loser_test_needs_game;  // cmd1Left and cmd2Right
  bool has_team_entries;       // its other entries then need the mode off
  std::array<int, 4> orders;   // the orders seating the winner there (0: none)
  // Presses by selection row and order column: 0 none, kByLostFlag.
  std::array<std::array<std::int8_t, 4>, 8> presses;
  std::array<LostChoice, 4> lost{};  // by column, for kByLostFlag cells
  std::array<TeamEntry, 2> team{};
};

const std::array<WinnerTable, 8>& WinnerTables();

// One entry of a table, in the order the Click tests them.
struct WinnerEntry {
  int order;
  Players players;
  ModeTest mode;
  int lost_player = 0;  // 0: no lost flag tested
  bool lost_value = false;
  int presses;
};
// Ascending saved orders, the team-mode entries last.
std::vector<WinnerEntry> Entries(const WinnerTable& table);

}  // namespace quillor::engine
