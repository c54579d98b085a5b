// The main window's template: every control, in the order that is also the tab order.

#include "DialogStyles.h"
#include "PanelWords.h"
#include "ResourceData.h"
#include "Resources.h"
#include "resource.h"

namespace {

using enum ControlClass;
using namespace dialog_styles;
using lumbrel::PanelId;
using panel_words::TitleOf;

constexpr DialogItemTemplate kMainItems[] = {
    {Button, IDOK, "Exit", 0, 7, 210, 50, 14, kDefPushButton, 0},
    {Edit, IDC_RES_L, "", 0, 11, 22, 56, 14, kEdit, 0},
    {Edit, IDC_RES_C, "", 0, 11, 40, 56, 14, kEdit, 0},
    {Static, IDC_STATIC, "Inductance (uH)", 0, 72, 25, 52, 8, kLabel, 0},
    {Static, IDC_STATIC, "Capacitance (pF)", 0, 72, 43, 55, 8, kLabel, 0},
    {Button, IDC_RES_CALC, "Calc Res", 0, 31, 72, 50, 14, kPushButton, 0},
    {Button, IDC_STATIC, TitleOf(PanelId::kCoil), 0, 168, 7, 146, 121, kGroupBox, 0},
    {Edit, IDC_COIL_SPACING, "", 0, 179, 25, 53, 14, kEdit, 0},
    {Edit, IDC_COIL_L, "", 0, 179, 43, 53, 14, kEdit, 0},
    {Static, IDC_STATIC, "Wire Spacing (inches)", 0, 238, 30, 70, 8, kLabel, 0},
    {Edit, IDC_COIL_DIAMETER, "", 0, 179, 65, 53, 14, kEdit, 0},
    {Static, IDC_STATIC, "Desired Valu in uH", 0, 238, 49, 60, 8, kLabel, 0},
    {Static, IDC_STATIC, "Coil Diameter (inches)", 0, 238, 68, 69, 8, kLabel, 0},
    {Static, IDC_COIL_TURNS, "0", 0, 179, 94, 53, 14, kBorderedLabel, 0},
    {Static, IDC_COIL_STATUS, "Static", 0, 257, 89, 55, 35, kBorderedLabel, 0},
    {Static, IDC_COIL_LENGTH, "Static", 0, 179, 111, 53, 14, kBorderedLabel, 0},
    {Button, IDC_COIL_CALC, "CALC", 0, 233, 100, 23, 14, kPushButton, 0},
    {Edit, IDC_RES_F, "", 0, 11, 56, 56, 14, kEdit, 0},
    {Static, IDC_STATIC, "Frequency", 0, 76, 59, 34, 8, kLabel, 0},
    {Button, IDC_STATIC, TitleOf(PanelId::kResonance), 0, 7, 7, 157, 88, kGroupBox, 0},
    {Button, IDC_RES_L_CLR, "CLR", 0, 130, 22, 27, 14, kPushButton, 0},
    {Button, IDC_RES_C_CLR, "CLR", 0, 130, 40, 27, 14, kPushButton, 0},
    {Button, IDC_RES_F_CLR, "CLR", 0, 130, 56, 27, 14, kPushButton, 0},
    {Button, IDC_STATIC, TitleOf(PanelId::kInductiveReactance), 0, 7, 99, 157, 81, kGroupBox, 0},
    {Edit, IDC_XL_L, "", 0, 14, 111, 56, 14, kEdit, 0},
    {Edit, IDC_XL_F, "", 0, 14, 127, 56, 14, kEdit, 0},
    {Edit, IDC_XL_X, "", 0, 14, 144, 56, 14, kEdit, 0},
    {Static, IDC_STATIC, "Inductance (uH)", 0, 80, 114, 52, 8, kLabel, 0},
    {Static, IDC_STATIC, "Frequency", 0, 80, 130, 34, 8, kLabel, 0},
    {Static, IDC_STATIC, "Reactance", 0, 80, 147, 36, 8, kLabel, 0},
    {Button, IDC_XL_L_CLR, "CLR", 0, 135, 111, 23, 14, kPushButton, 0},
    {Button, IDC_XL_F_CLR, "CLR", 0, 135, 127, 23, 14, kPushButton, 0},
    {Button, IDC_XL_X_CLR, "CLR", 0, 135, 144, 23, 14, kPushButton, 0},
    {Button, IDC_XL_CALC, "CALC", 0, 135, 161, 23, 14, kPushButton, 0},
    {Button, IDC_STATIC, TitleOf(PanelId::kCapacitiveReactance), 0, 168, 134, 146, 90, kGroupBox,
     0},
    {Edit, IDC_XC_C, "", 0, 171, 146, 56, 14, kEdit, 0},
    {Edit, IDC_XC_F, "", 0, 171, 162, 56, 14, kEdit, 0},
    {Edit, IDC_XC_X, "", 0, 171, 179, 56, 14, kEdit, 0},
    {Static, IDC_STATIC, "Capacitance (pF)", 0, 229, 149, 55, 8, kLabel, 0},
    {Static, IDC_STATIC, "Frequency", 0, 229, 165, 34, 8, kLabel, 0},
    {Static, IDC_STATIC, "Reactance", 0, 229, 183, 36, 8, kLabel, 0},
    {Button, IDC_XC_C_CLR, "CLR", 0, 286, 145, 23, 14, kPushButton, 0},
    {Button, IDC_XC_F_CLR, "CLR", 0, 286, 161, 23, 14, kPushButton, 0},
    {Button, IDC_XC_X_CLR, "CLR", 0, 286, 178, 23, 14, kPushButton, 0},
    {Button, IDC_XC_CALC, "CALC", 0, 286, 196, 23, 14, kPushButton, 0},
    {ComboBox, IDC_WIRE_GAUGE, "", 0, 7, 186, 56, 87, kSortedDropDown, 0},
    {Static, IDC_STATIC, "Wire Size    Dia", 0, 67, 188, 50, 8, kLabel, 0},
    {Edit, IDC_WIRE_DIA, "", 0, 123, 185, 40, 14, kReadOnlyEdit, 0},
    {Static, IDC_STATIC, nullptr, IDB_TANK, 319, 23, 106, 82, kBitmap, 0},
    {Button, IDC_STATIC, TitleOf(PanelId::kTank), 0, 316, 7, 113, 217, kGroupBox, 0},
    {Static, IDC_STATIC, "Low Freq", 0, 321, 116, 30, 8, kLabel, 0},
    {Static, IDC_STATIC, "High Freq", 0, 321, 132, 32, 8, kLabel, 0},
    {Static, IDC_STATIC, "C1 (pF)", 0, 321, 150, 24, 8, kLabel, 0},
    {Static, IDC_STATIC, "C2 (pF)", 0, 321, 168, 24, 8, kLabel, 0},
    {Static, IDC_STATIC, "L (uH)", 0, 321, 189, 20, 8, kLabel, 0},
    {Button, IDC_TANK_CALC, "Calculate", 0, 346, 204, 50, 14, kPushButton, 0},
    {Edit, IDC_TANK_FLOW, "", 0, 355, 113, 40, 14, kEdit, 0},
    {Edit, IDC_TANK_FHIGH, "", 0, 355, 129, 40, 14, kEdit, 0},
    {Edit, IDC_TANK_C1, "", 0, 355, 147, 40, 14, kEdit, 0},
    {Edit, IDC_TANK_C2, "", 0, 355, 165, 40, 14, kReadOnlyEditNoTab, 0},
    {Edit, IDC_TANK_L, "", 0, 355, 186, 40, 14, kReadOnlyEdit, 0},
    {Button, IDC_TANK_FLOW_CLR, "CLR", 0, 402, 113, 21, 14, kPushButton, 0},
    {Button, IDC_TANK_FHIGH_CLR, "CLR", 0, 402, 129, 21, 14, kPushButton, 0},
    {Button, IDC_TANK_C1_CLR, "CLR", 0, 402, 147, 21, 14, kPushButton, 0},
    {Button, IDC_TANK_C2_CLR, "CLR", 0, 402, 165, 21, 14, kPushButton, 0},
    {Button, IDC_TANK_L_CLR, "CLR", 0, 402, 186, 21, 14, kPushButton, 0},
};

}  // namespace

constinit const DialogTemplate kMainDialog{
    IDD_MAIN, true, 0x90C000C0, kExAppWindow,    0, 0,
    436,      231,  "Lumbrel",  "MS Sans Serif", 8, kMainItems,
};
