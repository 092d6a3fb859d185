// The 38 fighter and kode buttons of the main page, the winner buttons over
// the player numbers, and the two hovers that light and clear the 38.
#pragma once

#include <array>

#include "window/controls.h"
#include "window/order_display.h"

namespace quillor {
class Form1;
namespace window {

struct PictureButton {
  Ctl normal;
  Ctl highlighted;
};

// The 38 buttons, in the one order in which every hover and reset walks
// their highlighted pictures.
inline constexpr std::array<PictureButton, 38> kPictureButtons = {{
    {ctl::cmdExplosiveKombat1, ctl::cmdExplosiveKombat2},
    {ctl::cmdJadesDesert1, ctl::cmdJadesDesert2},
    {ctl::cmdMileena1, ctl::cmdMileena2},
    {ctl::cmdNoPowerBars1, ctl::cmdNoPowerBars2},
    {ctl::cmdQuarterEnergyP11, ctl::cmdQuarterEnergyP12},
    {ctl::cmdRandperKombat1, ctl::cmdRandperKombat2},
    {ctl::cmdSilentKombat1, ctl::cmdSilentKombat2},
    {ctl::cmdSubZero1, ctl::cmdSubZero2},
    {ctl::cmdBalcony1, ctl::cmdBalcony2},
    {ctl::cmdBridge1, ctl::cmdBridge2},
    {ctl::cmdPit31, ctl::cmdPit32},
    {ctl::cmdWinnerFightsShaoKahn1, ctl::cmdWinnerFightsShaoKahn2},
    {ctl::cmdBlockingDisabeled1, ctl::cmdBlockingDisabeled2},
    {ctl::cmdWinnerFightsMotaro1, ctl::cmdWinnerFightsMotaro2},
    {ctl::cmdWinnerFightsNoobSaibot1, ctl::cmdWinnerFightsNoobSaibot2},
    {ctl::cmdBluePortal1, ctl::cmdBluePortal2},
    {ctl::cmdDarkKombat1, ctl::cmdDarkKombat2},
    {ctl::cmdErmac1, ctl::cmdErmac2},
    {ctl::cmdUppercutRecovery1, ctl::cmdUppercutRecover2},
    {ctl::cmdKahnsKave1, ctl::cmdKahnsKave2},
    {ctl::cmdGalaxian1, ctl::cmdGalaxian2},
    {ctl::cmdHalfEnergyP11, ctl::cmdHalfEnergyP12},
    {ctl::cmdHalfEnergyP21, ctl::cmdHalfEnergyP22},
    {ctl::cmdNoobsDorfen1, ctl::cmdNoobsDorfen2},
    {ctl::cmdPsychoKombat1, ctl::cmdPsychoKombat2},
    {ctl::cmdWaterfront1, ctl::cmdWaterfront2},
    {ctl::cmdQuarterEnergyP21, ctl::cmdQuarterEnergyP22},
    {ctl::cmdWinnerFightsHumanSmoke1, ctl::cmdWinnerFightsHumanSmoke2},
    {ctl::cmdSubway1, ctl::cmdSubway2},
    {ctl::cmdThrowingEncouraged1, ctl::cmdThrowingEncouraged2},
    {ctl::cmdScorpionsLair1, ctl::cmdScorpionsLair2},
    {ctl::cmdSoulChamber1, ctl::cmdSoulChamber2},
    {ctl::cmdBelltower1, ctl::cmdBelltower2},
    {ctl::cmdGraveyard1, ctl::cmdGraveyard2},
    {ctl::cmdRooftop1, ctl::cmdRooftop2},
    {ctl::cmdStreet1, ctl::cmdStreet2},
    {ctl::cmdTemple1, ctl::cmdTemple2},
    {ctl::cmdUnlimitedRun1, ctl::cmdUnlimitedRun2},
}};

// The six buttons directly above (fighters) and below (stages) the order
// display.
inline constexpr std::array<PictureButton, 6> kBorderingButtons = {{
    {ctl::cmdMileena1, ctl::cmdMileena2},
    {ctl::cmdErmac1, ctl::cmdErmac2},
    {ctl::cmdSubZero1, ctl::cmdSubZero2},
    {ctl::cmdSubway1, ctl::cmdSubway2},
    {ctl::cmdGalaxian1, ctl::cmdGalaxian2},
    {ctl::cmdWaterfront1, ctl::cmdWaterfront2},
}};

// Hides the highlighted pictures of the 38 buttons, in list order, but the
// one given.
void HideHighlightedPictures(Form1& form, Ctl except = ctl::kCount);
// Shows the normal pictures of the 38 buttons but the one given.
void ShowNormalPictures(Form1& form, Ctl except = ctl::kCount);
// Every one of the 38 buttons plain: its highlighted picture hidden and
// its normal picture shown.
void DarkenPictureButtons(Form1& form);
// The six bordering buttons plain.
void DarkenBorderingButtons(Form1& form);

// The pointer enters a button's normal picture: the button lights, every
// other button gets its normal picture back, and a bordering button also
// takes back the winner buttons.
void NormalPictureHover(Form1& form, const PictureButton& button);
// The pointer moves over a lit button: every other highlighted picture goes.
void HighlightedPictureHover(Form1& form, const PictureButton& button);

}  // namespace window
}  // namespace quillor
