#include "engine/winner_tables.h"

namespace quillor::engine {

namespace {

constexpr int L = kByLostFlag;

// Rows: players 1,2 / 1,3 / 1,4 / 1,2,3 / 1,2,4 / 1,3,4 / 1,2,3,4 / 1 alone.
constexpr std::array<WinnerTable, 8> kTables = {{
    {.button = ctl::cmd1Left, .winner = 1, .left = true, .loser_test_needs_game = true, .has_team_entries = true,
     .orders = {1234, 1243, 1324, 1432},
     .presses = {{{0, 0, 11, 10}, {2, 1, 0, 12}, {3, 2, 1, 0}, {2, 1, 11, 10},
                  {3, 2, 1, 10}, {2, 1, 1, 12}, {2, 1, 1, 10}, {0, 0, 0, 0}}},
     .team = {{{.order = 1324, .presses = 1}, {.order = 1432, .presses = 12}}}},
    {.button = ctl::cmd2Left, .winner = 2, .left = true, .loser_test_needs_game = false, .has_team_entries = true,
     .orders = {2143, 2314, 2431, 0},
     .presses = {{{0, 12, 11}, {3, 10, 9}, {6, 11, 10}, {1, 12, 11},
                  {2, 1, 11}, {1, 11, 9}, {1, 1, 11}, {0, 0, 0}}},
     .team = {{{.order = 2314, .presses = 1}, {.order = 2431, .presses = 12}}}},
    {.button = ctl::cmd3Left, .winner = 3, .left = true, .loser_test_needs_game = false, .has_team_entries = false,
     .orders = {3124, 3214, 3421, 0},
     .presses = {{{6, 5, 4}, {0, 12, 11}, {9, 8, 7}, {1, 12, 11},
                  {3, 8, 4}, {2, 1, 11}, {1, 1, 11}, {0, 0, 0}}}},
    {.button = ctl::cmd4Left, .winner = 4, .left = true, .loser_test_needs_game = false, .has_team_entries = false,
     .orders = {4132, 4213, 4321, 0},
     .presses = {{{3, 2, 1}, {5, 4, 3}, {0, 12, 11}, {8, 4, 1},
                  {1, 12, 11}, {2, 1, 11}, {1, 1, 11}, {0, 0, 0}}}},
    {.button = ctl::cmd1Right, .winner = 1, .left = false, .loser_test_needs_game = false, .has_team_entries = false,
     .orders = {2143, 3124, 4132, 0},
     .presses = {{{0, 10, 7}, {3, 0, 10}, {6, 3, 0}, {3, 10, 7},
                  {6, 3, 7}, {3, 3, 10}, {3, 3, 7}, {0, 0, 0}}}},
    {.button = ctl::cmd2Right, .winner = 2, .left = false, .loser_test_needs_game = true, .has_team_entries = false,
     .orders = {1234, 1243, 3214, 4213},
     .presses = {{{0, 0, 5, 2}, {2, 1, 7, 4}, {3, 2, 8, 5}, {8, 7, 5, 2},
                  {11, 10, 3, 2}, {2, 1, 8, 4}, {8, 7, 3, 2}, {0, 0, 0, 0}}}},
    {.button = ctl::cmd3Right, .winner = 3, .left = false, .loser_test_needs_game = false, .has_team_entries = true,
     .orders = {1324, 2314, 4321, 0},
     .presses = {{{11, 12, 1}, {0, 10, 3}, {1, 11, 4}, {3, 10, 3},
                  {1, 1, 1}, {10, 1, 3}, {L, L, L}, {0, 0, 0}}},
     .lost = {{{.player = 2, .if_false = 3, .if_true = 10},
               {.player = 3, .if_false = 10, .if_true = 7},
               {.player = 3, .if_false = 6, .if_true = 3}}},
     .team = {{{.order = 1324, .presses = 3}, {.order = 2314, .presses = 10}}}},
    {.button = ctl::cmd4Right, .winner = 4, .left = false, .loser_test_needs_game = false, .has_team_entries = true,
     .orders = {1432, 2431, 3421, 0},
     .presses = {{{10, 11, 4}, {12, 1, 6}, {0, 10, 7}, {10, 3, 4},
                  {3, 10, 7}, {6, 3, 7}, {3, 3, 7}, {0, 0, 0}}},
     .team = {{{.order = 1432, .presses = 3}, {.order = 2431, .presses = 10}}}},
}};

}  // namespace

const std::array<WinnerTable, 8>& WinnerTables() { return kTables; }

std::vector<WinnerEntry> Entries(const WinnerTable& table) {
  std::vector<WinnerEntry> out;
  const ModeTest normal = table.has_team_entries ? ModeTest::kOff : ModeTest::kAny;
  for (size_t col = 0; col < table.orders.size() && table.orders[col] != 0; ++col) {
    for (size_t row = 0; row < kSelectionRows.size(); ++row) {
      const int presses = table.presses[row][col];
      const Players players = kSelectionRows[row];
      if (presses == kByLostFlag) {
        const LostChoice& c = table.lost[col];
        out.push_back({.order = table.orders[col], .players = players, .mode = normal, .lost_player = c.player,
                       .lost_value = false, .presses = c.if_false});
        out.push_back({.order = table.orders[col], .players = players, .mode = normal, .lost_player = c.player,
                       .lost_value = true, .presses = c.if_true});
      } else if (presses > 0) {
        out.push_back({.order = table.orders[col], .players = players, .mode = normal, .presses = presses});
      }
    }
  }
  for (const TeamEntry& t : table.team) {
    if (t.order != 0) {
      out.push_back({.order = t.order, .players = kAllPlayers, .mode = ModeTest::kOn, .presses = t.presses});
    }
  }
  return out;
}

}  // namespace quillor::engine
