// The program's application object: its start-up, and the framework's file commands.
#pragma once

#include "platform/winapp.h"

class CSpotletApp : public CWinApp {
 public:
  CSpotletApp();
  // Registers the template and carries out the command line; ends with the main frame shown
  // maximised and painted. FALSE ends the program.
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
