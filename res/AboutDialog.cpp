// The About box's template.

#include "DialogStyles.h"
#include "ResourceData.h"
#include "resource.h"
#include "version.h"

namespace {

using enum ControlClass;
using namespace dialog_styles;

constexpr DialogItemTemplate kAboutItems[] = {
    {Static, IDC_STATIC, nullptr, IDI_MAIN, 11, 17, 20, 20, kIcon, 0},
    {Static, IDC_STATIC, "Lumbrel Version " LUMBREL_VERSION_SHORT, 0, 40, 10, 119, 8,
     kLabelNoPrefix, 0},
    {Static, IDC_STATIC, "(C) 2026 the Lumbrel developers", 0, 40, 25, 119, 8, kLabel, 0},
    {Button, IDOK, "OK", 0, 178, 7, 50, 14, kDefPushButtonGroup, 0},
};

}  // namespace

constinit const DialogTemplate kAboutDialog{
    IDD_ABOUT, false,           0x80C800C0,      0, 0,           0, 235,
    55,        "About Lumbrel", "MS Sans Serif", 8, kAboutItems,
};
