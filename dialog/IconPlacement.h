#pragma once
// Where a minimized window draws its icon: centred in its client area. Kept apart from the
// window so that the arithmetic can be checked without a minimized window to paint.

struct IconPoint {
    int x;
    int y;
    friend bool operator==(const IconPoint&, const IconPoint&) = default;
};

// The "+ 1" rounds an odd leftover toward the far edge; the int division truncates toward
// zero, so an icon one or two pixels wider than the area still starts at 0 and not at -1.
constexpr IconPoint IconOrigin(int width, int height, int cxIcon, int cyIcon) {
    return {(width - cxIcon + 1) / 2, (height - cyIcon + 1) / 2};
}
