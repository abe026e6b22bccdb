// The program's entry and its one application object, which the framework's start runs.
#include <iostream>
#include <optional>

#include "app/info_options.h"
#include "app/spotlet_app.h"
#include "platform/winapp.h"

CSpotletApp theApp;

int main(int argc, char** argv) {
  if (const std::optional<int> answered = AnswerInfoOption(argc, argv, std::cout)) return *answered;
  return AfxWinMain(argc, argv);
}
