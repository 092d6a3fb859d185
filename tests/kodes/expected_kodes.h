// What each of the 35 kode buttons must type, written out by hand from the
// kode tables and kept apart from the program's own table: presses of '4',
// '3' and '5' per side, the wait after each side's last chord and the kind
// of return step.
#pragma once

#include <array>
#include <vector>

#include "window/controls.h"

namespace quillor::kodes::test {

// A side's presses of '4', '3', '5' and its end wait; {0, 0, 0} with no
// end wait: the side types nothing.
struct ExpectedSide {
  std::array<int, 3> presses{};
  int end_wait = 0;
};

enum class Return { kNormal, kFast };

struct ExpectedKode {
  Ctl normal;
  Ctl highlighted;
  ExpectedSide p1;
  ExpectedSide p2;
  Return ret;
};

namespace expected_detail {
inline constexpr ExpectedSide kNoSide{};
inline constexpr Return N = Return::kNormal;
inline constexpr Return F = Return::kFast;

inline constexpr ExpectedKode kRows[] = {
    // Gameplay kodes.
    {ctl::cmdBlockingDisabeled1, ctl::cmdBlockingDisabeled2, {{0, 2, 0}, 50}, {{0, 2, 0}, 500}, N},
    {ctl::cmdDarkKombat1, ctl::cmdDarkKombat2, {{6, 8, 8}, 50}, {{4, 2, 2}, 50}, N},
    {ctl::cmdExplosiveKombat1, ctl::cmdExplosiveKombat2, {{2, 2, 7}, 50}, {{2, 2, 7}, 50}, N},
    {ctl::cmdHalfEnergyP11, ctl::cmdHalfEnergyP12, {{0, 3, 3}, 1000}, kNoSide, N},
    {ctl::cmdHalfEnergyP21, ctl::cmdHalfEnergyP22, kNoSide, {{0, 3, 3}, 1000}, N},
    {ctl::cmdNoPowerBars1, ctl::cmdNoPowerBars2, {{9, 8, 7}, 50}, {{1, 2, 3}, 50}, N},
    {ctl::cmdPsychoKombat1, ctl::cmdPsychoKombat2, {{9, 8, 5}, 50}, {{1, 2, 5}, 50}, F},
    {ctl::cmdQuarterEnergyP11, ctl::cmdQuarterEnergyP12, {{7, 0, 7}, 500}, kNoSide, N},
    {ctl::cmdQuarterEnergyP21, ctl::cmdQuarterEnergyP22, kNoSide, {{7, 0, 7}, 500}, N},
    {ctl::cmdRandperKombat1, ctl::cmdRandperKombat2, {{4, 4, 4}, 50}, {{4, 4, 4}, 50}, N},
    {ctl::cmdSilentKombat1, ctl::cmdSilentKombat2, {{3, 0, 0}, 50}, {{3, 0, 0}, 50}, N},
    {ctl::cmdThrowingEncouraged1, ctl::cmdThrowingEncouraged2, {{0, 1, 0}, 50}, {{0, 1, 0}, 500}, N},
    {ctl::cmdUnlimitedRun1, ctl::cmdUnlimitedRun2, {{4, 6, 6}, 50}, {{4, 6, 6}, 50}, N},
    {ctl::cmdUppercutRecovery1, ctl::cmdUppercutRecover2, {{7, 8, 8}, 50}, {{3, 2, 2}, 50}, N},
    {ctl::cmdWinnerFightsHumanSmoke1, ctl::cmdWinnerFightsHumanSmoke2, {{2, 0, 5}, 50}, {{2, 0, 5}, 50}, N},
    {ctl::cmdWinnerFightsMotaro1, ctl::cmdWinnerFightsMotaro2, {{9, 6, 9}, 50}, {{1, 4, 1}, 50}, N},
    {ctl::cmdWinnerFightsNoobSaibot1, ctl::cmdWinnerFightsNoobSaibot2, {{7, 6, 9}, 50}, {{3, 4, 2}, 50}, N},
    {ctl::cmdWinnerFightsShaoKahn1, ctl::cmdWinnerFightsShaoKahn2, {{0, 3, 3}, 50}, {{5, 6, 4}, 50}, N},
    // Stage kodes.
    {ctl::cmdBalcony1, ctl::cmdBalcony2, {{8, 8, 0}, 50}, {{2, 2, 0}, 50}, N},
    {ctl::cmdBelltower1, ctl::cmdBelltower2, {{0, 9, 1}, 50}, {{1, 9, 0}, 50}, F},
    {ctl::cmdBluePortal1, ctl::cmdBluePortal2, {{9, 3, 3}, 50}, {{9, 3, 3}, 50}, F},
    {ctl::cmdBridge1, ctl::cmdBridge2, {{0, 7, 7}, 50}, {{0, 2, 2}, 50}, N},
    {ctl::cmdGalaxian1, ctl::cmdGalaxian2, {{6, 4, 2}, 50}, {{4, 6, 8}, 50}, N},
    {ctl::cmdGraveyard1, ctl::cmdGraveyard2, {{6, 6, 6}, 50}, {{3, 3, 3}, 50}, N},
    {ctl::cmdJadesDesert1, ctl::cmdJadesDesert2, {{3, 3, 0}, 50}, {{0, 3, 3}, 500}, N},
    {ctl::cmdKahnsKave1, ctl::cmdKahnsKave2, {{0, 0, 4}, 50}, {{7, 0, 0}, 50}, N},
    {ctl::cmdNoobsDorfen1, ctl::cmdNoobsDorfen2, {{0, 5, 0}, 50}, {{0, 5, 0}, 500}, N},
    {ctl::cmdPit31, ctl::cmdPit32, {{8, 2, 0}, 50}, {{0, 2, 8}, 50}, F},
    {ctl::cmdRooftop1, ctl::cmdRooftop2, {{3, 4, 3}, 50}, {{3, 4, 3}, 50}, N},
    {ctl::cmdScorpionsLair1, ctl::cmdScorpionsLair2, {{6, 6, 6}, 50}, {{4, 4, 4}, 50}, N},
    {ctl::cmdSoulChamber1, ctl::cmdSoulChamber2, {{1, 2, 3}, 50}, {{9, 0, 1}, 50}, N},
    {ctl::cmdStreet1, ctl::cmdStreet2, {{0, 7, 9}, 50}, {{0, 3, 5}, 50}, F},
    {ctl::cmdSubway1, ctl::cmdSubway2, {{8, 8, 0}, 50}, {{0, 8, 8}, 50}, F},
    {ctl::cmdTemple1, ctl::cmdTemple2, {{6, 0, 0}, 50}, {{0, 4, 0}, 50}, N},
    {ctl::cmdWaterfront1, ctl::cmdWaterfront2, {{0, 0, 2}, 50}, {{0, 0, 3}, 50}, N},
};
}  // namespace expected_detail

inline constexpr const auto& kExpectedKodes = expected_detail::kRows;

// The chords a side makes: chord i holds every key pressed at least i
// times, as player 1's buttons in the key order '4', '3', '5'.
inline std::vector<std::vector<int>> ExpectedChords(const ExpectedSide& side) {
  constexpr int kButtons[] = {4, 3, 5};
  std::vector<std::vector<int>> chords;
  for (int i = 1;; ++i) {
    std::vector<int> chord;
    for (int k = 0; k < 3; ++k) {
      if (side.presses[static_cast<size_t>(k)] >= i) chord.push_back(kButtons[k]);
    }
    if (chord.empty()) return chords;
    chords.push_back(chord);
  }
}

}  // namespace quillor::kodes::test
