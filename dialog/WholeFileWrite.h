#pragma once
// Writes a file whole or not at all: the text goes to a new file beside it, which takes the
// file's name only once every byte is on disk, so that a failed save leaves neither a
// half-written file nor a damaged old one. An old file keeps its mode, and its owner and group
// where the process may give them; a link stays a link, and the file at the end of its chain
// gets the text.

#include <string>
#include <string_view>

// False, with what went wrong in `reason`, when the file could not be written; nothing new is
// left in the folder then.
bool WriteWholeFile(const std::string& path, std::string_view text, std::string& reason);
