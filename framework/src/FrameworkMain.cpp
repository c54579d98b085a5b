#include "CWinApp.h"
#include "VersionResource.h"

int main(int argc, char** argv) {
    ApplyVersionResource();
    return AfxWinMain(argc, argv);
}
