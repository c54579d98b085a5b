#pragma once
// The templates that the layer's tests build dialogs from, in place of the program's.

inline constexpr int IDD_TEST = 900;
inline constexpr int IDD_TEST_LARGE_FONT = 901;
inline constexpr int IDI_TEST = 910;
inline constexpr int IDS_TEST = 920;

// Controls of IDD_TEST, in template order.
inline constexpr int IDC_T_NAME = 10;    // edit, tab stop
inline constexpr int IDC_T_RESULT = 11;  // read-only edit, tab stop
inline constexpr int IDC_T_HIDDEN = 12;  // read-only edit, no tab stop
inline constexpr int IDC_T_STATUS = 13;  // bordered static
inline constexpr int IDC_T_LIST = 14;    // sorted drop-down combo box
inline constexpr int IDC_T_PRESS = 15;   // push button
inline constexpr int IDC_T_SECOND = 16;  // edit, tab stop
inline constexpr int IDC_T_NOTES = 17;   // read-only multi-line edit, tab stop

// Where a free part of the dialog is, in dialog units (no control covers it).
inline constexpr int kFreeX = 300;
inline constexpr int kFreeY = 200;
