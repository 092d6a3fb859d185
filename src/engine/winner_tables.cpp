#include "engine/winner_tables.h"

namespace quillor::engine {

namespace {

constexpr int L = kByLostFlag;

// Rows: players 1,2 / 1,3 / 1,4 / 1,2,3 / 1,2,4 / 1,3,4 / 1,2,3,4 / 1 alone.
constexpr std::array<WinnerTable, 8> kTables = {{
    {ctl::cmd1Left, 1, true, true, true, {1234, 1243, 1324, 1432},
     {{{0, 0, 11, 10}, {2, 1, 0, 12}, {3, 2, 1, 0}, {2, 1, 11, 10},
       {3, 2, 1, 10}, {2, 1, 1, 12}, {2, 1, 1, 10}, {0, 0, 0, 0}}},
     {}, {{{1324, 1}, {1432, 12}}}},
    {ctl::cmd2Left, 2, true, false, true, {2143, 2314, 2431, 0},
     {{{0, 12, 11}, {3, 10, 9}, {6, 11, 10}, {1, 12, 11},
       {2, 1, 11}, {1, 11, 9}, {1, 1, 11}, {0, 0, 0}}},
     {}, {{{2314, 1}, {2431, 12}}}},
    {ctl::cmd3Left, 3, true, false, false, {3124, 3214, 3421, 0},
     {{{6, 5, 4}, {0, 12, 11}, {9, 8, 7}, {1, 12, 11},
       {3, 8, 4}, {2, 1, 11}, {1, 1, 11}, {0, 0, 0}}},
     {}, {}},
    {ctl::cmd4Left, 4, true, false, false, {4132, 4213, 4321, 0},
     {{{3, 2, 1}, {5, 4, 3}, {0, 12, 11}, {8, 4, 1},
       {1, 12, 11}, {2, 1, 11}, {1, 1, 11}, {0, 0, 0}}},
     {}, {}},
    {ctl::cmd1Right, 1, false, false, false, {2143, 3124, 4132, 0},
     {{{0, 10, 7}, {3, 0, 10}, {6, 3, 0}, {3, 10, 7},
       {6, 3, 7}, {3, 3, 10}, {3, 3, 7}, {0, 0, 0}}},
     {}, {}},
    {ctl::cmd2Right, 2, false, true, false, {1234, 1243, 3214, 4213},
     {{{0, 0, 5, 2}, {2, 1, 7, 4}, {3, 2, 8, 5}, {8, 7, 5, 2},
       {11, 10, 3, 2}, {2, 1, 8, 4}, {8, 7, 3, 2}, {0, 0, 0, 0}}},
     {}, {}},
    {ctl::cmd3Right, 3, false, false, true, {1324, 2314, 4321, 0},
     {{{11, 12, 1}, {0, 10, 3}, {1, 11, 4}, {3, 10, 3},
       {1, 1, 1}, {10, 1, 3}, {L, L, L}, {0, 0, 0}}},
     {{{2, 3, 10}, {3, 10, 7}, {3, 6, 3}}}, {{{1324, 3}, {2314, 10}}}},
    {ctl::cmd4Right, 4, false, false, true, {1432, 2431, 3421, 0},
     {{{10, 11, 4}, {12, 1, 6}, {0, 10, 7}, {10, 3, 4},
       {3, 10, 7}, {6, 3, 7}, {3, 3, 7}, {0, 0, 0}}},
     {}, {{{1432, 3}, {2431, 10}}}},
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
        out.push_back({table.orders[col], players, normal, c.player, false, c.if_false});
        out.push_back({table.orders[col], players, normal, c.player, true, c.if_true});
      } else if (presses > 0) {
        out.push_back({table.orders[col], players, normal, 0, false, presses});
      }
    }
  }
  for (const TeamEntry& t : table.team) {
    if (t.order != 0) out.push_back({t.order, kAllPlayers, ModeTest::kOn, 0, false, t.presses});
  }
  return out;
}

}  // namespace quillor::engine
