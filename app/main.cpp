// The program's entry: the framework's start, which runs the one application object.
#include "platform/winapp.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
