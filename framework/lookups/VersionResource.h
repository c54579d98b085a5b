#pragma once
// The program's version information, as data in its resources. The layer hands it to the
// platform at start-up so that the desktop can tell which program and version a window is.

struct VersionResource {
    const char* fileVersion;     // "1.0.0.1"
    const char* productVersion;  // "1.0.0.1"
    const char* productName;
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* companyName;
    const char* legalCopyright;
    const char* desktopEntryId;  // the name of the program's desktop entry, without ".desktop"
};

// nullptr when the program has none.
const VersionResource* FindVersionResource();

// Gives the platform the version and the desktop entry of the running program.
void ApplyVersionResource();
