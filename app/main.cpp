// The program's entry and its one application object, which the framework's start runs.
#include "app/spotlet_app.h"
#include "platform/winapp.h"

CSpotletApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
