// The winner buttons: each table cell, clicked as a person would (onto the
// player number, then the winner button over it), presses the count that
// takes the game from the saved order to the cell's order.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/winner_tables.h"
#include "engine_helpers.h"

namespace quillor::engine {
namespace {

using testing::F5Downs;
using testing::InStep;
using testing::ShownNumbers;
using testing::SimApp;

// The orders the cells lead to, by selection row (players 1,2 / 1,3 / 1,4
// / 1,2,3 / 1,2,4 / 1,3,4 / 1,2,3,4 / 1 alone) and order column; "-" for no
// press, "L" for a cell chosen by a lost flag.
struct Expected {
  int winner;
  bool left;
  const char* orders;
  std::array<const char*, 8> rows;
};
const Expected kExpected[] = {
    {1, true, "1234 1243 1324 1432",
     {"- - 1234 1234", "1324 1324 - 1324", "1432 1432 1432 -", "1324 1324 1234 1234", "1432 1432 1432 1234",
      "1324 1324 1432 1324", "1324 1324 1432 1234", "- - - -"}},
    {1, false, "2143 3124 4132",
     {"- 2143 2143", "3124 - 3124", "4132 4132 -", "3124 2143 2143", "4132 4132 2143", "3124 4132 3124",
      "3124 4132 2143", "- - -"}},
    {2, true, "2143 2314 2431",
     {"- 2143 2143", "3124 1324 1324", "4132 1432 1432", "2314 2143 2143", "2431 2431 2143", "2314 1432 1324",
      "2314 2431 2143", "- - -"}},
    {2, false, "1234 1243 3214 4213",
     {"- - 1234 1234", "1324 1324 1324 1324", "1432 1432 1432 1432", "3214 3214 1234 1234", "4213 4213 4213 1234",
      "1324 1324 1432 1324", "3214 3214 4213 1234", "- - - -"}},
    {3, true, "3124 3214 3421",
     {"1234 1234 1234", "- 3124 3124", "1432 1432 1432", "3214 3124 3124", "4132 1432 1234", "3421 3421 3124",
      "3214 3421 3124", "- - -"}},
    {3, false, "1324 2314 4321",
     {"1234 2143 1234", "- 1324 1324", "1432 1432 1432", "2314 1324 1324", "1432 2431 1234", "4321 2431 1324",
      "L L L", "- - -"}},
    {4, true, "4132 4213 4321",
     {"1234 1234 1234", "1324 1324 1324", "- 4132 4132", "2314 1324 1234", "4213 4132 4132", "4321 4321 4132",
      "4213 4321 4132", "- - -"}},
    {4, false, "1432 2431 3421",
     {"1234 2143 1234", "1324 3124 1324", "- 1432 1432", "1234 3421 1234", "2431 1432 1432", "3421 3421 1432",
      "2431 3421 1432", "- - -"}},
};

// Team-mode cells (four players): saved order and the order it leads to.
struct TeamCell {
  int winner;
  bool left;
  const char* from;
  const char* to;
};
constexpr TeamCell kTeamCells[] = {
    {1, true, "1324", "1432"},  {1, true, "1432", "1324"},  {2, true, "2314", "2431"},  {2, true, "2431", "2314"},
    {3, false, "1324", "2314"}, {3, false, "2314", "1324"}, {4, false, "1432", "2431"}, {4, false, "2431", "1432"},
};

bool HasTeamEntries(const Expected& e) {
  for (const TeamCell& c : kTeamCells) {
    if (c.winner == e.winner && c.left == e.left) return true;
  }
  return false;
}

// In the mode, a button with team entries presses only those.
std::string TeamTarget(const Expected& e, const std::string& order, Players players) {
  for (const TeamCell& c : kTeamCells) {
    if (c.winner == e.winner && c.left == e.left && players == kAllPlayers && order == c.from) return c.to;
  }
  return order;
}

std::vector<std::string> Words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

int Steps(const std::string& from, const std::string& to) {
  return (platform::SwapOrderIndex(to) - platform::SwapOrderIndex(from) + 13) % 13;
}

// One running game on which cells are clicked one after another.
struct Table {
  SimApp app;
  Table() { app.StartGame(); }

