// The Kombat Kode table: one row for each of the 35 kode buttons, the 18
// gameplay kodes first, then the 17 stage kodes. Presses are of '4', '3'
// and '5'; a side of 0, 0, 0 is absent.
#pragma once

#include <array>

#include "kodes/kode_row.h"

namespace quillor::kodes {

namespace table_detail {
inline constexpr ReturnProc R = ReturnProc::kRestoreSwapOrder;
inline constexpr ReturnProc F = ReturnProc::kRestoreSwapOrderFast;
inline constexpr KodeSide kNone{};
}  // namespace table_detail

inline constexpr size_t kGameplayKodeCount = 18;
inline constexpr size_t kStageKodeCount = 17;

inline constexpr std::array<KodeRow, kGameplayKodeCount + kStageKodeCount> kKodeTable = [] {
  using namespace table_detail;
  return std::array<KodeRow, kGameplayKodeCount + kStageKodeCount>{{
      // --- gameplay kodes ---
      {ctl::cmdBlockingDisabeled1, ctl::cmdBlockingDisabeled2, {{0, 2, 0}}, {{0, 2, 0}, 500}, R},
      {ctl::cmdDarkKombat1, ctl::cmdDarkKombat2, {{6, 8, 8}}, {{4, 2, 2}}, R},
      {ctl::cmdExplosiveKombat1, ctl::cmdExplosiveKombat2, {{2, 2, 7}}, {{2, 2, 7}}, R},
      {ctl::cmdHalfEnergyP11, ctl::cmdHalfEnergyP12, {{0, 3, 3}, 1000}, kNone, R},
      {ctl::cmdHalfEnergyP21, ctl::cmdHalfEnergyP22, kNone, {{0, 3, 3}, 1000}, R},
      {ctl::cmdNoPowerBars1, ctl::cmdNoPowerBars2, {{9, 8, 7}}, {{1, 2, 3}}, R},
      {ctl::cmdPsychoKombat1, ctl::cmdPsychoKombat2, {{9, 8, 5}}, {{1, 2, 5}}, F},
      {ctl::cmdQuarterEnergyP11, ctl::cmdQuarterEnergyP12, {{7, 0, 7}, 500}, kNone, R},
      {ctl::cmdQuarterEnergyP21, ctl::cmdQuarterEnergyP22, kNone, {{7, 0, 7}, 500}, R},
      {ctl::cmdRandperKombat1, ctl::cmdRandperKombat2, {{4, 4, 4}}, {{4, 4, 4}}, R},
      {ctl::cmdSilentKombat1, ctl::cmdSilentKombat2, {{3, 0, 0}}, {{3, 0, 0}}, R},
      {ctl::cmdThrowingEncouraged1, ctl::cmdThrowingEncouraged2, {{0, 1, 0}}, {{0, 1, 0}, 500}, R},
      {ctl::cmdUnlimitedRun1, ctl::cmdUnlimitedRun2, {{4, 6, 6}}, {{4, 6, 6}}, R},
      {ctl::cmdUppercutRecovery1, ctl::cmdUppercutRecover2, {{7, 8, 8}}, {{3, 2, 2}}, R},
      {ctl::cmdWinnerFightsHumanSmoke1, ctl::cmdWinnerFightsHumanSmoke2, {{2, 0, 5}}, {{2, 0, 5}}, R},
      {ctl::cmdWinnerFightsMotaro1, ctl::cmdWinnerFightsMotaro2, {{9, 6, 9}}, {{1, 4, 1}}, R},
      {ctl::cmdWinnerFightsNoobSaibot1, ctl::cmdWinnerFightsNoobSaibot2, {{7, 6, 9}}, {{3, 4, 2}}, R},
      {ctl::cmdWinnerFightsShaoKahn1, ctl::cmdWinnerFightsShaoKahn2, {{0, 3, 3}}, {{5, 6, 4}}, R},
      // --- stage kodes ---
      {ctl::cmdBalcony1, ctl::cmdBalcony2, {{8, 8, 0}}, {{2, 2, 0}}, R},
      {ctl::cmdBelltower1, ctl::cmdBelltower2, {{0, 9, 1}}, {{1, 9, 0}}, F},
      {ctl::cmdBluePortal1, ctl::cmdBluePortal2, {{9, 3, 3}}, {{9, 3, 3}}, F},
      {ctl::cmdBridge1, ctl::cmdBridge2, {{0, 7, 7}}, {{0, 2, 2}}, R},
      {ctl::cmdGalaxian1, ctl::cmdGalaxian2, {{6, 4, 2}}, {{4, 6, 8}}, R},
      {ctl::cmdGraveyard1, ctl::cmdGraveyard2, {{6, 6, 6}}, {{3, 3, 3}}, R},
      {ctl::cmdJadesDesert1, ctl::cmdJadesDesert2, {{3, 3, 0}}, {{0, 3, 3}, 500}, R},
      {ctl::cmdKahnsKave1, ctl::cmdKahnsKave2, {{0, 0, 4}}, {{7, 0, 0}}, R},
      {ctl::cmdNoobsDorfen1, ctl::cmdNoobsDorfen2, {{0, 5, 0}}, {{0, 5, 0}, 500}, R},
      {ctl::cmdPit31, ctl::cmdPit32, {{8, 2, 0}}, {{0, 2, 8}}, F},
      {ctl::cmdRooftop1, ctl::cmdRooftop2, {{3, 4, 3}}, {{3, 4, 3}}, R},
      {ctl::cmdScorpionsLair1, ctl::cmdScorpionsLair2, {{6, 6, 6}}, {{4, 4, 4}}, R},
      {ctl::cmdSoulChamber1, ctl::cmdSoulChamber2, {{1, 2, 3}}, {{9, 0, 1}}, R},
      {ctl::cmdStreet1, ctl::cmdStreet2, {{0, 7, 9}}, {{0, 3, 5}}, F},
      {ctl::cmdSubway1, ctl::cmdSubway2, {{8, 8, 0}}, {{0, 8, 8}}, F},
      {ctl::cmdTemple1, ctl::cmdTemple2, {{6, 0, 0}}, {{0, 4, 0}}, R},
      {ctl::cmdWaterfront1, ctl::cmdWaterfront2, {{0, 0, 2}}, {{0, 0, 3}}, R},
  }};
}();

namespace table_detail {
constexpr bool SideIsSound(const KodeSide& side) {
  for (int c : side.Presses) {
    if (c < 0 || c > 9) return false;
  }
  return side.EndWait == 50 || side.EndWait == 500 || side.EndWait == 1000;
}
constexpr bool Present(const KodeSide& side) { return side.Presses != std::array<int, 3>{}; }
constexpr bool TableIsSound() {
  for (size_t i = 0; i < kKodeTable.size(); ++i) {
    const KodeRow& row = kKodeTable[i];
    if (!SideIsSound(row.P1Side) || !SideIsSound(row.P2Side)) return false;
    if (!Present(row.P1Side) && !Present(row.P2Side)) return false;
    // Every stage kode types on both sides.
    if (i >= kGameplayKodeCount && !(Present(row.P1Side) && Present(row.P2Side))) return false;
    for (size_t j = 0; j < i; ++j) {
      if (kKodeTable[j].Highlighted == row.Highlighted || kKodeTable[j].Normal == row.Normal) return false;
    }
  }
  return true;
}
}  // namespace table_detail
static_assert(table_detail::TableIsSound(), "counts 0..9, end waits 50/500/1000, one button per row");

}  // namespace quillor::kodes
