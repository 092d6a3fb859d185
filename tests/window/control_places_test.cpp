// Page, place, size and start visibility of every control of the window
// as designed, against a table written out by hand from the layout tables.
// Places and sizes in twips from the top-left corner of the control's page.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <tuple>

#include "support/sim_app.h"
#include "window/controls.h"

namespace quillor {
namespace {

struct Placed {
  Ctl id;
  Ctl page;
  int left, top, width, height;
  bool shown;
};

constexpr Ctl M = ctl::Form1;
constexpr Ctl H = ctl::frmHelp;
constexpr Ctl O = ctl::frmOptions;
constexpr bool kShown = true;
constexpr bool kHidden = false;

constexpr Placed kDesign[] = {
    // The window and its two pages (places in the design, before start-up).
    {ctl::Form1, M, 0, 0, 3435, 6765, kShown},
    {ctl::frmHelp, M, 11160, 0, 3440, 6770, kHidden},
    {ctl::frmOptions, M, 7080, 0, 3440, 6770, kHidden},
    // Caption buttons of each page.
    {ctl::Picture13, M, 2650, 130, 300, 300, kShown},
    {ctl::Picture41, M, 2650, 130, 300, 300, kHidden},
    {ctl::Picture12, M, 2980, 130, 300, 300, kShown},
    {ctl::Picture2, M, 2980, 130, 300, 300, kHidden},
    {ctl::HelpMinimize1, H, 2650, 130, 300, 300, kShown},
    {ctl::HelpMinimize2, H, 2650, 130, 300, 300, kHidden},
    {ctl::HelpClose1, H, 2980, 130, 300, 300, kShown},
    {ctl::HelpClose2, H, 2980, 130, 300, 300, kHidden},
    {ctl::OptionsMinimize1, O, 2650, 130, 300, 300, kShown},
    {ctl::OptionsMinimize2, O, 2650, 130, 300, 300, kHidden},
    {ctl::OptionsClose1, O, 2980, 130, 300, 300, kShown},
    {ctl::OptionsClose2, O, 2980, 130, 300, 300, kHidden},
    // Page tabs.
    {ctl::cmdOptions1, M, 150, 430, 480, 180, kShown},
    {ctl::cmdOptions2, M, 150, 430, 480, 180, kHidden},
    {ctl::cmdHelp1, M, 640, 430, 480, 180, kShown},
    {ctl::cmdHelp2, M, 640, 430, 480, 180, kHidden},
    {ctl::cmdHelpOptions1, H, 150, 430, 480, 180, kShown},
    {ctl::cmdHelpHelp2, H, 640, 430, 480, 180, kShown},
    {ctl::cmdOptionsOptions2, O, 150, 430, 480, 180, kShown},
    {ctl::cmdOptionsHelp1, O, 640, 430, 480, 180, kShown},
    // Portrait frame, slots and sources.
    {ctl::Picture1, M, 150, 610, 3120, 1250, kShown},
    {ctl::Picture6, M, 220, 670, 950, 1130, kShown},
    {ctl::Picture5, M, 1230, 670, 950, 1130, kShown},
    {ctl::Picture4, M, 2250, 670, 950, 1130, kShown},
    {ctl::Picture11, M, 6000, 2760, 950, 1130, kShown},
    {ctl::Picture10, M, 6000, 1560, 950, 1130, kShown},
    {ctl::Picture9, M, 6000, 360, 950, 1130, kShown},
    {ctl::Picture8, M, 4920, 2760, 950, 1130, kShown},
    {ctl::Picture7, M, 4920, 1560, 950, 1130, kShown},
    {ctl::Picture3, M, 4920, 360, 950, 1130, kShown},
    // Fighter and kode buttons, row by row, and the backdrop of each.
    {ctl::cmdMileena1, M, 160, 1880, 1000, 270, kShown},
    {ctl::cmdMileena2, M, 160, 1880, 1000, 270, kHidden},
    {ctl::Label30, M, 150, 1860, 1035, 300, kShown},
    {ctl::cmdErmac1, M, 1220, 1880, 1000, 270, kShown},
    {ctl::cmdErmac2, M, 1220, 1880, 1000, 270, kHidden},
    {ctl::Label15, M, 1200, 1860, 1035, 300, kShown},
    {ctl::cmdSubZero1, M, 2260, 1880, 1000, 270, kShown},
    {ctl::cmdSubZero2, M, 2260, 1880, 1000, 270, kHidden},
    {ctl::Label31, M, 2250, 1860, 1035, 300, kShown},
    {ctl::cmdSubway1, M, 160, 2630, 1000, 270, kShown},
    {ctl::cmdSubway2, M, 160, 2630, 1000, 270, kHidden},
    {ctl::Label4, M, 150, 2610, 1035, 300, kShown},
    {ctl::cmdGalaxian1, M, 1220, 2630, 1000, 270, kShown},
    {ctl::cmdGalaxian2, M, 1220, 2630, 1000, 270, kHidden},
    {ctl::Label26, M, 1200, 2610, 1035, 300, kShown},
    {ctl::cmdWaterfront1, M, 2260, 2630, 1000, 270, kShown},
    {ctl::cmdWaterfront2, M, 2260, 2630, 1000, 270, kHidden},
    {ctl::Label28, M, 2250, 2610, 1035, 300, kShown},
    {ctl::cmdThrowingEncouraged1, M, 160, 2940, 1000, 270, kShown},
    {ctl::cmdThrowingEncouraged2, M, 160, 2940, 1000, 270, kHidden},
    {ctl::Label20, M, 150, 2920, 1035, 300, kShown},
    {ctl::Label39, M, 1200, 2920, 1035, 300, kShown},
    {ctl::cmdWinnerFightsMotaro1, M, 2260, 2940, 1000, 270, kShown},
    {ctl::cmdWinnerFightsMotaro2, M, 2260, 2940, 1000, 270, kHidden},
    {ctl::Label29, M, 2250, 2920, 1035, 300, kShown},
    {ctl::cmdBelltower1, M, 160, 3260, 1000, 270, kShown},
    {ctl::cmdBelltower2, M, 160, 3260, 1000, 270, kHidden},
    {ctl::Label5, M, 150, 3240, 1035, 300, kShown},
    {ctl::cmdNoPowerBars1, M, 1210, 3260, 1000, 270, kShown},
    {ctl::cmdNoPowerBars2, M, 1210, 3260, 1000, 270, kHidden},
    {ctl::Label16, M, 1200, 3240, 1035, 300, kShown},
    {ctl::cmdGraveyard1, M, 2260, 3260, 1000, 270, kShown},
    {ctl::cmdGraveyard2, M, 2260, 3260, 1000, 270, kHidden},
    {ctl::Label32, M, 2250, 3240, 1035, 300, kShown},
    {ctl::cmdTemple1, M, 160, 3570, 1000, 270, kShown},
    {ctl::cmdTemple2, M, 160, 3570, 1000, 270, kHidden},
    {ctl::Label6, M, 150, 3550, 1035, 300, kShown},
    {ctl::cmdRandperKombat1, M, 1210, 3570, 1000, 270, kShown},
    {ctl::cmdRandperKombat2, M, 1210, 3570, 1000, 270, kHidden},
    {ctl::Label17, M, 1200, 3550, 1035, 300, kShown},
    {ctl::cmdWinnerFightsNoobSaibot1, M, 2260, 3570, 1000, 270, kShown},
    {ctl::cmdWinnerFightsNoobSaibot2, M, 2260, 3570, 1000, 270, kHidden},
    {ctl::Label33, M, 2250, 3550, 1035, 300, kShown},
    {ctl::cmdSilentKombat1, M, 160, 3880, 1000, 270, kShown},
    {ctl::cmdSilentKombat2, M, 160, 3880, 1000, 270, kHidden},
    {ctl::Label7, M, 150, 3870, 1035, 300, kShown},
    {ctl::cmdKahnsKave1, M, 1210, 3880, 1000, 270, kShown},
    {ctl::cmdKahnsKave2, M, 1210, 3880, 1000, 270, kHidden},
    {ctl::Label21, M, 1200, 3870, 1035, 300, kShown},
    {ctl::cmdPit31, M, 2260, 3880, 1000, 270, kShown},
    {ctl::cmdPit32, M, 2260, 3880, 1000, 270, kHidden},
    {ctl::Label34, M, 2250, 3870, 1035, 300, kShown},
    {ctl::cmdUnlimitedRun1, M, 160, 4200, 1000, 270, kShown},
    {ctl::cmdUnlimitedRun2, M, 160, 4200, 1000, 270, kHidden},
    {ctl::Label8, M, 150, 4180, 1035, 300, kShown},
    {ctl::cmdBridge1, M, 1210, 4200, 1000, 270, kShown},
    {ctl::cmdBridge2, M, 1210, 4200, 1000, 270, kHidden},
    {ctl::Label22, M, 1200, 4180, 1035, 300, kShown},
    {ctl::cmdWinnerFightsShaoKahn1, M, 2260, 4200, 1000, 270, kShown},
    {ctl::cmdWinnerFightsShaoKahn2, M, 2260, 4200, 1000, 270, kHidden},
    {ctl::Label37, M, 2250, 4180, 1035, 300, kShown},
    {ctl::cmdPsychoKombat1, M, 160, 4510, 1000, 270, kShown},
    {ctl::cmdPsychoKombat2, M, 160, 4510, 1000, 270, kHidden},
    {ctl::Label9, M, 150, 4500, 1035, 300, kShown},
    {ctl::cmdDarkKombat1, M, 1210, 4510, 1000, 270, kShown},
    {ctl::cmdDarkKombat2, M, 1210, 4510, 1000, 270, kHidden},
    {ctl::Label13, M, 1200, 4500, 1035, 300, kShown},
    {ctl::cmdStreet1, M, 2260, 4510, 1000, 270, kShown},
    {ctl::cmdStreet2, M, 2260, 4510, 1000, 270, kHidden},
    {ctl::Label36, M, 2250, 4500, 1035, 300, kShown},
    {ctl::cmdBluePortal1, M, 160, 4830, 1000, 270, kShown},
    {ctl::cmdBluePortal2, M, 160, 4830, 1000, 270, kHidden},
    {ctl::Label10, M, 150, 4810, 1035, 300, kShown},
    {ctl::cmdBlockingDisabeled1, M, 1210, 4830, 1000, 270, kShown},
    {ctl::cmdBlockingDisabeled2, M, 1210, 4830, 1000, 270, kHidden},
    {ctl::Label27, M, 1200, 4810, 1035, 300, kShown},
    {ctl::cmdWinnerFightsHumanSmoke1, M, 2260, 4830, 1000, 270, kShown},
    {ctl::cmdWinnerFightsHumanSmoke2, M, 2260, 4830, 1000, 270, kHidden},
    {ctl::Label38, M, 2250, 4810, 1035, 300, kShown},
    {ctl::cmdBalcony1, M, 160, 5140, 1000, 270, kShown},
    {ctl::cmdBalcony2, M, 160, 5140, 1000, 270, kHidden},
    {ctl::Label11, M, 150, 5130, 1035, 300, kShown},
    {ctl::cmdScorpionsLair1, M, 1210, 5140, 1000, 270, kShown},
    {ctl::cmdScorpionsLair2, M, 1210, 5140, 1000, 270, kHidden},
    {ctl::Label23, M, 1200, 5130, 1035, 300, kShown},
    {ctl::cmdRooftop1, M, 2260, 5140, 1000, 270, kShown},
    {ctl::cmdRooftop2, M, 2260, 5140, 1000, 270, kHidden},
    {ctl::Label1, M, 2250, 5130, 1035, 300, kShown},
    {ctl::cmdSoulChamber1, M, 160, 5460, 1000, 270, kShown},
    {ctl::cmdSoulChamber2, M, 160, 5460, 1000, 270, kHidden},
    {ctl::Label12, M, 150, 5440, 1035, 300, kShown},
    {ctl::cmdExplosiveKombat1, M, 1210, 5460, 1000, 270, kShown},
    {ctl::cmdExplosiveKombat2, M, 1210, 5460, 1000, 270, kHidden},
    {ctl::Label24, M, 1200, 5440, 1035, 300, kShown},
    {ctl::cmdNoobsDorfen1, M, 2260, 5460, 1000, 270, kShown},
    {ctl::cmdNoobsDorfen2, M, 2260, 5460, 1000, 270, kHidden},
    {ctl::Label2, M, 2250, 5440, 1035, 300, kShown},
    {ctl::cmdHalfEnergyP11, M, 160, 5780, 1000, 270, kShown},
    {ctl::cmdHalfEnergyP12, M, 160, 5780, 1000, 270, kHidden},
    {ctl::Label18, M, 150, 5760, 1035, 300, kShown},
    {ctl::cmdQuarterEnergyP11, M, 1210, 5780, 1000, 270, kShown},
    {ctl::cmdQuarterEnergyP12, M, 1210, 5780, 1000, 270, kHidden},
    {ctl::Label25, M, 1200, 5760, 1035, 300, kShown},
    {ctl::cmdUppercutRecovery1, M, 2260, 5780, 1000, 270, kShown},
    {ctl::cmdUppercutRecover2, M, 2260, 5780, 1000, 270, kHidden},
    {ctl::Label3, M, 2250, 5760, 1035, 300, kShown},
    {ctl::cmdHalfEnergyP21, M, 160, 6090, 1000, 270, kShown},
    {ctl::cmdHalfEnergyP22, M, 160, 6090, 1000, 270, kHidden},
    {ctl::Label19, M, 150, 6070, 1035, 300, kShown},
    {ctl::cmdQuarterEnergyP21, M, 1210, 6090, 1000, 270, kShown},
    {ctl::cmdQuarterEnergyP22, M, 1210, 6090, 1000, 270, kHidden},
    {ctl::Label35, M, 1200, 6070, 1035, 300, kShown},
    {ctl::cmdJadesDesert1, M, 2260, 6090, 1000, 270, kShown},
    {ctl::cmdJadesDesert2, M, 2260, 6090, 1000, 270, kHidden},
    {ctl::Label14, M, 2250, 6070, 1035, 300, kShown},
    // Players tile and player switches.
    {ctl::Picture14, M, 1210, 2940, 1000, 270, kShown},
    {ctl::cmd2checked, M, 1210, 3050, 330, 170, kShown},
    {ctl::cmd2unchecked, M, 1210, 3050, 330, 170, kHidden},
    {ctl::cmd3checked, M, 1550, 3050, 330, 170, kHidden},
    {ctl::cmd3unchecked, M, 1550, 3050, 330, 170, kShown},
    {ctl::cmd4checked, M, 1860, 3050, 330, 170, kHidden},
    {ctl::cmd4unchecked, M, 1860, 3050, 330, 170, kShown},
    // Order pictures.
    {ctl::Left1234, M, 630, 2160, 560, 450, kShown},
    {ctl::Right1234, M, 2250, 2160, 560, 450, kShown},
    {ctl::Left1243, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right1243, M, 2250, 2160, 540, 450, kHidden},
    {ctl::Left1324, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right1324, M, 2250, 2160, 560, 450, kHidden},
    {ctl::Left1432, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right1432, M, 2250, 2160, 540, 450, kHidden},
    {ctl::Left2143, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right2143, M, 2250, 2160, 540, 450, kHidden},
    {ctl::Left2314, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right2314, M, 2250, 2160, 560, 450, kHidden},
    {ctl::Left2431, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right2431, M, 2250, 2160, 530, 450, kHidden},
    {ctl::Left3124, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right3124, M, 2250, 2160, 560, 450, kHidden},
    {ctl::Left3214, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right3214, M, 2250, 2160, 560, 450, kHidden},
    {ctl::Left3421, M, 630, 2160, 560, 450, kHidden},
    {ctl::Right3421, M, 2250, 2160, 530, 450, kHidden},
    {ctl::Left4132, M, 610, 2160, 560, 450, kHidden},
    {ctl::Right4132, M, 2250, 2160, 540, 450, kHidden},
    {ctl::Left4213, M, 610, 2160, 560, 450, kHidden},
    {ctl::Right4213, M, 2250, 2160, 540, 450, kHidden},
    {ctl::Left4321, M, 610, 2160, 560, 450, kHidden},
    {ctl::Right4321, M, 2250, 2160, 530, 450, kHidden},
    // Player numbers and the winner buttons over them.
    {ctl::cmd1Left1, M, 1200, 2170, 380, 420, kShown},
    {ctl::cmd1Left, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd1Right1, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd1Right, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd2Left1, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd2Left, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd2Right1, M, 1840, 2170, 390, 420, kShown},
    {ctl::cmd2Right, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd3Left1, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd3Left, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd3Right1, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd3Right, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd4Left1, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd4Left, M, 1200, 2170, 380, 420, kHidden},
    {ctl::cmd4Right1, M, 1840, 2170, 390, 420, kHidden},
    {ctl::cmd4Right, M, 1840, 2170, 390, 420, kHidden},
    // Round display, right of the window.
    {ctl::Label43, M, 4320, 4440, 495, 255, kShown},
    {ctl::Label49, M, 3480, 4440, 735, 255, kShown},
    {ctl::Label44, M, 4320, 4800, 495, 255, kShown},
    {ctl::Label50, M, 3480, 4800, 735, 255, kShown},
    {ctl::Label46, M, 4320, 5160, 495, 255, kShown},
    {ctl::Label51, M, 3480, 5160, 735, 255, kShown},
    {ctl::Label47, M, 4320, 5520, 495, 255, kShown},
    {ctl::Label52, M, 3480, 5520, 735, 255, kShown},
    {ctl::Label48, M, 4320, 5880, 495, 255, kShown},
    {ctl::Label53, M, 3480, 5880, 735, 255, kShown},
    // Help page.
    {ctl::cmdHelpBack1, H, 1350, 6020, 750, 200, kShown},
    {ctl::cmdHelpBack2, H, 1350, 6020, 750, 200, kHidden},
    {ctl::Label42, H, 1330, 6000, 780, 225, kShown},
    // Options page.
    {ctl::Text1, O, 730, 1210, 600, 255, kShown},
    {ctl::Label41, O, 720, 1200, 630, 285, kShown},
    {ctl::cmdUpdate1, O, 1820, 1240, 750, 200, kShown},
    {ctl::cmdUpdate2, O, 1820, 1240, 750, 200, kHidden},
    {ctl::Label45, O, 1800, 1230, 780, 225, kShown},
    {ctl::chkTrue2on2Unchecked, O, 280, 1920, 170, 170, kShown},
    {ctl::chkTrue2on2Checked, O, 280, 1920, 170, 170, kHidden},
    {ctl::cmdOptionsBack1, O, 1350, 6020, 750, 200, kShown},
    {ctl::cmdOptionsBack2, O, 1350, 6020, 750, 200, kHidden},
    {ctl::Label40, O, 1330, 6000, 780, 225, kShown},
};

TEST(ControlPlaces, EveryControlStandsWhereItWasDesigned) {
  testing::SimApp designed(/*start=*/false);
  const ui::Form& ui = designed.ui();
  std::set<Ctl> seen;
  for (const Placed& p : kDesign) {
    const ui::Control& c = ui.control(p.id);
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(seen.insert(p.id).second);
    EXPECT_EQ(c.container, ui::ControlId{p.page});
    EXPECT_EQ(std::tie(c.left, c.top, c.width, c.height), std::tie(p.left, p.top, p.width, p.height));
    EXPECT_EQ(c.visible, p.shown);
  }
  EXPECT_EQ(seen.size(), size_t{220});
  EXPECT_EQ(size_t{kControlCount}, size_t{220});
}

}  // namespace
}  // namespace quillor
