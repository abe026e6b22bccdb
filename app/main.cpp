// The program's entry and its one application object, which the framework's start runs.
#include <iostream>
#include <optional>

#include "app/info_options.h"
#include "app/record_export_option.h"
#include "app/spotlet_app.h"
#include "platform/winapp.h"

CSpotletApp theApp;

int main(int argc, char** argv) {
  if (const std::optional<int> answered = AnswerInfoOption(argc, argv, std::cout)) return *answered;
  if (const std::optional<int> answered = AnswerRecordExport(argc, argv, std::cout, std::cerr)) return *answered;
  return AfxWinMain(argc, argv);
}
