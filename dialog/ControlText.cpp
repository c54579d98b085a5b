#include "ControlText.h"

#include <string>
#include <utility>
#include <vector>

#include "CWnd.h"
#include "panels/PanelDescription.h"

namespace {

struct Read {
    std::string text;  // up to its first NUL, as a caller of the platform's read gets it
    bool filled;       // the read took all the buffer held: there may be more
};

Read ReadThrough(const CWnd& dialog, int id, int maxCount) {
    const CWnd* control = dialog.GetDlgItem(id);
    if (control == nullptr || maxCount <= 0) return {{}, false};
    std::vector<char> buffer(static_cast<std::size_t>(maxCount), '\0');
    const int copied = control->GetWindowText(buffer.data(), maxCount);
    return {std::string(buffer.data()), copied >= maxCount - 1};
}

}  // namespace

std::string ControlText(const CWnd& dialog, int id, int maxCount) {
    return ReadThrough(dialog, id, maxCount).text;
}

// A read that fills its buffer may have been cut short, so it is read again through one twice
// the size until one has room to spare.
std::string WholeControlText(const CWnd& dialog, int id) {
    for (int room = lumbrel::kFieldBufferSize;; room *= 2) {
        Read read = ReadThrough(dialog, id, room);
        if (!read.filled) return std::move(read.text);
    }
}