  // Sets the state, clicks the winner and returns the F5 presses it made.
  int Click(int winner, bool left, const std::string& order, Players players, bool team) {
    Form1& f = *app.form;
    testing::SetOrder(app, order);
    testing::Select(app, players);
    for (int p = 1; p <= 4; ++p) app.ui().Hide(WinnerButton(true, p)), app.ui().Hide(WinnerButton(false, p));
    f.True2on2Enabled = team;
    f.Player1HasLost = f.Player2HasLost = f.Player3HasLost = f.Player4HasLost = false;
    const sim::Millis t = app.host.Now() + 600;  // no double-click with the last
    app.MoveOnto(t, PlayerNumber(left, winner));
    app.ClickOn(t + 5, WinnerButton(left, winner));
    app.RunUntil(t + 10);
    app.RunUntil(app.host.Now() + 20);
    return F5Downs(app.host, t);
  }
};

TEST(WinnerButtons, EveryCellPressesToItsOrderInBothModes) {
  Table table;
  for (const Expected& e : kExpected) {
    const auto orders = Words(e.orders);
    for (size_t row = 0; row < 8; ++row) {
      const auto targets = Words(e.rows[row]);
      for (size_t col = 0; col < orders.size(); ++col) {
        if (targets[col] == "L") continue;
        for (bool team : {false, true}) {
          const Players players = kSelectionRows[row];
          std::string to = targets[col] == "-" ? orders[col] : targets[col];
          if (team && HasTeamEntries(e)) to = TeamTarget(e, orders[col], players);
          SCOPED_TRACE(std::to_string(e.winner) + (e.left ? "L " : "R ") + orders[col] + " row " +
                       std::to_string(row) + (team ? " team" : ""));
          const int presses = table.Click(e.winner, e.left, orders[col], players, team);
          EXPECT_EQ(presses, Steps(orders[col], to));
          EXPECT_TRUE(InStep(table.app, to));
          EXPECT_EQ(ShownNumbers(table.app), to.substr(0, 2));
          EXPECT_FALSE(table.app.form->ScriptRunning);
        }
      }
    }
  }
}

// Where both side-holders of the saved order are selected, the winner keeps
// his side and the next selected player after the loser who is not the
// winner comes in; nothing is pressed if that is the loser himself.
TEST(WinnerButtons, CellsWithBothSideHoldersSelectedFollowTheRule) {
  for (const Expected& e : kExpected) {
    const auto orders = Words(e.orders);
    for (size_t row = 0; row < 8; ++row) {
      const auto targets = Words(e.rows[row]);
      const Players players = kSelectionRows[row];
      for (size_t col = 0; col < orders.size(); ++col) {
        const int loser = orders[col][e.left ? 1 : 0] - '0';
        if (!(players >> (e.winner - 1) & 1) || !(players >> (loser - 1) & 1) || targets[col] == "L") continue;
        int next = loser;
        do next = next % 4 + 1;
        while (next == e.winner || !(players >> (next - 1) & 1));
        std::string rule = "-";
        if (next != loser) {
          const char w = static_cast<char>('0' + e.winner), n = static_cast<char>('0' + next);
          for (std::string_view o : platform::SwapOrderRing) {
            if (o[0] == (e.left ? w : n) && o[1] == (e.left ? n : w)) {
              rule = o;
              break;
            }
          }
        }
        EXPECT_EQ(targets[col], rule) << e.winner << (e.left ? "L " : "R ") << orders[col] << " row " << row;
      }
    }
  }
}

TEST(WinnerButtons, ThreeRightWithFourPlayersChoosesByTheLostFlags) {
  const struct {
    const char* order;
    int flag_player;  // whose flag the entry reads, set before the click
    bool flag;
    const char* to;
  } cases[] = {
      {"1324", 2, false, "2314"}, {"1324", 2, true, "4321"}, {"2314", 3, false, "1324"},
      {"2314", 3, true, "4321"},  {"4321", 3, false, "2314"}, {"4321", 3, true, "1324"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.order) + (c.flag ? " flag" : ""));
    Table table;
    testing::SetOrder(table.app, c.order);
    testing::Select(table.app, kAllPlayers);
    Form1& f = *table.app.form;
    (c.flag_player == 2 ? f.Player2HasLost : f.Player3HasLost) = c.flag;
    const sim::Millis t = table.app.host.Now() + 20;
    table.app.MoveOnto(t, ctl::cmd3Right1);
    table.app.ClickOn(t + 5, ctl::cmd3Right);
    table.app.RunUntil(t + 2000);
    EXPECT_EQ(F5Downs(table.app.host, t), Steps(c.order, c.to));
    EXPECT_TRUE(InStep(table.app, c.to));
    // The loser of this click (the left side's player) is marked.
    EXPECT_TRUE(c.order[0] == '1' ? f.Player1HasLost : c.order[0] == '2' ? f.Player2HasLost : f.Player4HasLost);
  }
}

TEST(WinnerButtons, AllFourLostFlagsAreClearedBeforeTheLoserIsMarked) {
  Table table;
  testing::SetOrder(table.app, "1324");
  testing::Select(table.app, kAllPlayers);
  Form1& f = *table.app.form;
  f.Player1HasLost = f.Player2HasLost = f.Player3HasLost = f.Player4HasLost = true;
  const sim::Millis t = table.app.host.Now() + 20;
  table.app.MoveOnto(t, ctl::cmd3Right1);
  table.app.ClickOn(t + 5, ctl::cmd3Right);
  table.app.RunUntil(t + 1000);
  EXPECT_TRUE(f.Player1HasLost);
  EXPECT_FALSE(f.Player2HasLost || f.Player3HasLost || f.Player4HasLost);
  EXPECT_TRUE(InStep(table.app, "2314"));  // Player2HasLost read as False
}

TEST(WinnerButtons, WithFewerThanFourPlayersNoFlagIsSet) {
  Table table;
  Form1& f = *table.app.form;
  f.Player1HasLost = f.Player2HasLost = f.Player3HasLost = f.Player4HasLost = true;
  testing::SetOrder(table.app, "1234");
  testing::Select(table.app, kPlayer1 | kPlayer2 | kPlayer3);
  const sim::Millis t = table.app.host.Now() + 20;
  table.app.MoveOnto(t, ctl::cmd1Left1);
  table.app.ClickOn(t + 5, ctl::cmd1Left);
  table.app.RunUntil(t + 1000);
  EXPECT_FALSE(f.Player1HasLost || f.Player2HasLost || f.Player3HasLost || f.Player4HasLost);
}

TEST(WinnerButtons, OneLeftAndTwoRightMarkTheLoserOnlyWhileTheGameRuns) {
  for (bool running : {true, false}) {
    for (const auto& [number, button, loser] : {std::tuple{ctl::cmd1Left1, ctl::cmd1Left, 2},
                                                 std::tuple{ctl::cmd2Right1, ctl::cmd2Right, 1}}) {
      SimApp app;
      if (running) app.StartGame();
      app.RunUntil(600);
      testing::Select(app, kAllPlayers);
      app.form->ScriptRunning = true;
      app.MoveOnto(700, number);
      app.ClickOn(705, button);
      app.RunUntil(1500);
      Form1& f = *app.form;
      EXPECT_EQ(loser == 2 ? f.Player2HasLost : f.Player1HasLost, running);
      EXPECT_EQ(f.Player1HasLost + f.Player2HasLost + f.Player3HasLost + f.Player4HasLost, running ? 1 : 0);
      EXPECT_EQ(F5Downs(app.host), running ? (loser == 2 ? 2 : 8) : 0);
      if (running) {
        EXPECT_TRUE(InStep(app, loser == 2 ? "1324" : "3214"));
      }
      EXPECT_FALSE(f.ScriptRunning);
    }
  }
}

TEST(WinnerButtons, TheOtherButtonsMarkTheLoserAlsoWithoutTheGame) {
  SimApp app;
  app.RunUntil(600);
  testing::Select(app, kAllPlayers);
  ShowSwapOrder(*app.form, platform::SwapOrderIndex("3124"), true, true);  // as the tests of a layout would
  app.ui().Show(ctl::cmd1Right);
  app.ClickOn(700, ctl::cmd1Right);
  app.RunUntil(800);
  EXPECT_TRUE(app.form->Player3HasLost);
  EXPECT_EQ(F5Downs(app.host), 0);
}

TEST(WinnerButtons, AnOrderThatIsNoRingOrderPressesNothing) {
  Table table;
  table.app.form->SwapOrder = "1235";
  table.app.ui().Show(ctl::cmd1Left);
  const sim::Millis t = table.app.host.Now() + 20;
  table.app.ClickOn(t, ctl::cmd1Left);
  table.app.RunUntil(t + 500);
  EXPECT_EQ(F5Downs(table.app.host), 0);
  EXPECT_FALSE(table.app.form->ScriptRunning);
  EXPECT_EQ(table.app.form->SavedSwapOrder, "1235");
}

}  // namespace
}  // namespace quillor::engine
