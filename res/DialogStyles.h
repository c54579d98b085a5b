#pragma once
// The style words of the templates' controls, by what they make.

#include <cstdint>

namespace dialog_styles {

inline constexpr std::uint32_t kDefPushButton = 0x50010001;
inline constexpr std::uint32_t kPushButton = 0x50010000;
inline constexpr std::uint32_t kGroupBox = 0x50000007;
inline constexpr std::uint32_t kEdit = 0x50810080;
inline constexpr std::uint32_t kReadOnlyEdit = 0x50810880;
inline constexpr std::uint32_t kReadOnlyEditNoTab = 0x50800880;
// A read-only box of several lines, wrapped at its width (so without ES_AUTOHSCROLL), with a
// vertical scroll bar for a text longer than the box.
inline constexpr std::uint32_t kReadOnlyMultilineEdit = 0x50A10844;
inline constexpr std::uint32_t kLabel = 0x50020000;
inline constexpr std::uint32_t kBorderedLabel = 0x50820000;
inline constexpr std::uint32_t kSortedDropDown = 0x50210102;
inline constexpr std::uint32_t kDropDownList = 0x50210003;
inline constexpr std::uint32_t kBitmap = 0x5000000E;

// The About box's.
inline constexpr std::uint32_t kIcon = 0x50000003;
inline constexpr std::uint32_t kLabelNoPrefix = 0x50020080;
inline constexpr std::uint32_t kDefPushButtonGroup = 0x50030001;

inline constexpr std::uint32_t kExAppWindow = 0x00040000;

}  // namespace dialog_styles
